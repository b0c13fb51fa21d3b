#pragma once
#include "engine/core/JsonFile.h"
#include "game/core/Levels.h"
#include "game/core/Team.h"
#include "game/core/TempTeam.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A data file that is missing or does not hold what the game needs. The message names the file
// and the field path, e.g. "teams.json: WorldCup[3].shortName: expected a string".
using GameDataError = engine::JsonError;

// The authored tables of the menu scene: team lists, level tables and player names, read from
// teams.json, leagues.json, levels.json and names.json.
struct GameData {
    // Stored team numbers index the lists directly, and the screens store numbers up to 12.
    static constexpr std::size_t minTeams = 13;
    static constexpr std::size_t minWorldcupLevels = 13; // match 0 (never played) to 12 (the cup)

    std::vector<Team> WorldCup, Pakistan, Indian, Bangali, Aussie, Windies;
    std::vector<TempTeam> tempList;
    // The team lists a league can play, by the names teams.json gives them.
    static constexpr const char* leagueListNames[] = {"WorldCup", "Pakistan", "Indian", "Bangali", "Aussie", "Windies"};
    std::map<int, std::string> leagueLists; // league number -> the list it plays (leagues.json)
    std::string otherLeagueList = "WorldCup"; // the list of any number not in leagueLists

    std::vector<Levels> allLevels; // challenges; entry 0 is never played
    std::vector<Levels> levelMapMode; // level map; entry 0 is never played
    std::vector<Levels> worldcupLevels; // World Cup matches 0 to 12

    std::array<std::array<std::string, 8>, 11> Names; // one pool per batting position
    std::array<std::string, 12> myTeamPlayerNames;
    std::array<std::string, 12> myEnemyPlayerNames;

    // Reads and checks every file in dataDir (the folder holding the JSON files). Throws GameDataError.
    static GameData load(const std::filesystem::path& dataDir);
};
