/*
 * Makes UiInput forget a target once it is disabled or destroyed.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/ui/UiInput.h"

namespace engine {

PointerTarget::~PointerTarget() { UiInput::forget(this); }

void PointerTarget::OnDisable() { UiInput::forget(this); }

} // namespace engine
