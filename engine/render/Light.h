#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/EnabledList.h"

namespace engine {

// A directional light (the sun): it shines along its transform's forward.
class Light : public Behaviour {
public:
    Color color = Color::rgb8(255, 246, 228);
    float intensity = 1.0f;

    void OnEnable() override { enabled_.add(this); }
    void OnDisable() override { enabled_.remove(this); }

    // The first enabled light, or nullptr (then a high afternoon sun is assumed).
    static Light* sun() { return enabled_.items().empty() ? nullptr : enabled_.items().front(); }

private:
    static inline EnabledList<Light> enabled_;
};

} // namespace engine
