/*
 * Attaches the behaviour components to panels that already exist and fills their pointers to
 * texts, images and child objects by looking up paths inside each panel. The single entry point
 * takes the panels from the menu manager and hands each to a helper, so the paths written here
 * must match the names in the panel layouts. Win, lost and scoreboard panels also pass through a
 * shared chart helper. The panel pointers are dereferenced directly, so they must be set before
 * the wiring runs.
 */
#include "game/scenes/MatchPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/charts/MatchCharts.h"
#include "game/core/MenuManger.h"
#include "game/presentation/BeatPanel.h"
#include "game/presentation/InGameSplash.h"
#include "game/presentation/LastChanceListiner.h"
#include "game/presentation/LostListiner.h"
#include "game/presentation/OverCompletedInfoPanel.h"
#include "game/presentation/PauseCounter.h"
#include "game/presentation/PauseMenuListiner.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/presentation/WinListiner.h"
#include "game/scenes/PanelLookup.h"

#include <stdexcept>
#include <string>

using engine::GameObject;
using engine::Text;

namespace {
using PanelLookup::at;
using PanelLookup::get;

void wirePause(MenuManger& mm, GameObject* canvas) {
    // Parented to the canvas and not to the pause panel, so hiding that panel does not hide the
    // countdown with it.
    GameObject* counter = engine::UiLayout::load("ui/resume_counter.json", canvas);
    counter->AddComponent<PauseCounter>();
    mm.PausePanel->AddComponent<PauseMenuListiner>()->resumeCounter = counter;
}

void wireSplash(GameObject& p) {
    auto* s = p.AddComponent<InGameSplash>();
    s->b1 = &at(p, "b1");
    s->b2 = &at(p, "b2");
    s->s1 = &at(p, "s1");
    s->s2 = &at(p, "s2");
    s->s7 = &at(p, "s7");
    s->s4 = &at(p, "s4");
    s->s6 = &at(p, "s6");
    s->s3 = &at(p, "s3");
    s->ss = &at(p, "ss");
    s->s0 = &at(p, "s0");
    s->start = &at(p, "start");
    s->next = &at(p, "next");
    s->train = &at(p, "train");
    s->bg = get<engine::Image>(p, "bg");
    // This text is a child of "next", so it shows only while that object is shown.
    s->name = get<Text>(p, "next/name");
}

void wireOver(GameObject& p) {
    auto* o = p.AddComponent<OverCompletedInfoPanel>();
    o->totalScore = get<Text>(p, "Card/totalScore");
    o->totalOvers = get<Text>(p, "Card/totalOvers");
}

// The three charts under `p`'s "Charts" (at `path`), drawn each time the panel opens.
void wireCharts(GameObject& p, const char* path) {
    // Later lookups start from this object, so "Card/Charts" with "Worm" resolves to
    // "Card/Charts/Worm" under the panel.
    GameObject& c = at(p, path);
    auto* charts = c.AddComponent<MatchCharts>();
    // The shapes are added here, not looked up: the layout supplies only the three named objects,
    // and a second call on the same panel would add second shapes.
    charts->wagon = at(c, "WagonWheel").AddComponent<engine::Shape>();
    charts->worm = at(c, "Worm").AddComponent<engine::Shape>();
    charts->manhattan = at(c, "Manhattan").AddComponent<engine::Shape>();
}

void wireScoreBoard(GameObject& p) {
    auto* s = p.AddComponent<ScoreBoardMenu>();
    s->my = get<engine::Image>(p, "MatchLine/my");
    s->enemy = get<engine::Image>(p, "MatchLine/enemy");
    s->scorees = get<Text>(p, "MatchLine/scorees");
    s->overs = get<Text>(p, "MatchLine/overs");
    s->mycoins = get<Text>(p, "TopBar/CoinBox/mycoins");
    // The component's own entry count decides how many rows are looked up, keeping rows[i] in step
    // with entries[i]; 3 entries would need Row0, Row1 and Row2 in the layout.
    for (size_t i = 0; i < s->entries.size(); ++i) s->rows.push_back(&at(p, "Rows/Row" + std::to_string(i)));
}

void wireLastChance(GameObject& p) {
    auto* l = p.AddComponent<LastChanceListiner>();
    l->notNowButtonForBeat = &at(p, "Card/notNowButtonForBeat");
    l->notNowButtonForOther = &at(p, "Card/notNowButtonForOther");
    l->description = get<Text>(p, "Card/description");
}

// Serves both the win panel and the trophy panel, so both need these same paths under "Card"; each
// gets its own component.
void wireWin(GameObject& p) {
    auto* w = p.AddComponent<WinListiner>();
    w->score = get<Text>(p, "Card/scoreBox/score");
    w->balls = get<Text>(p, "Card/ballsBox/balls");
    w->margin = get<Text>(p, "Card/margin");
    w->coinText = get<Text>(p, "Card/CoinBox/coinText");
}

void wireLost(GameObject& p) {
    auto* l = p.AddComponent<LostListiner>();
    l->score = get<Text>(p, "Card/scoreBox/score");
    l->balls = get<Text>(p, "Card/ballsBox/balls");
    l->margin = get<Text>(p, "Card/margin");
    l->coinText = get<Text>(p, "Card/CoinBox/coinText");
    l->restart = &at(p, "Card/RestartButton");
    l->quitCupButton = &at(p, "Card/QuitCupButton");
}

void wireBeat(GameObject& p) {
    auto* b = p.AddComponent<BeatPanel>();
    b->score = get<Text>(p, "Card/scoreBox/score");
    b->hs = get<Text>(p, "Card/hsBox/hs");
    b->balls = get<Text>(p, "Card/ballsBox/balls");
    b->coinText = get<Text>(p, "Card/CoinBox/coinText");
    b->watchAdButton = &at(p, "Card/WatchButton");
}
} // namespace

void MatchPanels::wire(MenuManger& mm, GameObject* canvas) {
    wirePause(mm, canvas);
    wireSplash(*mm.SplashPanel);
    wireOver(*mm.overPanel);
    wireScoreBoard(*mm.ScoreBoardPanel);
    wireCharts(*mm.ScoreBoardPanel, "Charts");
    wireLastChance(*mm.LastChancePanel);
    wireWin(*mm.WinPanel);
    // On the result panels the charts sit inside the card, while the scoreboard has them directly
    // beneath it.
    wireCharts(*mm.WinPanel, "Card/Charts");
    wireWin(*mm.IPLTrophy);
    wireLost(*mm.LostPanel);
    wireCharts(*mm.LostPanel, "Card/Charts");
    wireBeat(*mm.beatPanel);
}
