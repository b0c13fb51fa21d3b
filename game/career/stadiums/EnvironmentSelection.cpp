/*
 * Runs the stadium list on top of the store. Ownership is a nonzero "Environment" flag per
 * stadium, and the pick is "LastSelectedEnv". Awake binds the clicks; opening the list fills in
 * missing keys, then draws the selection mark and the locks from them. A purchase writes the store
 * before the tile is redrawn, because CheckIslocked reads ownership back from there.
 */
#include "game/career/stadiums/EnvironmentSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

using engine::PlayerPrefs;

namespace {
std::string owned(int i) { return "Environment" + std::to_string(i); }

void setActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void EnvironmentSelection::Awake() {
    for (size_t i = 0; i < allButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        if (allButtons[i]) allButtons[i]->onClick.push_back([this, index] { SelectedImage(index); });
        if (auto* b = i < buyButton.size() && buyButton[i] ? buyButton[i]->GetComponent<engine::Button>() : nullptr)
            b->onClick.push_back([this, index] { BuyButtonPressed(index); });
    }
}

void EnvironmentSelection::OnEnable() { start(); }

void EnvironmentSelection::start() {
    // Only missing keys get 0, so a stadium already bought stays bought when the list is opened
    // again.
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (!PlayerPrefs::HasKey(owned(static_cast<int>(i)))) PlayerPrefs::SetInt(owned(static_cast<int>(i)), 0);
    if (!PlayerPrefs::HasKey("LastSelectedEnv")) PlayerPrefs::SetInt("LastSelectedEnv", 0);
    // Must follow the loop, which on a new store has just written 0 for stadium 0 too.
    PlayerPrefs::SetInt(owned(0), 1);
    PlayerPrefs::Save();
    SelectedImage(PlayerPrefs::GetInt("LastSelectedEnv", 0));
    SetValues();
}

void EnvironmentSelection::Update() {
    if (PlayerPrefs::GetInt(owned(0), 0) != 0 && PlayerPrefs::GetInt(owned(1), 0) != 0 &&
        PlayerPrefs::GetInt(owned(2), 0) != 0)
        setActive(unlockALLStadium, false);
}

void EnvironmentSelection::SelectedImage(int index) {
    if (index < 0 || index >= static_cast<int>(allButtons.size())) {
        engine::Log::get("menu")->error("stadium list: there is no stadium {}", index);
        return;
    }
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (engine::Button* b = allButtons[i]; b && b->transform().childCount() > 3)
            b->transform().GetChild(3)->gameObject().SetActive(static_cast<int>(i) == index);
    // The same pick is stored twice with different bases: stadium 2 is written as 3 here and as 2
    // in "LastSelectedEnv".
    PlayerPrefs::SetInt("SelectedEnvironment", index + 1);
    PlayerPrefs::SetInt("LastSelectedEnv", index);
    PlayerPrefs::Save();
}

void EnvironmentSelection::CheckIslocked(int index) {
    // A negative index becomes a huge size_t, so the one bounds check below rejects it as well.
    const auto i = static_cast<size_t>(index);
    if (i >= allButtons.size()) return;
    const bool own = PlayerPrefs::GetInt(owned(index), 0) != 0;
    if (allButtons[i]) allButtons[i]->interactable = own;
    if (i < buyButton.size()) setActive(buyButton[i], !own);
}

void EnvironmentSelection::BuyButtonPressed(int index) {
    const auto i = static_cast<size_t>(index);
    MenuManger* mm = MenuManger::instancee;
    if (i >= price.size() || !mm) return;
    // Having exactly the price is enough: at a price of 500, 500 coins buy and 499 open the panel.
    if (GameConstants::getCoin() < price[i]) {
        // Over the stadiums; its close comes back here.
        mm->coinbackstate = mm->state;
        if (engine::GameObject* panel = mm->NotEnoughCoinPanel) {
            panel->transform().SetAsLastSibling();
            panel->SetActive(true);
        }
    } else {
        GameConstants::saveCoin(-price[i]);
        if (i < buyButton.size()) setActive(buyButton[i], false);
        PlayerPrefs::SetInt(owned(index), 1);
        PlayerPrefs::Save();
    }
    // Runs after either outcome: a refused purchase has left the flag as it was, a completed one
    // has just set it.
    CheckIslocked(index);
}

void EnvironmentSelection::SetValues() {
    for (size_t i = 0; i < allButtons.size(); ++i) CheckIslocked(static_cast<int>(i));
}
