/*
 * Marks a mode card as locked and explains the lock when it is tapped. Awake builds a hidden badge
 * and a hidden tap cover, and LateUpdate shows or hides them by the card button's interactable
 * flag, which other code sets. A tap on the cover reaches explain, which opens the alert.
 */
#include "game/menu/LockedModeCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

using engine::GameObject;

namespace {
// The pivot is the middle of the anchors. Anchors (0.5, 1) twice give pivot (0.5, 1), so the badge
// hangs from the card's top edge; anchors (0, 0) and (1, 1) with size 0 fill the parent exactly.
GameObject* box(const char* name, GameObject& parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                engine::Vector2 pos, engine::Vector2 size) {
    GameObject* o = GameObject::Create(name, &parent);
    auto& rt = engine::RectTransform::of(*o);
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2};
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    o->SetActive(false);
    return o;
}
} // namespace

void LockedModeCard::Awake() {
    card_ = GetComponent<engine::Button>();
    // The card's symbol gives way to a dark plate in its place while locked, so the two never
    // cover each other: gold words read on it at well over 4.5:1.
    if (engine::Transform* symbol = transform().Find("Glyph")) glyph_ = &symbol->gameObject();
    badge_ = box("Lock", gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -59}, {300, 84});
    auto* plate = badge_->AddComponent<engine::Image>();
    plate->color = engine::Color::rgb8(10, 20, 32, 235);
    plate->raycastTarget = false;
    GameObject* word = box("Label", *badge_, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // box leaves its object inactive. The label is switched on once here and from then on shows
    // and hides with the badge, its parent.
    word->SetActive(true);
    auto* text = word->AddComponent<engine::Text>();
    text->text = "LOCKED";
    text->fontSize = 44;
    text->bold = true;
    text->color = engine::Color::rgb8(255, 213, 74);

    // The card's own button ignores taps while locked; this cover takes them and explains.
    cover_ = box("LockTap", gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover_->AddComponent<engine::Image>()->color = engine::Color::clear();
    cover_->AddComponent<engine::Button>()->onClick.push_back([this] { explain(); });
}

bool LockedModeCard::locked() const { return card_ && !card_->interactable; }

void LockedModeCard::LateUpdate() {
    const bool on = locked();
    if (badge_ && badge_->activeSelf() != on) badge_->SetActive(on);
    // The symbol is the badge's opposite, so it needs a change when its state equals on: locked
    // and still visible means hide it.
    if (glyph_ && glyph_->activeSelf() == on) glyph_->SetActive(!on);
    if (cover_ && cover_->activeSelf() != on) cover_->SetActive(on);
}

std::string LockedModeCard::why() {
    if (GameConstants::getTutorialManager() == 0) return "LOCKED. Play your first match to open this mode.";
    return "LOCKED. Play a NET PRACTICE session once to open this mode.";
}

void LockedModeCard::explain() {
    MenuManger* mm = MenuManger::instancee;
    // The lock is checked again because the button may have been unlocked since the last
    // LateUpdate.
    if (!mm || !locked()) return;
    mm->changeState(MenuManger::MenuState::ALERT);
    mm->setAlertText(why());
}
