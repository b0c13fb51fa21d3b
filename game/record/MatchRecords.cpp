#include "game/record/MatchRecords.h"

#include "engine/core/Log.h"
#include "engine/prefs/RecordBook.h"
#include "game/record/MatchRecordJson.h"

#include <algorithm>

void MatchRecords::add(const MatchRecord& match) {
    engine::RecordBook::append(kind, MatchRecordJson::toJson(match).dump());
}

std::vector<MatchRecord> MatchRecords::all() {
    std::vector<MatchRecord> out;
    const std::vector<std::string> rows = engine::RecordBook::rows(kind);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string why;
        const nlohmann::json j = nlohmann::json::parse(rows[i], nullptr, false);
        if (j.is_discarded())
            why = "not JSON";
        else if (std::optional<MatchRecord> m = MatchRecordJson::fromJson(j, why))
            out.push_back(std::move(*m));
        if (!why.empty()) engine::Log::get("records")->warn("match record {} left out: {}", i, why);
    }
    return out;
}

void MatchRecords::clear() { engine::RecordBook::clear(); }

MatchRecords::Totals MatchRecords::totals(const std::vector<MatchRecord>& matches) {
    Totals t;
    for (const MatchRecord& m : matches) {
        if (!m.batting) continue;
        ++t.matches;
        int& best = t.bestByMode.try_emplace(m.mode, m.score).first->second;
        best = std::max(best, m.score);
        for (const BallRecord& b : m.balls) {
            if (b.wide) continue;
            // A no-ball is faced, but its own run is an extra, not the batsman's.
            const int runs = b.batRuns();
            ++t.balls;
            t.runs += runs;
            t.fours += runs == 4;
            t.sixes += runs == 6;
            t.dots += runs == 0;
        }
    }
    return t;
}
