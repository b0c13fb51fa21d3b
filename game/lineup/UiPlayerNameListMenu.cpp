/*
 * Keeps two line-ups on screen and in the data folder: the player's, which can be edited, and the
 * opponent's, which is shown as loaded. refresh turns the team names of the game state into
 * line-ups and loads both, with the shipped documents as fallback. An edit goes the long way
 * round: UpdateMyName writes it to the team's file and loadPlayer reads the file back into the
 * fields. startMatchButton copies both lists to MenuManger, so refresh has to run before it for
 * them to hold real names.
 */
#include "game/lineup/UiPlayerNameListMenu.h"

#include "engine/core/Application.h"
#include "engine/core/AssetFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/MenuManger.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/presentation/ScoreBoardMenu.h"

#include <algorithm>
#include <cctype>

using engine::GameObject;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
auto& log() {
    static auto logger = engine::Log::get("lineup");
    return logger;
}
} // namespace

const char* UiPlayerNameListMenu::name(selectedTeam t) {
    // The order must follow selectedTeam, since the enum value is the index. The strings also name
    // files: Newzealand is read from lineups/Newzealand.xml, so a changed spelling cuts the team
    // off from its saved names.
    static const char* names[] = {"Pakistan",  "India",      "Srilanka", "Bangladesh",  "Afghanistan",
                                  "Australia", "Newzealand", "England",  "SouthAfrica", "WestIndies"};
    const auto i = static_cast<size_t>(t);
    return i < std::size(names) ? names[i] : "?";
}

std::optional<UiPlayerNameListMenu::selectedTeam> UiPlayerNameListMenu::lineupOf(const std::string& teamName) {
    using T = selectedTeam;
    struct Row {
        const char* name;
        T team;
    };
    // "Afganistan" and "Windies" are how the line-up list has always spelt them; the team lists
    // write "Afghanistan" and "West Indies", which name the same line-ups.
    static const Row rows[] = {{"Pakistan", T::Pakistan},      {"India", T::India},
                               {"Sri Lanka", T::Srilanka},     {"Bangladesh", T::Bangladesh},
                               {"Afganistan", T::Afghanistan}, {"Afghanistan", T::Afghanistan},
                               {"Australia", T::Australia},    {"New Zealand", T::Newzealand},
                               {"England", T::England},        {"South Africa", T::SouthAfrica},
                               {"Windies", T::WestIndies},     {"West Indies", T::WestIndies}};
    for (const Row& r : rows)
        if (teamName == r.name) return r.team;
    // The match is exact, case included; without one refresh keeps the team it had.
    return std::nullopt;
}

LineupFile::Names UiPlayerNameListMenu::filled(const char* s) {
    LineupFile::Names n;
    n.fill(s);
    return n;
}

LineupFile::Names UiPlayerNameListMenu::builtIn(selectedTeam t, std::string& text) {
    const std::string asset = std::string("lineups/") + name(t) + ".xml";
    std::string why;
    try {
        // text keeps the raw document even when parse rejects it, but stays as it was when the
        // read throws. Either way why holds the reason for the log line.
        text = engine::AssetFile::read(engine::AssetFile::path(asset));
        if (auto names = LineupFile::parse(text, why)) return *names;
    } catch (const engine::AssetFileError& e) {
        why = e.what();
    }
    // A shipped file is checked by the tests; should one still be broken, the side plays on.
    log()->error("{}: {}; the side plays as \"Name\"", asset, why);
    return filled("Name");
}

void UiPlayerNameListMenu::Awake() {
    exposeMessage("startMatchButton", [this] { startMatchButton(); });
    exposeMessage("backButtonClicked", [this] { backButtonClicked(); });
    for (engine::InputField* field : playerNameLabels) {
        if (!field) continue;
        GameObject* obj = &field->gameObject();
        // The callback passes the text alone, so the field's object is captured too; its name
        // tells UpdateMyName the batting position.
        field->onEndEdit.push_back([this, obj](const std::string&) { UpdateMyName(*obj); });
    }
}

void UiPlayerNameListMenu::refresh() {
    if (const MenuManger* mm = MenuManger::instancee) {
        if (mm->MyTeam)
            if (auto t = lineupOf(mm->MyTeam->name)) team = *t;
        if (mm->EnemyTeam)
            if (auto t = lineupOf(mm->EnemyTeam->name)) opponentTeam = *t;
    }
    teamName = name(team);
    if (myTeamName) {
        // teamName is also the file name, so a copy is put in capitals. toupper is undefined for
        // negative characters, hence the unsigned char below.
        std::string upper = teamName;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        myTeamName->text = upper;
    }
    oppTeamName = name(opponentTeam);

    const auto folder = engine::Application::persistentDataPath;
    // loadPlayer uses team and teamName, so both must be set by now.
    loadPlayer();
    // builtIn is evaluated before load is entered, so the shipped document is read each time and
    // xmlContentOpponent holds that one, not the saved file.
    opponentPlayerNames = LineupFile::load(folder, oppTeamName, builtIn(opponentTeam, xmlContentOpponent));
    for (size_t p = 0; p < opponentNamesOnField.size() && p < LineupFile::kPositions; ++p)
        if (opponentNamesOnField[p]) opponentNamesOnField[p]->text = opponentPlayerNames[p];
}

void UiPlayerNameListMenu::loadPlayer() {
    const auto names =
        LineupFile::load(engine::Application::persistentDataPath, teamName, builtIn(team, xmlContentPlayer));
    for (size_t p = 0; p < LineupFile::kPositions; ++p) {
        engine::InputField* field = p < playerNameLabels.size() ? playerNameLabels[p] : nullptr;
        if (field) field->setText(names[p]);
        // Read back from the field, so the list handed to the match is the text as the field took
        // it; a position without a field keeps the name from the file.
        playerNames[p] = field ? field->text() : names[p];
    }
    for (size_t p = 0; p < playerNamesOnField.size() && p < LineupFile::kPositions; ++p)
        if (playerNamesOnField[p]) playerNamesOnField[p]->text = playerNames[p];
}

void UiPlayerNameListMenu::UpdateMyName(GameObject& buttonNo) {
    const auto* field = buttonNo.GetComponent<engine::InputField>();
    playerName = field && !field->text().empty() ? field->text() : "Name";
    const auto position = LineupFile::positionOf(buttonNo.name);
    if (!position) {
        log()->error("name field '{}' is no batting position (a to k)", buttonNo.path());
        return;
    }
    // The reload that follows shows what the file holds, so a rename that could not be written
    // does not linger on the screen.
    LineupFile::rename(engine::Application::persistentDataPath, teamName, *position, playerName);
    loadPlayer();
}

void UiPlayerNameListMenu::startMatchButton() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // std::copy checks no bounds, so both lists in MenuManger need room for eleven names.
    std::copy(playerNames.begin(), playerNames.end(), mm->myTeamPlayerNames.begin());
    std::copy(opponentPlayerNames.begin(), opponentPlayerNames.end(), mm->myEnemyPlayerNames.begin());
    if (auto* board = mm->ScoreBoardPanel ? mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>() : nullptr) {
        if (mm->mode == GM::BEAT || mm->mode == GM::LEVELS_BAT || mm->mode == GM::NETPRACTICE)
            board->refreshAllEntry();
        else
            board->refreshAllEntryE();
    }
    // A level match (the World Cup's too) shows the points table, which leads to the anthem.
    if (mm->mode == GM::OFF) {
        mm->changeState(MS::MAINMENU);
    } else if (mm->mode != GM::BEAT) {
        mm->changeState(MS::WORLDCUPCHART);
    } else {
        AnalyticsManager::Instance()->customEvent("Game Mode", {{"Mode", "Beat Your Best"}});
        MatchSceneLoader::load(MS::PLAYERLINEUP);
    }
}

void UiPlayerNameListMenu::backButtonClicked() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::KITSELECTION);
}

// LineupPanel::wire puts each shirt in allImages as well, so this repaints the shirts too; a
// different shirt from setshirts has to be set afterwards.
void UiPlayerNameListMenu::ChangeKit(const std::shared_ptr<engine::Texture>& sprite) {
    for (engine::Image* img : allImages)
        if (img) img->sprite = sprite;
}

void UiPlayerNameListMenu::setshirts(const std::shared_ptr<engine::Texture>& target) {
    for (engine::Image* img : shirts)
        if (img) img->sprite = target;
}

void UiPlayerNameListMenu::setPlayerConfiguration(int pos) {
    // Settings 1 to 3 move the transforms in pos0 themselves, paired by index up to the shorter
    // list; any other number moves nothing.
    const std::vector<engine::Transform*>* to = pos == 1 ? &pos1 : pos == 2 ? &pos2 : pos == 3 ? &pos3 : nullptr;
    if (!to) return;
    for (size_t i = 0; i < pos0.size() && i < to->size(); ++i)
        if (pos0[i] && (*to)[i]) pos0[i]->setPosition((*to)[i]->position());
}
