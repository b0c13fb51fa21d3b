/*
 * Runs the uniform panel, where uniforms are previewed, bought for coins and picked. Pressing a
 * locked one shows it with the buy button and leaves its number in tempPlayer for buyer; pressing
 * an owned one stores it as the one worn. refresh redraws the panel from the values kept by
 * GameConstants and hides the buy button, so it follows each stored change.
 */
#include "game/kits/UniformListiner.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MatchSceneLoader.h"

#include <string>

using engine::GameObject;

namespace {
// Null when the button has too few children, which setActive ignores, so a layout may leave out
// the later badges.
GameObject* badge(engine::Button* b, int i) {
    if (!b || b->transform().childCount() <= i) return nullptr;
    return &b->transform().GetChild(i)->gameObject();
}

void setActive(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
} // namespace

void UniformListiner::Awake() {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (engine::Button* b = buttons[i]) {
            const int uniform = static_cast<int>(i);
            b->onClick.push_back([this, uniform] { clicker(uniform); });
        }
    exposeMessage("buyer", [this] { buyer(); });
    exposeMessage("nextbtn", [this] { nextbtn(); });
    exposeMessage("backBtn", [this] { backBtn(); });
}

// A number outside the list gives null instead of reading past the end; the worn uniform's stored
// number comes through here unchecked.
std::shared_ptr<engine::Texture> UniformListiner::picture(int i) const {
    return i >= 0 && i < static_cast<int>(playerImages.size()) ? playerImages[static_cast<size_t>(i)] : nullptr;
}

void UniformListiner::refresh() {
    if (mycoins) mycoins->text = std::to_string(GameConstants::getCoin());
    if (const MenuManger* mm = MenuManger::instancee; mm && mm->MyTeam) {
        if (Team_) Team_->sprite = engine::Texture::named(mm->MyTeam->icon);
        if (teamName) teamName->text = mm->MyTeam->shortName;
    }
    if (myPlayer) myPlayer->sprite = picture(GameConstants::getMySelectedTeamUniform());
    if (buy) buy->SetActive(false);
    setupButtons();
}

void UniformListiner::setupButtons() {
    const int selected = GameConstants::getMySelectedTeamUniform();
    for (size_t n = 0; n < buttons.size(); ++n) {
        engine::Button* b = buttons[n];
        const int i = static_cast<int>(n);
        if (GameObject* pic = badge(b, 0))
            if (auto* img = pic->GetComponent<engine::Image>()) img->sprite = picture(i);
        // All badges are cleared, then set from two separate facts. An owned uniform shows badge 1
        // if it is selected and badge 2 if not, and one not owned shows badge 3. Selection goes by
        // the stored number alone, so a selected uniform that is not owned shows 1 and 3 together.
        for (int k = 1; k <= 3; ++k) setActive(badge(b, k), false);
        const bool owned = GameConstants::isItemUnlock("KIT", i);
        setActive(badge(b, 1), i == selected);
        setActive(badge(b, 2), owned && i != selected);
        setActive(badge(b, 3), !owned);
    }
}

void UniformListiner::clicker(int i) {
    if (myPlayer) myPlayer->sprite = picture(i);
    if (GameConstants::isItemUnlock("KIT", i)) {
        GameConstants::saveCurrentItem("KIT", i);
        // The panel shows "mySelectedTeamUniform" as the one worn: an owned uniform picked here
        // becomes it, so the preview and the badge stay on the player's pick.
        GameConstants::saveMySelectedTeamUniform(i);
        refresh();
    } else {
        if (buy) buy->SetActive(true);
        // buyer takes no argument, so the number waits here until the buy button is pressed.
        tempPlayer = i;
    }
}

void UniformListiner::buyer() {
    MenuManger* mm = MenuManger::instancee;
    // At the default price of 40, 39 coins bring the alert and 40 are enough. This comes before
    // any change, so a refused purchase takes and unlocks nothing.
    if (GameConstants::getCoin() < price) {
        if (mm) {
            mm->changeState(MenuManger::MenuState::ALERT);
            mm->setAlertText("Not Enough Coins");
        }
        return;
    }
    AnalyticsManager::Instance()->customEvent("Unlock", {{"KIT", std::to_string(tempPlayer)}});
    GameConstants::saveCoin(-price);
    GameConstants::saveCurrentItem("KIT", tempPlayer);
    GameConstants::unlockItem("KIT", tempPlayer);
    // Comes last, since it reads the balance and the ownership just stored.
    refresh();
}

void UniformListiner::nextbtn() { MatchSceneLoader::load(MenuManger::MenuState::UNIFORM); }

void UniformListiner::backBtn() {
    if (MenuManger* mm = MenuManger::instancee) mm->btn_back();
}
