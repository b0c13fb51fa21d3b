/*
 * Steps through the franchises and stores the choice. NextTeam and PrevTeam move counter and both
 * end in showChoice, which wraps it, shows the logo and name, saves the index and puts the
 * knock-out back to its undrawn start. SelectedTeamPressed then hands over to the manager's
 * ShowTeams, which reads the saved index.
 */
#include "game/career/league/IPLTeamSelection.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/league/KnockoutPanelManager.h"
#include "game/core/MenuManger.h"

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;

namespace {
const char* const kSelectedKey = "SelectedTeamForLeagueIPL";
const char* const kStageKeys[] = {"QuarterFinal", "SemiFinal", "Final"};

// The stages are drawn afresh: the knock-out starts again at the quarter-finals.
void abandonKnockout() {
    // "No" is the value the manager looks for before it draws a stage.
    for (const char* stage : kStageKeys) PlayerPrefs::SetString(stage, "No");
    PlayerPrefs::SetInt("TournamentProgress", 0);
}
} // namespace

void IPLTeamSelection::Awake() {
    exposeMessage("NextTeam", [this] { NextTeam(); });
    exposeMessage("PrevTeam", [this] { PrevTeam(); });
    exposeMessage("SelectedTeamPressed", [this] { SelectedTeamPressed(); });
    // A knock-out left running by an earlier session is started again; a fresh install has
    // none of these keys and gets them from the first franchise shown.
    if (PlayerPrefs::HasKey("TournamentProgress")) PlayerPrefs::SetInt("TournamentProgress", 0);
    for (const char* stage : kStageKeys)
        if (PlayerPrefs::HasKey(stage)) PlayerPrefs::SetString(stage, "No");
    if (PlayerPrefs::HasKey("TotalIPLPlayedCounter")) PlayerPrefs::SetInt("TotalIPLPlayedCounter", 1);
}

void IPLTeamSelection::Start() {
    if (!PlayerPrefs::HasKey(kSelectedKey)) PlayerPrefs::SetInt(kSelectedKey, 0);
    // One less than the stored index, because NextTeam adds one: a stored 3 becomes 2 and shows
    // franchise 3.
    counter = PlayerPrefs::GetInt(kSelectedKey, 0) - 1;
    NextTeam();
}

void IPLTeamSelection::OnEnable() {
    if (MenuManger* mm = MenuManger::instancee) {
        mm->mode = GM::LEVELS_BAT;
        mm->higherMode = GM::IPL;
    }
}

void IPLTeamSelection::NextTeam() {
    // Must run before showChoice: ResetValues blanks the later rounds only while
    // TournamentProgress is not 0, and abandonKnockout sets it to 0.
    if (knockdownPanelManager) knockdownPanelManager->ResetValues();
    ++counter;
    showChoice();
}

void IPLTeamSelection::PrevTeam() {
    if (knockdownPanelManager) knockdownPanelManager->ResetValues();
    --counter;
    showChoice();
}

void IPLTeamSelection::showChoice() {
    const int count = knockdownPanelManager ? static_cast<int>(knockdownPanelManager->iPLTeamList.size()) : 0;
    if (count == 0) return;
    // The choice is a ring: with 8 franchises, 8 becomes 0 and -1 becomes 7.
    if (counter >= count) counter = 0;
    if (counter < 0) counter = count - 1;
    const IPLTeam& team = knockdownPanelManager->iPLTeamList[static_cast<size_t>(counter)];
    if (logoImage) logoImage->sprite = team.teamLogo;
    if (teamName) teamName->text = team.name;
    PlayerPrefs::SetInt(kSelectedKey, counter);
    abandonKnockout();
}

void IPLTeamSelection::SelectedTeamPressed() {
    if (knockdownPanelManager) knockdownPanelManager->ShowTeams();
}
