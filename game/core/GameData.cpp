#include "game/core/GameData.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <utility>

namespace {

using nlohmann::json;

// A value inside one data file together with its path, so that every complaint can say where it is.
class Node {
public:
    Node(const std::string& file, std::string path, const json& value)
        : file_(file), path_(std::move(path)), value_(value) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw GameDataError(file_ + ": " + (path_.empty() ? "" : path_ + ": ") + what);
    }

    Node operator[](const char* key) const {
        if (!value_.is_object()) fail("expected an object");
        const std::string path = path_.empty() ? key : path_ + "." + key;
        const auto it = value_.find(key);
        if (it == value_.end()) Node(file_, path, value_).fail("missing");
        return Node(file_, path, *it);
    }

    Node operator[](std::size_t i) const { return Node(file_, path_ + "[" + std::to_string(i) + "]", value_.at(i)); }

    // Length of an array of at least (or, exact, of exactly) `count` entries.
    std::size_t arraySize(const char* what, std::size_t count, bool exact = false) const {
        if (!value_.is_array()) fail("expected an array");
        const std::size_t n = value_.size();
        if (n < count || (exact && n != count))
            fail("expected " + std::string(exact ? "" : "at least ") + std::to_string(count) + " " + what + ", found " +
                 std::to_string(n));
        return n;
    }

    template <std::size_t N>
    std::array<std::string, N> strings(const char* what) const {
        arraySize(what, N, true);
        std::array<std::string, N> out;
        for (std::size_t i = 0; i < N; ++i) out[i] = (*this)[i].str();
        return out;
    }

    std::string str() const {
        if (!value_.is_string()) fail("expected a string");
        auto s = value_.get<std::string>();
        if (s.empty()) fail("must not be empty");
        return s;
    }

    int integer() const {
        if (!value_.is_number_integer()) fail("expected an integer");
        constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        if (value_.is_number_unsigned() ? value_.get<std::uint64_t>() > std::uint64_t{hi}
                                        : value_.get<std::int64_t>() < lo || value_.get<std::int64_t>() > hi)
            fail("integer out of range");
        return value_.get<int>();
    }

    int integer(int lo, int hi) const {
        const int v = integer();
        if (v < lo || v > hi)
            fail(std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
        return v;
    }

    int atLeast(int lo) const {
        const int v = integer();
        if (v < lo) fail(std::to_string(v) + " is below " + std::to_string(lo));
        return v;
    }

private:
    const std::string& file_;
    std::string path_;
    const json& value_;
};

json readFile(const std::filesystem::path& dataDir, const std::string& file) {
    const auto path = dataDir / file;
    std::ifstream in(path);
    if (!in) throw GameDataError(file + ": cannot open " + path.string());
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        throw GameDataError(file + ": malformed JSON: " + e.what());
    } catch (const json::out_of_range& e) { // a number too large for a double
        throw GameDataError(file + ": malformed JSON: " + e.what());
    }
}

template <typename T>
T readTeam(const Node& n) {
    T team;
    team.icon = n["icon"].str();
    team.name = n["name"].str();
    team.shortName = n["shortName"].str();
    const Node kits = n["kits"];
    const std::size_t count = kits.arraySize("kit", 1);
    for (std::size_t i = 0; i < count; ++i) team.kits.push_back(KIT{kits[i]["kit"].str(), kits[i]["dress"].str()});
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
    const std::string t = type.str();
    if (t == "BAT")
        l.type = Levels::LEVELTYPE::BAT;
    else if (t == "BALL")
        l.type = Levels::LEVELTYPE::BALL;
    else
        type.fail("expected \"BAT\" or \"BALL\"");

    const int code1 = n["team1"].integer();
    const int code2 = n["team2"].integer();
    l.team1 = static_cast<Levels::WORLDCUPTEAM>(code1);
    l.team2 = static_cast<Levels::WORLDCUPTEAM>(code2);
    l.Team1number = readTeamNumber(n, "Team1number", code1, teamCount);
    l.Team2number = readTeamNumber(n, "Team2number", code2, teamCount);
    if (l.Team1number == l.Team2number) n["Team2number"].fail("a team cannot play itself");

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

} // namespace

GameData GameData::load(const std::filesystem::path& dataDir) {
    GameData data;

    {
        const std::string file = "teams.json";
        const json doc = readFile(dataDir, file);
        const Node root(file, "", doc);
        data.WorldCup = readTeamList<Team>(root, "WorldCup");
        data.Pakistan = readTeamList<Team>(root, "Pakistan");
        data.Indian = readTeamList<Team>(root, "Indian");
        data.Bangali = readTeamList<Team>(root, "Bangali");
        data.Aussie = readTeamList<Team>(root, "Aussie");
        data.Windies = readTeamList<Team>(root, "Windies");
        data.tempList = readTeamList<TempTeam>(root, "tempList");
    }

    {
        // Levels are played from whichever list is current (the Pakistan list never is) and shown
        // from tempList, so their team numbers must fit the shortest of those.
        const int teamCount =
            static_cast<int>(std::min({data.WorldCup.size(), data.Indian.size(), data.Bangali.size(),
                                       data.Aussie.size(), data.Windies.size(), data.tempList.size()}));
        const std::string file = "levels.json";
        const json doc = readFile(dataDir, file);
        const Node root(file, "", doc);
        data.allLevels = readLevelTable(root, "allLevels", 1, teamCount);
        data.levelMapMode = readLevelTable(root, "levelMapMode", 1, teamCount);
        data.worldcupLevels = readLevelTable(root, "worldcupLevels", minWorldcupLevels, teamCount);
    }

    {
        const std::string file = "names.json";
        const json doc = readFile(dataDir, file);
        const Node root(file, "", doc);
        const Node pools = root["Names"];
        pools.arraySize("name pools", data.Names.size(), true);
        for (std::size_t k = 0; k < data.Names.size(); ++k) data.Names[k] = pools[k].strings<8>("names");
        data.myTeamPlayerNames = root["myTeamPlayerNames"].strings<12>("names");
        data.myEnemyPlayerNames = root["myEnemyPlayerNames"].strings<12>("names");
    }

    engine::Log::get("core")->info("game data: {} world-cup teams, {} challenges, {} map levels, {} world-cup matches",
                                   data.WorldCup.size(), data.allLevels.size(), data.levelMapMode.size(),
                                   data.worldcupLevels.size());
    return data;
}
