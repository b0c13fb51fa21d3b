/*
 * Turns the stroke tuning file into a table of shot formulas and evaluates them at bat contact.
 * load() replaces the shared table, which model() fills on first use. shotFor() finds the row by
 * stroke, picks the formula by outcome class and has evaluate() compute the velocity from the
 * contact's input.
 */
#include "game/match/StrokeModel.h"

#include "game/match/TuningNames.h"

#include <limits>
#include <map>

using engine::JsonNode;

namespace {

// How one stroke plays: the shot for each class it connects with and what follows the contact.
struct StrokeRow {
    std::optional<ShotFormula> best, avg, bad; // none: the ball keeps its velocity
    float missesFrom = std::numeric_limits<float>::infinity(); // from this distance the bat swings past
    float cheer = 0.0f;
    bool cheerInNets = true;
    bool shift = false, resetGround = false;
};

using Model = std::map<PlayerAnimState, StrokeRow>;

ShotComponent readComponent(const JsonNode& n) {
    n.allowOnly({"base", "r", "height", "scale"});
    return {n.number("base", 0.0f, -1000.0f, 1000.0f), n.number("r", 0.0f, -10.0f, 10.0f),
            n.number("height", 0.0f, -1000.0f, 1000.0f), n.number("scale", 1.0f, -1000.0f, 1000.0f)};
}

// An axis missing from the node is taken from `otherwise`. One that is present is replaced whole,
// so fields it omits get the defaults in readComponent(), not the values in `otherwise`.
std::array<ShotComponent, 3> readVelocity(const JsonNode& n, const std::array<ShotComponent, 3>& otherwise) {
    std::array<ShotComponent, 3> v = otherwise;
    const char* axes[] = {"x", "y", "z"};
    for (std::size_t i = 0; i < 3; ++i)
        if (n.has(axes[i])) v[i] = readComponent(n[axes[i]]);
    return v;
}

StrokeRow readStroke(const JsonNode& n) {
    n.allowOnly({"BEST", "AVG", "BAD", "missesFrom", "cheer", "cheerInNets", "shift", "resetGround"});
    StrokeRow row;
    if (n.has("BEST")) row.best = ShotFormula::read(n["BEST"]);
    if (n.has("AVG")) row.avg = ShotFormula::read(n["AVG"]);
    if (n.has("BAD")) row.bad = ShotFormula::read(n["BAD"]);
    row.missesFrom = n.number("missesFrom", row.missesFrom, 0.0f, 100.0f);
    row.cheer = n.number("cheer", 0.0f, 0.0f, 1.0f);
    row.cheerInNets = n.boolean("cheerInNets", true);
    row.shift = n.boolean("shift", false);
    row.resetGround = n.boolean("resetGround", false);
    return row;
}

Model read(const engine::JsonFile& file) {
    const JsonNode root = file.root();
    root.allowOnly({"notes", "strokes"});
    const JsonNode strokes = root["strokes"];
    Model model;
    for (const auto& item : strokes.json().items()) {
        const JsonNode n = strokes[item.key().c_str()];
        // The key names the stroke; a misspelt one is reported like a bad value.
        const PlayerAnimState stroke =
            tuning::named(JsonNode(nlohmann::json(item.key()), n.path(), file.name()), tuning::kStrokes);
        model[stroke] = readStroke(n);
    }
    return model;
}

std::optional<Model>& stored() {
    static std::optional<Model> m;
    return m;
}

const Model& model() {
    if (!stored()) StrokeModel::load();
    return *stored();
}

// Written out term by term so that a zero coefficient leaves the authored arithmetic as it was.
float component(const ShotComponent& c, const ShotInput& in, float k) {
    // With base, r and height all zero the result is plain 0, whatever scale and k are. Otherwise,
    // for example, base 2, r 0.5 with in.r 1, no height, scale 2 and k 3 give (2 + 0.5) * 2 * 3 =
    // 15.
    if (c.none()) return 0.0f;
    float v = c.base + c.r * in.r;
    v = v + c.height * in.height;
    return v * c.scale * k;
}

} // namespace

ShotFormula ShotFormula::read(const JsonNode& n) {
    n.allowOnly({"reach", "x", "y", "z", "loft"});
    ShotFormula f;
    if (n.has("reach")) {
        const JsonNode r = n["reach"];
        r.allowOnly({"force", "base", "distance", "timeScaled"});
        f.reach = {r.number("force", 0.0f, -10.0f, 10.0f), r.number("base", 1.0f, -100.0f, 100.0f),
                   r.number("distance", 0.0f, -10.0f, 10.0f), r.boolean("timeScaled", false)};
    }
    f.velocity = readVelocity(n, {});
    if (n.has("loft")) {
        const JsonNode loft = n["loft"];
        loft.allowOnly({"x", "y", "z"});
        // The loft starts from the plain velocity, so velocity must be read first; a loft that
        // lists only y keeps the plain x and z.
        f.loft = readVelocity(loft, f.velocity);
    }
    return f;
}

engine::Vector3 ShotFormula::evaluate(const ShotInput& in) const {
    // With force 0.5, base 1 and distance 0.1, an input force of 4 at distance 10 gives (2 + 1) -
    // 1 = 2. The same k multiplies all three axes, lofted or not.
    float k = (reach.force * in.force + reach.base) - reach.distance * in.distance;
    if (reach.timeScaled) k *= in.timefactor;
    const auto& v = loft && in.loftReady ? *loft : velocity;
    return {component(v[0], in, k), component(v[1], in, k), component(v[2], in, k)};
}

void StrokeModel::load(const std::filesystem::path& path) { stored() = read(engine::JsonFile::load(path)); }

Shot StrokeModel::shotFor(PlayerAnimState stroke, BallHitCase casee, const ShotInput& in) {
    Shot s;
    const auto it = model().find(stroke);
    // The limit itself is a miss: with missesFrom 20, a distance of 19.9 connects and 20 does not.
    // A miss returns early, so no velocity, cheer or follow-up is set.
    if (it == model().end() || in.distance >= it->second.missesFrom) {
        s.hit = false;
        return s;
    }
    const StrokeRow& row = it->second;
    // The pointer is null for a class without a formula field, and the optional is empty when the
    // file left that formula out. Both cases must be checked before evaluating.
    const std::optional<ShotFormula>* formula = casee == BallHitCase::BEST  ? &row.best
                                                : casee == BallHitCase::AVG ? &row.avg
                                                : casee == BallHitCase::BAD ? &row.bad
                                                                            : nullptr;
    if (formula && *formula) s.velocity = (*formula)->evaluate(in);
    if (casee == BallHitCase::BEST) {
        s.cheer = row.cheer;
        s.cheerInNets = row.cheerInNets;
    }
    // Unlike the cheer, these follow-ups apply to every class that gets this far.
    s.shift = row.shift;
    s.resetGround = row.resetGround;
    return s;
}
