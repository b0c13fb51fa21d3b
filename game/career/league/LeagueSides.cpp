#include "game/career/league/LeagueSides.h"

#include "engine/core/Log.h"
#include "game/core/MenuManger.h"
#include "game/core/Team.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {
using TeamList = std::vector<Team> MenuManger::*;

constexpr std::array<TeamList, 6> kLists = {&MenuManger::WorldCup, &MenuManger::Pakistan, &MenuManger::Indian,
                                            &MenuManger::Bangali,  &MenuManger::Aussie,   &MenuManger::Windies};

// A lent record, named by its list and place rather than its address: the game state can be
// rebuilt (a new menu) while a loan is open, and its lists with it.
struct Loan {
    TeamList list;
    std::size_t index;
    LeagueSides::Identity own;
};

std::vector<Loan>& loans() {
    static std::vector<Loan> open;
    return open;
}

bool sameRecord(const Loan& loan, TeamList list, std::size_t index) { return loan.list == list && loan.index == index; }
} // namespace

namespace LeagueSides {

void dress(MenuManger& mm, Team& record, const Identity& franchise) {
    for (TeamList list : kLists) {
        std::vector<Team>& teams = mm.*list;
        if (teams.empty() || &record < teams.data() || &record >= teams.data() + teams.size()) continue;
        const auto index = static_cast<std::size_t>(&record - teams.data());
        bool lent = false;
        for (const Loan& loan : loans()) lent = lent || sameRecord(loan, list, index);
        if (!lent) loans().push_back({list, index, {record.icon, record.name, record.shortName}});
        break;
    }
    // A record outside the lists has nothing to give back but is dressed all the same.
    record.icon = franchise.icon;
    record.name = franchise.name;
    record.shortName = franchise.shortName;
}

void giveBack(MenuManger& mm) {
    for (const Loan& loan : loans()) {
        std::vector<Team>& teams = mm.*(loan.list);
        if (loan.index >= teams.size()) {
            engine::Log::get("menu")->error("a league side lent team {} of a list that now holds {}", loan.index,
                                            teams.size());
            continue;
        }
        Team& record = teams[loan.index];
        record.icon = loan.own.icon;
        record.name = loan.own.name;
        record.shortName = loan.own.shortName;
    }
    loans().clear();
}

} // namespace LeagueSides
