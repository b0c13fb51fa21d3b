/*
 * Registers the menu messages on Awake and passes each to the MenuManger that is current when it
 * arrives. The two messages that take an argument check its type first and log a warning on a
 * mismatch.
 */
#include "game/menu/MenuStateMessages.h"

#include "engine/core/Log.h"
#include "game/core/MenuManger.h"

#include <string>
#include <variant>

namespace {
template <class F>
void withMenu(F&& f) {
    // Looked up for each message, so no pointer is kept between them; without an instance the
    // message is dropped.
    if (MenuManger* mm = MenuManger::instancee) f(*mm);
}
} // namespace

void MenuStateMessages::Awake() {
    exposeMessage("changeState", [](const engine::MessageArg& arg) {
        // Strictly an int: a text such as "6" gets the warning.
        if (const int* target = std::get_if<int>(&arg))
            withMenu([&](MenuManger& mm) { mm.changeState(*target); });
        else
            engine::Log::get("menu")->warn("changeState needs a state number");
    });
    exposeMessage("changeState_2", [](const engine::MessageArg& arg) {
        if (const std::string* key = std::get_if<std::string>(&arg))
            withMenu([&](MenuManger& mm) { mm.changeState_2(*key); });
        else
            engine::Log::get("menu")->warn("changeState_2 needs a key");
    });
    exposeMessage("btn_back", [] { withMenu([](MenuManger& mm) { mm.btn_back(); }); });
    exposeMessage("btn_rate", [] { withMenu([](MenuManger& mm) { mm.btn_rate(); }); });
    exposeMessage("btn_moreGame", [] { withMenu([](MenuManger& mm) { mm.btn_moreGame(); }); });
}
