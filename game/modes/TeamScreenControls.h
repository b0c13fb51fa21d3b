#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/core/Team.h"
#include "game/menu/MessageArgs.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Small pieces the team pickers share: reading a button's value from its object name, the
// children of a team button, an entry of a team list that may be shorter than the number asked.
namespace TeamScreenControls {

inline auto logger() { return engine::Log::get("menu"); }

// The value a button carries in its object name ("6", "2"), logged when it carries none.
inline std::optional<int> valueOf(const engine::GameObject& button) {
    auto v = MessageArgs::decimal(button.name);
    if (!v) logger()->error("button '{}' carries no number in its name", button.path());
    return v;
}

template <class T>
T* at(const std::vector<T*>& items, int i) {
    return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)] : nullptr;
}

inline Team* teamAt(std::vector<Team>* list, int i) {
    return list && i >= 0 && i < static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(i)] : nullptr;
}

inline engine::GameObject* childOf(engine::Button* b, int i) {
    if (!b || b->transform().childCount() <= i) return nullptr;
    return &b->transform().GetChild(i)->gameObject();
}

inline void setText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

inline void setSprite(engine::Image* img, const std::string& texture) {
    if (img) img->sprite = texture.empty() ? nullptr : engine::Texture::named(texture);
}

inline void paint(engine::Button* b, const engine::Color& c) {
    if (!b) return;
    if (auto* img = b->gameObject().GetComponent<engine::Image>()) img->color = c;
}

// Labels a team button from its team: its "Label" child shows the short name, "Flag" the flag.
inline void labelTeamButton(engine::Button* b, const Team* team) {
    if (!b) return;
    if (engine::Transform* label = b->transform().Find("Label"))
        setText(label->gameObject().GetComponent<engine::Text>(), team ? team->shortName : "---");
    if (engine::Transform* flag = b->transform().Find("Flag"))
        setSprite(flag->gameObject().GetComponent<engine::Image>(), team ? team->icon : "");
}

// Puts the home kit texture of team `i` on a kit material; a number without a kit leaves it.
inline void dressKit(const std::shared_ptr<engine::Material>& kit, const MenuManger& mm, int i) {
    if (!kit) return;
    if (i < 0 || i >= static_cast<int>(mm.allKitsTextures.size())) {
        logger()->warn("no kit texture for team {} ({} kits)", i, mm.allKitsTextures.size());
        return;
    }
    kit->mainTexture = mm.allKitsTextures[static_cast<size_t>(i)];
}

// Binds a button to a handler of `screen` that receives the pressed button.
template <class Screen>
void bindPress(engine::Button* b, Screen* screen, void (Screen::*handler)(engine::GameObject&)) {
    if (!b) return;
    engine::GameObject* obj = &b->gameObject();
    b->onClick.push_back([screen, handler, obj] { (screen->*handler)(*obj); });
}

} // namespace TeamScreenControls
