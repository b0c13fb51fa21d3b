#include "game/record/MatchRecordJson.h"

#include <cstdint>

namespace MatchRecordJson {

namespace {
using nlohmann::json;

struct Bad {
    std::string why;
};

const json& field(const json& j, const char* name, json::value_t kind) {
    if (!j.is_object() || !j.contains(name)) throw Bad{std::string("no '") + name + "'"};
    const json& v = j[name];
    const bool number = kind == json::value_t::number_float;
    if (number ? !v.is_number() : v.type() != kind && !(kind == json::value_t::number_integer && v.is_number_integer()))
        throw Bad{std::string("'") + name + "' is of the wrong kind"};
    return v;
}

int integer(const json& j, const char* name) {
    const json& v = field(j, name, json::value_t::number_integer);
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= INT32_MAX
                                             : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    if (!fits) throw Bad{std::string("'") + name + "' is out of range"};
    return v.get<int>();
}
float real(const json& j, const char* name) { return field(j, name, json::value_t::number_float).get<float>(); }
bool flag(const json& j, const char* name) { return field(j, name, json::value_t::boolean).get<bool>(); }
std::string text(const json& j, const char* name) { return field(j, name, json::value_t::string).get<std::string>(); }

json ballJson(const BallRecord& b) {
    json j{{"over", b.over},     {"ball", b.ball},      {"delivery", b.delivery}, {"stroke", b.stroke},
           {"hit", b.hit},       {"class", b.hitClass}, {"outcome", b.outcome},   {"runs", b.runs},
           {"wicket", b.wicket}, {"wide", b.wide}};
    // Written only when set, so a match under the game's own rules reads as it always has.
    if (b.noBall) j["noBall"] = true;
    if (b.freeHit) j["freeHit"] = true;
    j["timing"] = b.timing ? json(*b.timing) : json();
    j["shot"] = b.shot ? json{{"x", b.shot->x}, {"y", b.shot->y}, {"z", b.shot->z}} : json();
    j["landing"] = b.landing ? json{{"x", b.landing->x}, {"z", b.landing->z}} : json();
    return j;
}

BallRecord ballOf(const json& j) {
    BallRecord b;
    b.over = integer(j, "over");
    b.ball = integer(j, "ball");
    b.delivery = text(j, "delivery");
    b.stroke = text(j, "stroke");
    b.hit = flag(j, "hit");
    b.hitClass = text(j, "class");
    b.outcome = integer(j, "outcome");
    b.runs = integer(j, "runs");
    b.wicket = flag(j, "wicket");
    b.wide = flag(j, "wide");
    b.noBall = j.contains("noBall") && flag(j, "noBall");
    b.freeHit = j.contains("freeHit") && flag(j, "freeHit");
    if (j.contains("timing") && !j["timing"].is_null()) b.timing = real(j, "timing");
    if (j.contains("shot") && !j["shot"].is_null()) {
        const json& s = j["shot"];
        b.shot = BallRecord::Velocity{real(s, "x"), real(s, "y"), real(s, "z")};
    }
    if (j.contains("landing") && !j["landing"].is_null()) {
        const json& l = j["landing"];
        b.landing = BallRecord::Point{real(l, "x"), real(l, "z")};
    }
    return b;
}
} // namespace

json toJson(const MatchRecord& m) {
    json balls = json::array();
    for (const BallRecord& b : m.balls) balls.push_back(ballJson(b));
    return json{{"mode", m.mode},     {"batting", m.batting}, {"overs", m.overs},     {"target", m.target},
                {"result", m.result}, {"score", m.score},     {"wickets", m.wickets}, {"balls", balls}};
}

std::optional<MatchRecord> fromJson(const json& j, std::string& why) {
    try {
        MatchRecord m;
        m.mode = text(j, "mode");
        m.batting = flag(j, "batting");
        m.overs = integer(j, "overs");
        m.target = integer(j, "target");
        m.result = text(j, "result");
        m.score = integer(j, "score");
        m.wickets = integer(j, "wickets");
        const json& balls = field(j, "balls", json::value_t::array);
        for (size_t i = 0; i < balls.size(); ++i) {
            try {
                m.balls.push_back(ballOf(balls[i]));
            } catch (const Bad& bad) {
                throw Bad{"ball " + std::to_string(i) + ": " + bad.why};
            }
        }
        return m;
    } catch (const Bad& bad) {
        why = bad.why;
    } catch (const json::exception& e) {
        why = e.what();
    }
    return std::nullopt;
}

} // namespace MatchRecordJson
