/*
 * Shows the player's avatar, name and coin count, and stores a newly entered name. AvatarIndex and
 * PlayerName in PlayerPrefs are the source: OnEnable creates them when absent and fills the
 * widgets, SetAvatar turns the index into a picture, and Update rewrites the coin text. One bar at
 * a time holds the static instance.
 */
#include "game/career/avatars/UpperBar.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"

using engine::PlayerPrefs;

void UpperBar::Awake() {
    // A second bar returns here with no messages exposed and instance untouched.
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    exposeMessage("ShowPanel", [this] { ShowPanel(); });
    exposeMessage("EnterName", [this] { EnterName(); });
}

void UpperBar::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the surviving bar.
    if (instance == this) instance = nullptr;
}

void UpperBar::OnEnable() {
    if (!PlayerPrefs::HasKey("AvatarIndex")) PlayerPrefs::SetInt("AvatarIndex", 0);
    if (!PlayerPrefs::HasKey("PlayerName")) PlayerPrefs::SetString("PlayerName", "PLAYER");
    if (userName) userName->text = PlayerPrefs::GetString("PlayerName", "PLAYER");
    if (mainInputField) mainInputField->setText(PlayerPrefs::GetString("PlayerName", "PLAYER"));
    SetAvatar();
}

void UpperBar::Update() {
    // The balance as every other coin box shows it, so a new player's gift reads the same here.
    if (totalCoins) totalCoins->text = std::to_string(GameConstants::getCoin());
}

void UpperBar::SetAvatar() {
    const int i = PlayerPrefs::GetInt("AvatarIndex", 0);
    // An index outside allAvatars keeps the picture already shown; with 5 avatars, 0 to 4 are
    // valid.
    if (i < 0 || i >= static_cast<int>(allAvatars.size())) return;
    avatarSprite = allAvatars[static_cast<size_t>(i)];
    if (avatarPic && avatarPic->transform().childCount() > 0)
        if (auto* shown = avatarPic->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
            shown->sprite = avatarSprite;
}

void UpperBar::EnterName() {
    if (!mainInputField) return;
    const std::string name = mainInputField->text();
    if (userName) userName->text = name;
    PlayerPrefs::SetString("PlayerName", name);
    PlayerPrefs::Save();
}

void UpperBar::ShowPanel() {
    if (!avatarPanel) return;
    avatarPanel->transform().SetAsLastSibling();
    avatarPanel->SetActive(true);
}
