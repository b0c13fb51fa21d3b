/*
 * Runs the tournament's VS screen from a stored stage, 0 to 4, and the stored group results.
 * refresh rebuilds the whole screen for that stage and also writes to the store: it sets the
 * difficulty and the opponent that the match will use. btn_play then either loads the match or,
 * when a knock-out stage lacks two group wins, resets the tournament.
 */
#include "game/modes/VsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MatchSceneLoader.h"

#include <string>

namespace {
const engine::Color kWon{0, 1, 0, 1};
const engine::Color kLost{1, 0, 0, 1};

// Anything but 1 turns red, including 0 for a match not played, so call this only for stages
// already behind the player.
void showResult(engine::Image* mark, int result) {
    if (!mark) return;
    mark->color = result == 1 ? kWon : kLost;
    mark->gameObject().SetActive(true);
}

void hide(engine::GameObject* o) {
    if (o) o->SetActive(false);
}

// Only a plain picture can dress a figure; anything else leaves the material bare.
void dress(engine::Material* material, const std::shared_ptr<engine::Texture>& tex) {
    if (material) material->mainTexture = tex && tex->dimension() == engine::Texture::Dimension::Tex2D ? tex : nullptr;
}
} // namespace

void VsMenu::Awake() {
    exposeMessage("refresh", [this] { refresh(); });
    exposeMessage("btn_play", [this] { btn_play(); });
    exposeMessage("closerules", [this] { closerules(); });
}

// The pointer leads into this object's own table and is valid only as long as the menu exists.
const VsMenu::Opponents* VsMenu::opponentsOf(int team) const {
    switch (team) {
    case 0: return &s0;
    case 2: return &s2;
    case 4: return &s4;
    case 5: return &s5;
    case 8: return &s8;
    case 12: return &s12;
    default: return nullptr;
    }
}

void VsMenu::refresh() {
    // Everything is hidden first, because a restarted tournament shows fewer marks than the screen
    // may still carry.
    hide(fail);
    for (engine::Image* f : {f1, f2, f3, f4}) hide(f ? &f->gameObject() : nullptr);
    hide(rules);

    const int stage = GameConstants::getAsianState();
    auto setHeader = [this](const char* text) {
        if (header) header->text = text;
    };
    switch (stage) {
    case 0:
        setHeader("GROUP STAGE\n Match 1");
        // Overwrites the same stored difficulty that the quick-match screen offers. Over the five
        // stages it goes 1, 1, 2, 3, 3.
        GameConstants::saveDifficulty(1);
        // The rules appear only before the very first match, while it has no result.
        if (GameConstants::getAsianStage(0) == 0 && rules) rules->SetActive(true);
        break;
    case 1:
        showResult(f1, GameConstants::getAsianStage(0));
        setHeader("GROUP STAGE\n Match 2");
        GameConstants::saveDifficulty(1);
        break;
    case 2:
        showResult(f1, GameConstants::getAsianStage(0));
        showResult(f2, GameConstants::getAsianStage(1));
        setHeader("GROUP STAGE\n Match 3");
        GameConstants::saveDifficulty(2);
        break;
    case 3:
        showResult(f1, GameConstants::getAsianStage(0));
        showResult(f2, GameConstants::getAsianStage(1));
        showResult(f3, GameConstants::getAsianStage(2));
        setHeader("SEMI FINAL");
        GameConstants::saveDifficulty(3);
        break;
    case 4:
        showResult(f1, GameConstants::getAsianStage(0));
        showResult(f2, GameConstants::getAsianStage(1));
        showResult(f3, GameConstants::getAsianStage(2));
        // The semi-final's mark is always green here; no stored result is read for it.
        showResult(f4, 1);
        setHeader("FINAL");
        GameConstants::saveDifficulty(3);
        break;
    default: break;
    }

    const int mine = GameConstants::getMySelectedTeam();
    // The stage is checked before it indexes the table. Team 5 in the semi-final, stage 3, meets
    // team 0. Without a table or a valid stage the stored opponent stays.
    if (const Opponents* table = opponentsOf(mine); table && stage >= 0 && stage < 5)
        GameConstants::saveEnemySelectedTeam((*table)[static_cast<size_t>(stage)]);

    dressOpponent(GameConstants::getEnemySelectedTeam());

    // The tables as initialised never pair a team with itself, so this matters when no table entry
    // was applied and an older stored opponent equals the player's team.
    if (GameConstants::getEnemySelectedTeam() == mine) {
        int replacement = mine;
        switch (mine) {
        case 12: replacement = 0; break;
        case 0: replacement = 12; break;
        case 8: replacement = 12; break;
        case 5: replacement = 4; break;
        case 4: replacement = 0; break;
        case 2: replacement = 12; break;
        default: break;
        }
        GameConstants::saveEnemySelectedTeam(replacement);
    }
    showTeams();
}

void VsMenu::dressOpponent(int team) {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const std::string n = std::to_string(team);
    // The two textures differ by a leading zero: team 5 uses "kits/5" for the dress and "kits/05"
    // for the kit, team 12 "kits/12" and "kits/012".
    dress(mm->enemydress.get(), engine::Texture::named("kits/" + n));
    dress(mm->enemykit.get(), engine::Texture::named("kits/0" + n));
}

void VsMenu::showTeams() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // The icons are the game state's teams as they stand; the match points them at the stored
    // teams when it starts.
    auto put = [](engine::Image* flag, engine::Text* name, const Team* team) {
        if (!team) return;
        if (flag) flag->sprite = engine::Texture::named(team->icon);
        if (name) name->text = team->shortName;
    };
    put(my, myName, mm->MyTeam);
    put(em, emName, mm->EnemyTeam);
}

void VsMenu::btn_play() {
    int wins = 0;
    for (int stage = 0; stage < 3; ++stage) wins += GameConstants::getAsianStage(stage) == 1 ? 1 : 0;
    // Stages 0 to 2 may be played whatever the results. From stage 3 on two wins are needed:
    // results 1, 2, 1 pass, 1, 2, 2 do not.
    if (wins >= 2 || GameConstants::getAsianState() <= 2) {
        AnalyticsManager::Instance()->customEvent("TournamentA", {{"Stage", header ? header->text : std::string()}});
        // The mode is set before the scene loads, so it is in place when the load is requested.
        if (MenuManger* mm = MenuManger::instancee) mm->mode = MenuManger::GAMEMODE::TOURNAMENT;
        MatchSceneLoader::load(MenuManger::MenuState::VS);
        return;
    }
    // A knock-out stage without two group wins: the tournament starts over.
    GameConstants::saveSTageReset();
    GameConstants::saveAsianState(0);
    // No refresh follows, since it would hide this panel again; the header and marks keep showing
    // the old stage until the next one.
    if (fail) fail->SetActive(true);
}

// Stores nothing, so a refresh before the first result brings the rules back.
void VsMenu::closerules() {
    if (rules) rules->SetActive(false);
}
