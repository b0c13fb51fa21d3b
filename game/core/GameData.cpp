/*
 * Builds the game's static data from four JSON files, checking values as they are read and
 * reporting a bad one through the node that holds it. The order in load matters: teams come first,
 * leagues then name which team lists can be played, and levels are checked against the shortest of
 * those lists. Player names depend on none of these. The small readers each turn one node into one
 * value, and rely on fail not returning.
 */
#include "game/core/GameData.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using Node = engine::JsonNode;

// N comes from the type being filled, 8 for a name pool and 12 for a player list, and the size is
// checked before the loop indexes that many entries.
template <std::size_t N>
std::array<std::string, N> strings(const Node& list, const char* what) {
    list.arraySize(what, N, true);
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = list[i].nonEmptyString();
    return out;
}

// Serves both Team and TempTeam, so the two types must keep the same icon, name, shortName and
// kits members.
template <typename T>
T readTeam(const Node& n) {
    T team;
    team.icon = n["icon"].nonEmptyString();
    team.name = n["name"].nonEmptyString();
    team.shortName = n["shortName"].nonEmptyString();
    const Node kits = n["kits"];
    const std::size_t count = kits.arraySize("kit", 1);
    for (std::size_t i = 0; i < count; ++i)
        team.kits.push_back(KIT{kits[i]["kit"].nonEmptyString(), kits[i]["dress"].nonEmptyString()});
    return team;
}

template <typename T>
std::vector<T> readTeamList(const Node& root, const char* key) {
    const Node list = root[key];
    const std::size_t count = list.arraySize("teams (team numbers 0 to 12)", GameData::minTeams);
    std::vector<T> teams;
    teams.reserve(count);
    for (std::size_t i = 0; i < count; ++i) teams.push_back(readTeam<T>(list[i]));
    return teams;
}

// A team number must index every list a level can be played from; a code of 0..9 names the team
// the game derives from it (code + 1), so the two must agree.
int readTeamNumber(const Node& level, const char* numberKey, int code, int teamCount) {
    // A code outside 0 to 9 has no derived team, so only the range check applies to its number.
    // Code 3 demands team number 4, and team 0 can never go with a code from 0 to 9.
    const Node n = level[numberKey];
    const int number = n.integer();
    if (number < 0 || number >= teamCount)
        n.fail(std::to_string(number) + " is not a team number (0 to " + std::to_string(teamCount - 1) + ")");
    if (code >= 0 && code <= 9 && number != code + 1)
        n.fail(std::to_string(number) + " does not match team code " + std::to_string(code) + " (team number " +
               std::to_string(code + 1) + ")");
    return number;
}

Levels readLevel(const Node& n, int teamCount) {
    Levels l;
    const Node type = n["type"];
    const std::string t = type.nonEmptyString();
    if (t == "BAT")
        l.type = Levels::LEVELTYPE::BAT;
    else if (t == "BALL")
        l.type = Levels::LEVELTYPE::BALL;
    else
        type.fail("expected \"BAT\" or \"BALL\"");

    // The codes are kept as plain integers as well, because readTeamNumber compares them with the
    // team numbers.
    const int code1 = n["team1"].integer();
    const int code2 = n["team2"].integer();
    l.team1 = static_cast<Levels::WORLDCUPTEAM>(code1);
    l.team2 = static_cast<Levels::WORLDCUPTEAM>(code2);
    l.Team1number = readTeamNumber(n, "Team1number", code1, teamCount);
    l.Team2number = readTeamNumber(n, "Team2number", code2, teamCount);
    if (l.Team1number == l.Team2number) n["Team2number"].fail("a team cannot play itself");

    // maxOver is read first because it bounds oldovers: with 5 overs, oldovers may be 0 to 4, so
    // at least one over is left to play. The limit of 9 on wicketno likewise leaves a wicket in
    // hand.
    l.maxOver = n["maxOver"].atLeast(1);
    l.oldovers = n["oldovers"].integer(0, l.maxOver - 1);
    l.wicketno = n["wicketno"].integer(0, 9);
    l.old_score = n["old_score"].atLeast(0);
    const Node target = n["targetScore"];
    l.targetScore = target.integer();
    if (l.targetScore <= l.old_score)
        target.fail(std::to_string(l.targetScore) + " is not above old_score " + std::to_string(l.old_score));
    // Even a six off every ball left must be able to reach the target.
    const std::int64_t balls = (std::int64_t{l.maxOver} - l.oldovers) * 6;
    // 64-bit arithmetic keeps large over counts from overflowing. With maxOver 5 and oldovers 3,
    // 12 balls remain and allow 72 runs, so from an old_score of 40 a target of 112 passes and 113
    // fails.
    const std::int64_t needed = std::int64_t{l.targetScore} - l.old_score;
    if (needed > balls * 6)
        target.fail(std::to_string(needed) + " runs off " + std::to_string(balls) + " balls cannot be scored");
    return l;
}

std::vector<Levels> readLevelTable(const Node& root, const char* key, std::size_t min, int teamCount) {
    const Node table = root[key];
    const std::size_t count = table.arraySize("levels", min);
    std::vector<Levels> levels;
    levels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) levels.push_back(readLevel(table[i], teamCount));
    return levels;
}

// A list a league can play, by name.
std::string readLeagueList(const Node& n) {
    const std::string name = n.nonEmptyString();
    for (const char* known : GameData::leagueListNames)
        if (name == known) return name;
    n.fail("\"" + name + "\" is not a team list of teams.json (WorldCup, Pakistan, Indian, Bangali, Aussie, Windies)");
}

// The array must stay in the order of leagueListNames, since a name's position there selects the
// list here. Names from readLeagueList have already been matched against those names, so the
// WorldCup return is only a fallback.
const std::vector<Team>& listNamed(const GameData& data, const std::string& name) {
    const std::vector<Team>* lists[] = {&data.WorldCup, &data.Pakistan, &data.Indian,
                                        &data.Bangali,  &data.Aussie,   &data.Windies};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        if (name == GameData::leagueListNames[i]) return *lists[i];
    return data.WorldCup;
}

} // namespace

GameData GameData::load(const std::filesystem::path& dataDir) {
    GameData data;

    {
        const engine::JsonFile doc = engine::JsonFile::load(dataDir / "teams.json");
        const Node root = doc.root();
        data.WorldCup = readTeamList<Team>(root, "WorldCup");
        data.Pakistan = readTeamList<Team>(root, "Pakistan");
        data.Indian = readTeamList<Team>(root, "Indian");
        data.Bangali = readTeamList<Team>(root, "Bangali");
        data.Aussie = readTeamList<Team>(root, "Aussie");
        data.Windies = readTeamList<Team>(root, "Windies");
        data.tempList = readTeamList<TempTeam>(root, "tempList");
    }

    {
        const engine::JsonFile doc = engine::JsonFile::load(dataDir / "leagues.json");
        const Node root = doc.root();
        root.allowOnly({"notes", "leagues", "otherwise"});
        const Node leagues = root["leagues"];
        if (!leagues.json().is_object() || leagues.json().empty()) leagues.fail("expected an object of leagues");
        for (const auto& item : leagues.json().items()) {
            const Node entry = leagues[item.key().c_str()];
            // used stays 0 when stoi throws, so a key like "abc" fails the length test below.
            // "12x" fails too, with 2 characters used out of 3, and "-1" is caught by the sign
            // test. An empty key leaves number at -1 and is refused as well.
            std::size_t used = 0;
            int number = -1;
            try {
                number = std::stoi(item.key(), &used);
            } catch (const std::exception&) {}
            if (used != item.key().size() || number < 0) entry.fail("a league number must be a whole number from 0");
            data.leagueLists[number] = readLeagueList(entry);
        }
        data.otherLeagueList = readLeagueList(root["otherwise"]);
    }

    {
        // Levels are played from whichever list a league plays and shown from tempList, so their
        // team numbers must fit the shortest of those.
        std::size_t shortest = std::min(data.tempList.size(), listNamed(data, data.otherLeagueList).size());
        // Only lists that some league names count here. If those hold 16 and 14 teams and tempList
        // holds 13, levels may use team numbers 0 to 12.
        for (const auto& [number, list] : data.leagueLists) shortest = std::min(shortest, listNamed(data, list).size());
        const int teamCount = static_cast<int>(shortest);
        const engine::JsonFile doc = engine::JsonFile::load(dataDir / "levels.json");
        const Node root = doc.root();
        data.allLevels = readLevelTable(root, "allLevels", 1, teamCount);
        data.levelMapMode = readLevelTable(root, "levelMapMode", 1, teamCount);
        data.worldcupLevels = readLevelTable(root, "worldcupLevels", minWorldcupLevels, teamCount);
    }

    {
        const engine::JsonFile doc = engine::JsonFile::load(dataDir / "names.json");
        const Node root = doc.root();
        const Node pools = root["Names"];
        pools.arraySize("name pools", data.Names.size(), true);
        // The pool count is checked against the fixed size of Names before this loop indexes the
        // pools.
        for (std::size_t k = 0; k < data.Names.size(); ++k) data.Names[k] = strings<8>(pools[k], "names");
        data.myTeamPlayerNames = strings<12>(root["myTeamPlayerNames"], "names");
        data.myEnemyPlayerNames = strings<12>(root["myEnemyPlayerNames"], "names");
    }

    engine::Log::get("core")->info("game data: {} world-cup teams, {} challenges, {} map levels, {} world-cup matches",
                                   data.WorldCup.size(), data.allLevels.size(), data.levelMapMode.size(),
                                   data.worldcupLevels.size());
    return data;
}
