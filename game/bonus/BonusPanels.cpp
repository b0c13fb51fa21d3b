/*
 * Attaches the reward components to loaded layouts and connects their buttons. install registers
 * the painted pictures, and wire then sets up the daily-bonus panel, the wheel's opener and the
 * rank pop-up before hooking up the three main-menu buttons. The wheel itself is not built here:
 * its handler loads it on a click. The click handlers keep references and raw pointers, so the
 * menu manager and the components must outlive the buttons.
 */
#include "game/bonus/BonusPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/bonus/DailyBonusListiner.h"
#include "game/bonus/GiftPulse.h"
#include "game/bonus/NotificationController.h"
#include "game/bonus/RewardArt.h"
#include "game/bonus/SpinWheelMenuHandler.h"
#include "game/core/MenuManger.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using engine::Button;
using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace {
// Appends to the button's handlers, so any already there stay in place.
void onClick(GameObject& root, const std::string& path, std::function<void()> fn) {
    get<Button>(root, path)->onClick.push_back(std::move(fn));
}

void wireDailyBonus(MenuManger& mm) {
    GameObject& p = *mm.dailyBounusPanel;
    auto* d = p.AddComponent<DailyBonusListiner>();
    d->mycoins = get<engine::Text>(p, "Card/CoinBox/mycoins");
    for (int r = 0; r < 4; ++r) {
        // Rows are named from 0 and claim buttons from 1: gift 1 is claimed at "Card/Rows/0/1".
        GameObject& row = at(p, "Card/Rows/" + std::to_string(r));
        d->rows.push_back(&row);
        // The pulse goes on every child of the row, the claim button included;
        // DailyBonusListiner::refresh later switches it on for the next gift alone.
        for (engine::Transform* picture : row.transform().children()) picture->gameObject().AddComponent<GiftPulse>();
        GameObject* claim = &at(row, std::to_string(r + 1));
        // Both pointers are copied into the handler, as the locals end with this pass of the loop.
        // The button is passed on because btn_claim reads the gift number from its name.
        get<Button>(row, claim->name)->onClick.push_back([d, claim] { d->btn_claim(*claim); });
    }
    onClick(p, "Card/BackButton", [&mm] { mm.btn_back(); });
}

// Words of praise the rank pop-up picks from.
const char* const kPraise[] = {"Great batting!", "The crowd loves you!", "Keep climbing!", "What a season!"};

NotificationController* wireNotification(GameObject& canvas) {
    // The pop-up is loaded under the canvas, and its controller sits on the loaded root rather
    // than on messagePopup, which is switched on and off.
    GameObject* root = engine::UiLayout::load("ui/rank_notification.json", &canvas);
    auto* n = root->AddComponent<NotificationController>();
    n->messagePopup = &at(*root, "messagePopup");
    n->message = get<engine::Text>(*root, "messagePopup/Card/Message");
    n->name = get<engine::Text>(*root, "messagePopup/Card/name");
    n->score = get<engine::Text>(*root, "messagePopup/Card/score");
    n->rank = get<engine::Text>(*root, "messagePopup/Card/rank");
    // Copied into the controller, which picks one of them at each showing.
    n->messages.assign(std::begin(kPraise), std::end(kPraise));
    onClick(*root, "messagePopup/Card/CrossButton", [n] { n->CrossButtonPresssed(); });
    return n;
}
} // namespace

void BonusPanels::install() { RewardArt::registerGenerators(); }

void BonusPanels::wire(MenuManger& mm, GameObject& canvas) {
    wireDailyBonus(mm);
    // The handler lives on the canvas, and the canvas becomes the parent of the wheel it loads.
    auto* wheel = canvas.AddComponent<SpinWheel::MenuHandler>();
    NotificationController* rank = wireNotification(canvas);
    GameObject& menu = *mm.MainMenuPanel;
    onClick(menu, "ModeContent/customObject/DailyBonusButton",
            [&mm] { mm.changeState(MenuManger::MenuState::DAILYBONUS); });
    // The handler pointer is captured by value, since wheel is a local of this function.
    onClick(menu, "ModeContent/customObject/SpinWheelButton", [wheel] { wheel->OpenSpinWheel_Listner(); });
    onClick(menu, "ModeContent/customObject/RankButton", [rank] { rank->CheckNotification(); });
}
