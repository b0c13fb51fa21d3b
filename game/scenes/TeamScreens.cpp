/*
 * Attaches the selection listeners to the menu's team panels and fills their fields with the
 * texts, images and buttons found by path under each panel. TeamScreens::wire hands each panel to
 * the function that knows its layout. The panels, with their children, must exist before the call,
 * and so must the WorldCup list, because the beat-your-best screen copies names and flags from it.
 */
#include "game/scenes/TeamScreens.h"

#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/modes/BestSelectionListiner.h"
#include "game/modes/EnemyTeamSelectionListiner.h"
#include "game/modes/TeamScreenControls.h"
#include "game/modes/TeamSelectionListiner.h"
#include "game/modes/TournamentTeamListiner.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using engine::Button;
using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace {
// Teams 0 to 10 of the world-cup list take part in beat-your-best; 0 has no button of its own.
constexpr int kBestTeams = 11;
// Buttons of the opponent picker: team numbers 0 to 6.
constexpr int kOpponentButtons = 7;

// Used for two panels, so both layouts must offer the same object names.
void wireCarousel(GameObject& p) {
    auto* t = p.AddComponent<TeamSelectionListiner>();
    t->centerName = get<engine::Text>(p, "centerName");
    t->nextName = get<engine::Text>(p, "nextName");
    t->perName = get<engine::Text>(p, "perName");
    t->CenterFlag = get<engine::Image>(p, "CenterFlag");
    t->nextFlag = get<engine::Image>(p, "nextFlag");
    t->prevFlag = get<engine::Image>(p, "prevFlag");
    t->leagueName = get<engine::Text>(p, "League/leagueName");
}

void wireOpponents(GameObject& p) {
    auto* e = p.AddComponent<EnemyTeamSelectionListiner>();
    // Pushed in number order, so a button's index in teamButtons is its team number.
    for (int i = 0; i < kOpponentButtons; ++i) e->teamButtons.push_back(get<Button>(p, "Teams/" + std::to_string(i)));
    e->o2 = get<Button>(p, "Overs/2");
    e->o6 = get<Button>(p, "Overs/6");
    e->o8 = get<Button>(p, "Overs/8");
}

void wireSides(GameObject& p) {
    auto* s = p.AddComponent<TournamentTeamListiner>();
    // The listener keeps plain pointers into the panel and does not own what they point to.
    s->GameHeader = &at(p, "TopBar/GameHeader");
    s->selected1 = &at(p, "Side1/selected1");
    s->selected2 = &at(p, "Side2/selected2");
    s->flag1 = get<engine::Image>(p, "Side1/flag1");
    s->flag2 = get<engine::Image>(p, "Side2/flag2");
    s->team1 = get<engine::Text>(p, "Side1/team1");
    s->team2 = get<engine::Text>(p, "Side2/team2");
}

// Fills four lists side by side, so that one index means the same team in names, flags and both
// button lists.
void wireBest(MenuManger& mm, GameObject& p) {
    auto* b = p.AddComponent<BestSelectionListiner>();
    // A shorter WorldCup list limits the count: 8 teams give 8 entries, 16 give 11.
    const int teams = std::min(kBestTeams, static_cast<int>(mm.WorldCup.size()));
    for (int i = 0; i < teams; ++i) {
        const Team& team = mm.WorldCup[static_cast<size_t>(i)];
        b->allTeamNames.push_back(team.name);
        b->allFlags.push_back(engine::Texture::named(team.icon));
        // Team 0 takes a null place in both button lists; leaving it out would shift each later
        // button one team down. Whatever walks these lists has to expect that null.
        Button* mine = i == 0 ? nullptr : get<Button>(p, "Player/Grid/" + std::to_string(i));
        Button* theirs = i == 0 ? nullptr : get<Button>(p, "Enemy/Grid/" + std::to_string(i));
        TeamScreenControls::labelTeamButton(mine, &team);
        TeamScreenControls::labelTeamButton(theirs, &team);
        b->myteams.push_back(mine);
        b->enemyteams.push_back(theirs);
    }
    b->myteamname = get<engine::Text>(p, "myteamname");
    b->enemyTeamname = get<engine::Text>(p, "enemyTeamname");
    b->GameHeader = &at(p, "TopBar/GameHeader");
    b->showPlayerTeamFlag = get<engine::Image>(p, "Player/showPlayerTeamFlag");
    b->showEnemyTeamFlag = get<engine::Image>(p, "Enemy/showEnemyTeamFlag");
    b->showPlayerTeamName = get<engine::Text>(p, "Player/showPlayerTeamName");
    b->showenemyTeamName = get<engine::Text>(p, "Enemy/showenemyTeamName");
    b->warnText = &at(p, "warnText");
    b->nextButton = get<Button>(p, "NextButton");
    b->backButton = get<Button>(p, "TopBar/BackButton");
}
} // namespace

// Dereferences all five panel pointers unchecked, so each must be set. Calling it twice would add
// a second listener to each panel.
void TeamScreens::wire(MenuManger& mm) {
    wireCarousel(*mm.TeamSelectionPanel);
    wireCarousel(*mm.asianSelectionPanel);
    wireOpponents(*mm.EnmeySelectionPanel);
    wireSides(*mm.TournamentTeamSelection);
    wireBest(mm, *mm.BestSelectionPanel);
}
