/*
 * Fills the statistics texts from three sources: the running counters in GameConstants, the
 * wheel's prize counts and totals worked out from the match records. Nothing is cached, so each
 * refresh reads them all again. A text that is not set is skipped.
 */
#include "game/menu/StatsListiner.h"

#include "engine/ui/Text.h"
#include "game/bonus/WheelPrizes.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/record/MatchRecords.h"

#include <cstdio>
#include <string>

namespace {
// The kind of match as the menus call it.
std::string modeLabel(const std::string& mode) {
    // LEVELS_BAT and LEVLES share a label, so a player with both gets two lines that begin with
    // LEVELS.
    static const std::pair<const char*, const char*> labels[] = {
        {"OFF", "QUICK MATCH"}, {"BEAT", "BEAT YOUR BEST"}, {"LEVELS_BAT", "LEVELS"}, {"LEVLES", "LEVELS"},
        {"IPL", "LEAGUE"},      {"WORLDCUP", "WORLD CUP"},  {"NETPRACTICE", "NETS"},
    };
    for (const auto& [name, label] : labels)
        if (mode == name) return label;
    // A mode missing from the table appears under its own key.
    return mode;
}

// "QUICK MATCH 54", one kind of match a line; a dash before any innings.
std::string bestLines(const MatchRecords::Totals& t) {
    std::string lines;
    // The line break goes before each entry except the first, so the text never ends in an empty
    // line.
    for (const auto& [mode, score] : t.bestByMode)
        lines += (lines.empty() ? "" : "\n") + modeLabel(mode) + " " + std::to_string(score);
    return lines.empty() ? "-" : lines;
}
} // namespace

void StatsListiner::Awake() {
    exposeMessage("reset", [this] { reset(); });
    exposeMessage("back", [this] { back(); });
}

void StatsListiner::refresh() {
    auto put = [](engine::Text* t, int value) {
        if (t) t->text = std::to_string(value);
    };
    put(win, GameConstants::getMatchWin());
    put(lose, GameConstants::getMatchLose());
    put(six, GameConstants::getSix());
    put(four, GameConstants::getFour());
    put(keys, WheelPrizes::count("Keys"));
    put(planes, WheelPrizes::count("Plane"));
    put(hoverBoards, WheelPrizes::count("HoverBoard"));

    const MatchRecords::Totals t = MatchRecords::totals(MatchRecords::all());
    if (strikeRate) {
        char buf[32];
        // One decimal is kept: 133.33 is shown as 133.3.
        std::snprintf(buf, sizeof buf, "%.1f", t.strikeRate());
        strikeRate->text = buf;
    }
    put(boundaries, t.fours + t.sixes);
    put(dots, t.dots);
    if (best) best->text = bestLines(t);
}

// Counters and match records are separate stores, so both are cleared before the redraw; the
// wheel's prize counts are not cleared here.
void StatsListiner::reset() {
    GameConstants::resetStats();
    MatchRecords::clear();
    refresh();
}

void StatsListiner::back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::MAINMENU);
}
