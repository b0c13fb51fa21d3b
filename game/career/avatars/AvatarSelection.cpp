/*
 * Lets the player browse, buy and select avatars. Ownership lives in PlayerPrefs and the avatar on
 * show in index_: ShowPic sets index_ and refreshes the widgets from the stored keys, and the buy
 * and select handlers act on whatever it last showed. OnEnable settles the keys before the first
 * ShowPic, since that reads them.
 */
#include "game/career/avatars/AvatarSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/avatars/UpperBar.h"
#include "game/customisation/RewardedAdCounterForAvatars.h"

using engine::PlayerPrefs;

namespace {
// The ownership key, such as "Avatar3"; 1 means owned, 0 locked.
std::string owned(int i) { return "Avatar" + std::to_string(i); }

void setActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void bind(engine::GameObject* o, std::function<void()> f) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->onClick.push_back(std::move(f));
}
} // namespace

// Handlers are appended, so a second run would make one click act twice. The index is captured by
// value because the loop variable is gone by the time of a click.
void AvatarSelection::Awake() {
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (allButtons[i]) allButtons[i]->onClick.push_back([this, i] { ShowPic(static_cast<int>(i)); });
    bind(buyButton, [this] { BuyButtonPressed(); });
    bind(selectButton, [this] { SelectButtonPressed(); });
    exposeMessage("BuyButtonPressed", [this] { BuyButtonPressed(); });
    exposeMessage("SelectButtonPressed", [this] { SelectButtonPressed(); });
    exposeMessage("Close", [this] { Close(); });
    exposeMessage("CloseCoins", [this] { CloseCoins(); });
}

void AvatarSelection::Close() { gameObject().SetActive(false); }

void AvatarSelection::CloseCoins() { setActive(NotEnoughCoinsPanel, false); }

void AvatarSelection::OnEnable() {
    // Only missing keys are written, so reopening the panel never locks an avatar that is owned.
    // Avatar 0 is left out and set to owned below.
    for (size_t i = 1; i < prices.size(); ++i)
        if (!PlayerPrefs::HasKey(owned(static_cast<int>(i)))) PlayerPrefs::SetInt(owned(static_cast<int>(i)), 0);
    PlayerPrefs::SetInt(owned(0), 1);
    PlayerPrefs::Save();
    ShowPic(PlayerPrefs::GetInt("AvatarIndex", 0));
    SetInitialValues();
    // ShowPic returns early when the stored index is out of range; this call still puts the mark
    // on the avatar in index_.
    SelectedBaseImage();
}

// An index outside the price list is logged and leaves the previous avatar on show.
void AvatarSelection::ShowPic(int index) {
    if (index < 0 || index >= static_cast<int>(prices.size())) {
        engine::Log::get("menu")->error("avatar panel: there is no avatar {}", index);
        return;
    }
    index_ = index;
    // The counter sits on the watch button, which may not have been shown yet (and so not woken):
    // it is told the avatar on show directly, not through its registered instance.
    auto* counter = watchAdButton ? watchAdButton->GetComponent<RewardedAdCounterForAvatars>() : nullptr;
    // Falls back to the registered counter when the watch button is missing or carries none.
    if (!counter) counter = RewardedAdCounterForAvatars::instance;
    if (counter) {
        counter->avatarOnShow = index;
        counter->ShowValues();
    }
    const auto i = static_cast<size_t>(index);
    if (showAvatarPic && i < allAvatars.size()) showAvatarPic->sprite = allAvatars[i];
    const bool own = PlayerPrefs::GetInt(owned(index), 0) == 1;
    if (!own) {
        if (buyButtonText) buyButtonText->text = "BUY " + std::to_string(prices[i]);
        setActive(selectButton, false);
        setActive(buyButton, true);
        setActive(watchAdButton, true);
        setActive(lockImage, true);
    } else {
        setActive(selectButton, true);
        setActive(buyButton, false);
        setActive(watchAdButton, false);
        setActive(lockImage, false);
    }
    SelectedBaseImage();
}

// Starts at 1 because avatar 0 is never locked. Buttons with fewer than two children have no
// caption and are skipped.
void AvatarSelection::SetInitialValues() {
    for (size_t i = 1; i < allButtons.size(); ++i) {
        engine::Button* b = allButtons[i];
        if (!b || b->transform().childCount() < 2) continue;
        if (auto* t = b->transform().GetChild(1)->gameObject().GetComponentInChildren<engine::Text>(true))
            t->text = PlayerPrefs::GetInt(owned(static_cast<int>(i)), 0) == 1 ? "UNLOCKED" : "LOCKED";
    }
}

// Marks the avatar on show, which need not be the one in use: that is stored in "AvatarIndex" and
// changes only on SELECT.
void AvatarSelection::SelectedBaseImage() {
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (engine::Button* b = allButtons[i]; b && b->transform().childCount() > 2)
            b->transform().GetChild(2)->gameObject().SetActive(static_cast<int>(i) == index_);
}

void AvatarSelection::BuyButtonPressed() {
    const auto i = static_cast<size_t>(index_);
    // A negative index turns into a huge size_t, so this one test covers both ends.
    if (i >= prices.size()) return;
    const int32_t coins = PlayerPrefs::GetInt("myCoin", 0);
    // Having exactly the price is enough: 500 coins buy an avatar at 500 and leave 0, while 450
    // bring up the notice and change nothing stored.
    if (coins < prices[i]) {
        if (NotEnoughCoinsPanel) {
            NotEnoughCoinsPanel->transform().SetAsLastSibling();
            NotEnoughCoinsPanel->SetActive(true);
        }
        return;
    }
    // Ownership and the new balance are both set before the single Save, so they are written out
    // together.
    PlayerPrefs::SetInt(owned(index_), 1);
    PlayerPrefs::SetInt("myCoin", coins - prices[i]);
    PlayerPrefs::Save();
    SetInitialValues();
    // Shows the same avatar again so that BUY and the lock give way to SELECT.
    ShowPic(index_);
}

// SetAvatar is given no index, so the choice is stored before the bar is told.
void AvatarSelection::SelectButtonPressed() {
    PlayerPrefs::SetInt("AvatarIndex", index_);
    PlayerPrefs::Save();
    if (UpperBar* bar = UpperBar::instance) bar->SetAvatar();
}
