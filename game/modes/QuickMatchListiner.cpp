/*
 * Drives the quick-match screen from the stored choices. A press reads the number in the button's
 * name, writes it to the store and calls refresh, which reads the choices back and repaints marks,
 * labels and colours, so the buttons are never the record of what was picked. A change of the
 * player's team also goes through MenuManger before the redraw, because the labels come from its
 * team lists. By the time the match scene is loaded the picks are already in the store.
 */
#include "game/modes/QuickMatchListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MessageArgs.h"

#include <optional>
#include <string>

using engine::Button;
using engine::GameObject;

namespace {
// The offered choices on pale green, the chosen one in gold: both on the game's palette, and the
// dark labels read on either at well over 4.5:1.
const engine::Color kOffered = engine::Color::rgb8(127, 212, 160);
const engine::Color kChosen = engine::Color::rgb8(255, 213, 74);

// The value a button carries in its object name.
std::optional<int> valueOf(const GameObject& button) {
    auto v = MessageArgs::decimal(button.name);
    if (!v) engine::Log::get("menu")->error("button '{}' carries no number in its name", button.path());
    return v;
}

// Stored team numbers index the buttons directly, so a number outside the vector gives nullptr,
// which the helpers below accept.
Button* entry(const std::vector<Button*>& buttons, int i) {
    return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(i)] : nullptr;
}

// Only the upper bound is checked, so i must not be negative.
GameObject* child(Button* b, int i) {
    if (!b || b->transform().childCount() <= i) return nullptr;
    return &b->transform().GetChild(i)->gameObject();
}

GameObject* markOf(Button* b) { return child(b, 1); }

void showMark(Button* b, bool on) {
    if (GameObject* m = markOf(b)) m->SetActive(on);
}

// Needs two levels under the button: the mark, then the mark's own first child. A button that
// lacks either is left as it is.
void setMarkLabel(Button* b, const char* label) {
    GameObject* mark = markOf(b);
    if (!mark || mark->transform().childCount() == 0) return;
    if (auto* t = mark->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) t->text = label;
}

void paint(Button* b, const engine::Color& c) {
    if (!b) return;
    if (auto* img = b->gameObject().GetComponent<engine::Image>()) img->color = c;
}

// The handler is appended and holds plain pointers: binding a button twice would run it twice per
// press, and the screen must still exist whenever the button is pressed.
void bind(Button* b, QuickMatchListiner* q, void (QuickMatchListiner::*handler)(GameObject&)) {
    if (!b) return;
    GameObject* obj = &b->gameObject();
    b->onClick.push_back([q, handler, obj] { (q->*handler)(*obj); });
}
} // namespace

void QuickMatchListiner::Awake() {
    exposeMessage("scrollrefresh", [this] { scrollrefresh(); });
    exposeMessage("goNext", [this] { goNext(); });
    for (Button* b : myteamButtons) bind(b, this, &QuickMatchListiner::myupgradeMyTeam);
    for (Button* b : teamButtons) bind(b, this, &QuickMatchListiner::upgradeEnemyTeam);
    for (Button* b : {o2, o6, o8}) bind(b, this, &QuickMatchListiner::setOver);
    for (Button* b : {d1, d2, d3}) bind(b, this, &QuickMatchListiner::setDiff);
}

// Each side's buttons are labelled from its own team list.
void QuickMatchListiner::showTeamNames() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    auto label = [](const std::vector<Button*>& buttons, const std::vector<Team>* list) {
        if (!list) return;
        // Stops at the shorter of the two, so buttons beyond the list keep the name and flag they
        // had.
        for (size_t i = 0; i < buttons.size() && i < list->size(); ++i) {
            const Team& team = (*list)[i];
            if (GameObject* name = child(buttons[i], 0))
                if (auto* t = name->GetComponent<engine::Text>()) t->text = team.shortName;
            if (GameObject* flag = child(buttons[i], 2))
                if (auto* img = flag->GetComponent<engine::Image>()) img->sprite = engine::Texture::named(team.icon);
        }
    };
    label(myteamButtons, mm->currentTeamList);
    label(teamButtons, mm->currentEnemyTeamList);
}

void QuickMatchListiner::refresh() {
    showTeamNames();
    const int mine = GameConstants::getMySelectedTeam();
    for (Button* b : myteamButtons) showMark(b, false);
    showMark(entry(myteamButtons, mine), true);

    if (mycoins) mycoins->text = std::to_string(GameConstants::getCoin());

    // Undoes the previous pass on this side first: the player's former team was left labelled
    // "You" and not pressable, and must become an ordinary choice again.
    for (Button* b : teamButtons) {
        if (!b) continue;
        b->gameObject().SetActive(true);
        setMarkLabel(b, "AI");
        showMark(b, false);
        b->interactable = true;
    }
    const int enemy = GameConstants::getEnemySelectedTeam();
    showMark(entry(teamButtons, enemy), true);

    if (enemy == mine) {
        // Nobody plays themselves: the computer takes the next team.
        GameConstants::saveEnemySelectedTeam(enemy <= 5 ? enemy + 1 : 0);
        // Starts over with the moved number: 3 against 3 becomes 4, 6 against 6 becomes 0. The new
        // number differs from the player's, so the recursion goes one level deep, and the painting
        // below then simply repeats with the same result.
        refresh();
    } else {
        Button* own = entry(teamButtons, mine);
        showMark(own, true);
        setMarkLabel(own, "You");
    }

    for (Button* b : {o2, o6, o8, d1, d2, d3}) paint(b, kOffered);
    // Any other stored number of overs leaves all three buttons in the offered colour.
    switch (GameConstants::getOver()) {
    case 2: paint(o2, kChosen); break;
    case 6: paint(o6, kChosen); break;
    case 8: paint(o8, kChosen); break;
    default: break;
    }

    // Zero counts as no choice yet and is replaced in the store by 3, which lights d1.
    if (GameConstants::getDifficulty() == 0) GameConstants::saveDifficulty(3);
    // The values run against the field names: 1 belongs to d3 and 3 to d1.
    switch (GameConstants::getDifficulty()) {
    case 1: paint(d3, kChosen); break;
    case 2: paint(d2, kChosen); break;
    case 3: paint(d1, kChosen); break;
    default: break;
    }

    if (Button* own = entry(teamButtons, mine)) own->interactable = false;
}

void QuickMatchListiner::myupgradeMyTeam(GameObject& button) {
    auto team = valueOf(button);
    if (!team) return;
    GameConstants::saveMySelectedTeam(*team);
    // The team is saved before this, because setting the league picks the teams again from the
    // store. The redraw comes last so that it labels from the resulting list.
    if (MenuManger* mm = MenuManger::instancee) {
        mm->setLeague(GameConstants::getLeague());
        mm->setPlayerNames();
    }
    refresh();
}

// A number equal to the player's own team is not refused here; refresh moves it on to the next
// one.
void QuickMatchListiner::upgradeEnemyTeam(GameObject& button) {
    auto team = valueOf(button);
    if (!team) return;
    GameConstants::saveEnemySelectedTeam(*team);
    refresh();
}

void QuickMatchListiner::setOver(GameObject& button) {
    auto overs = valueOf(button);
    if (!overs) return;
    GameConstants::saveOver(*overs);
    refresh();
}

void QuickMatchListiner::setDiff(GameObject& button) {
    auto difficulty = valueOf(button);
    if (!difficulty) return;
    GameConstants::saveDifficulty(*difficulty);
    refresh();
}

// Moves the computer's team off the player's in the store only. The marks on screen stay as they
// were until the next refresh.
void QuickMatchListiner::scrollrefresh() {
    const int enemy = GameConstants::getEnemySelectedTeam();
    if (enemy == GameConstants::getMySelectedTeam()) GameConstants::saveEnemySelectedTeam(enemy > 5 ? 1 : enemy + 1);
}

void QuickMatchListiner::goNext() { MatchSceneLoader::load(MenuManger::MenuState::QUICK); }
