#include "game/record/MatchReport.h"

#include "game/record/MatchRecordJson.h"

#include <fstream>
#include <stdexcept>

namespace MatchReport {

std::string toJson(const std::vector<MatchRecord>& matches) {
    nlohmann::json list = nlohmann::json::array();
    for (const MatchRecord& m : matches) list.push_back(MatchRecordJson::toJson(m));
    const MatchRecords::Totals t = MatchRecords::totals(matches);
    nlohmann::json best = nlohmann::json::object();
    for (const auto& [mode, score] : t.bestByMode) best[mode] = score;
    const nlohmann::json totals{{"matches", t.matches},
                                {"balls", t.balls},
                                {"runs", t.runs},
                                {"fours", t.fours},
                                {"sixes", t.sixes},
                                {"dots", t.dots},
                                {"strikeRate", t.strikeRate()},
                                {"bestByMode", best}};
    return nlohmann::json{{"matches", list}, {"totals", totals}}.dump(1);
}

void write(const std::filesystem::path& file, const std::vector<MatchRecord>& matches) {
    std::filesystem::path temp = file;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << toJson(matches) << "\n";
        if (!out.flush()) throw std::runtime_error("cannot write the report '" + temp.string() + "'");
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) throw std::runtime_error("cannot write the report '" + file.string() + "': " + ec.message());
}

} // namespace MatchReport
