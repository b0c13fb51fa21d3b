// Prints how bot-played matches scored, one column per report, beside real men's T20 figures.
//   calibration LABEL=REPORT.json [LABEL=REPORT.json ...]
// Each report is what `cricket --report` wrote for a run of bot matches; bench/calibration.sh
// plays them at three skills in both rule sets and calls this.
#include "game/record/MatchRecordJson.h"
#include "game/rules/ScoringFigures.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// One printed column: the label given before the '=' and the figures worked out from that report's
// matches. Columns keep the order of the command line.
struct Column {
    std::string label;
    ScoringFigures figures;
};

// Appends the matches of one report to out. False means the file as a whole is unusable: it does
// not open, does not parse or has no list. A single match that cannot be read is only reported and
// left out, so a true result can still come with few matches or none.
bool readReport(const std::string& path, std::vector<MatchRecord>& out) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "calibration: cannot open the report '" << path << "'\n";
        return false;
    }
    nlohmann::json doc;
    try {
        in >> doc;
    } catch (const std::exception& e) {
        std::cerr << "calibration: the report '" << path << "' is not JSON: " << e.what() << "\n";
        return false;
    }
    // The contains test must come first: it is false for a document that is not an object, so a
    // bare top-level array is turned away here before doc["matches"] would throw on it.
    if (!doc.contains("matches") || !doc["matches"].is_array()) {
        std::cerr << "calibration: the report '" << path << "' has no \"matches\" list\n";
        return false;
    }
    for (const nlohmann::json& m : doc["matches"]) {
        std::string why;
        if (auto record = MatchRecordJson::fromJson(m, why))
            out.push_back(*record);
        else
            std::cerr << "calibration: a match in '" << path << "' is skipped: " << why << "\n";
    }
    return true;
}

struct Row {
    const char* name;
    const char* real; // the range real men's T20 plays in
    std::function<double(const ScoringFigures&)> value;
};

} // namespace

// Returns 2 for bad usage or an unusable report. Every report is read before the first line is
// printed, so a failure leaves no half-written table.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: calibration LABEL=REPORT.json [LABEL=REPORT.json ...]\n";
        return 2;
    }
    std::vector<Column> columns;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the first '=' splits, so "hard=runs=3.json" gives the label "hard" and the path
        // "runs=3.json".
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            std::cerr << "calibration: '" << arg << "' is not LABEL=REPORT.json\n";
            return 2;
        }
        std::vector<MatchRecord> matches;
        if (!readReport(arg.substr(eq + 1), matches)) return 2;
        columns.push_back({arg.substr(0, eq), ScoringFigures::of(matches)});
    }

    // Counts and rates both pass through a double, so one format prints them all and 12 matches
    // show as 12.00. The wicket shares give 0 when no wicket fell instead of dividing by zero; 7
    // caught out of 12 wickets gives 58.33.
    const std::vector<Row> rows{
        {"matches", "", [](const ScoringFigures& f) { return f.matches; }},
        {"legal balls", "", [](const ScoringFigures& f) { return f.balls; }},
        {"runs an over", "7.0-9.6", [](const ScoringFigures& f) { return f.runsPerOver(); }},
        {"dot balls %", "35-43", [](const ScoringFigures& f) { return f.share(f.dots); }},
        {"singles %", "", [](const ScoringFigures& f) { return f.share(f.singles); }},
        {"twos %", "", [](const ScoringFigures& f) { return f.share(f.twos); }},
        {"threes %", "", [](const ScoringFigures& f) { return f.share(f.threes); }},
        {"fours %", "9-13", [](const ScoringFigures& f) { return f.share(f.fours); }},
        {"sixes %", "3.5-7.7", [](const ScoringFigures& f) { return f.share(f.sixes); }},
        {"balls a wicket", "16-19", [](const ScoringFigures& f) { return f.ballsPerWicket(); }},
        {"wides an over", "about 0.2", [](const ScoringFigures& f) { return f.widesPerOver(); }},
        {"no-balls an over", "0.1-0.3", [](const ScoringFigures& f) { return f.noBallsPerOver(); }},
        {"free hits", "", [](const ScoringFigures& f) { return f.freeHits; }},
        {"caught % of wickets", "most",
         [](const ScoringFigures& f) { return f.wickets ? 100.0 * f.caught / f.wickets : 0.0; }},
        {"bowled % of wickets", "",
         [](const ScoringFigures& f) { return f.wickets ? 100.0 * f.bowled / f.wickets : 0.0; }},
        {"win rate %", "40-65 (goal)", [](const ScoringFigures& f) { return f.winRate(); }},
    };
    // The widths here must match those of the rows below: 22 for the name, then a space and 13 for
    // each column.
    std::printf("%-22s", "");
    for (const Column& c : columns) std::printf(" %13s", c.label.c_str());
    std::printf("   %s\n", "real T20");
    for (const Row& r : rows) {
        std::printf("%-22s", r.name);
        for (const Column& c : columns) std::printf(" %13.2f", r.value(c.figures));
        std::printf("   %s\n", r.real);
    }
    return 0;
}
