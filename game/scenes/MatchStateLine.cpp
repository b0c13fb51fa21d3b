/*
 * Takes snapshots of the match as JSON, built afresh on each call from GameManager's current
 * instance and its scoreboard. Both functions return JSON null when their source object is absent,
 * so a caller must test for null before reading keys. The helpers above them turn the ball's enum
 * values into text for match().
 */
#include "game/scenes/MatchStateLine.h"

#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/presentation/ScoreBoardMenu.h"

namespace {
const char* stateName(Ball::BallState s) {
    // Indexed by the enum's numeric value, so the order must follow BallState: value 3 gives
    // "bathit", 11 gives "NET", and 12 falls through to "?".
    static const char* const names[] = {"idle", "throww", "bowling", "bathit", "moving", "tap",
                                        "hit",  "sweep",  "cover",   "cut",    "front",  "NET"};
    // A negative value would wrap to a huge index here, so the single upper-bound test catches
    // both ends.
    const auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

const char* powerName(BallThrowPower p) {
    static const char* const names[] = {"ZERO",    "ONE",     "TWO",     "THREE",   "YORKER",   "GOODLENGTH",
                                        "BOUNCER", "LEGSPIN", "OFFSPIN", "FLIPPER", "FULLTOSS", "WIDE"};
    const auto i = static_cast<size_t>(p);
    return i < std::size(names) ? names[i] : "?";
}

const char* caseName(BallHitCase c) {
    static const char* const names[] = {"RESET", "BEST", "BETTER", "GOOD", "AVG", "BAD", "WORSE"};
    const auto i = static_cast<size_t>(c);
    return i < std::size(names) ? names[i] : "?";
}
} // namespace

nlohmann::json MatchStateLine::match() {
    const GameManager* gm = GameManager::instance;
    if (!gm) return nullptr;
    nlohmann::json j = {
        {"score", gm->score},
        {"wiketno", gm->wiketno},
        {"overno", gm->overno},
        {"ballno", gm->ballno},
        {"target", gm->target},
        {"maxOver", gm->maxOver},
        {"current", gm->current},
        {"player1index", gm->player1index},
        {"player2index", gm->player2index},
        {"player1score", gm->player1score},
        {"player2score", gm->player2score},
        {"player1ball", gm->player1ball},
        {"player2ball", gm->player2ball},
        {"showScore", splashCode(gm->flow.outcome())},
        {"isGameRunning", gm->isGameRunning},
        {"isOut", gm->isOut},
    };
    const Ball* b = gm->BallScript;
    // Without a ball the key stays, holding null; both branches are json because the conditional
    // needs one common type.
    j["state"] = b ? nlohmann::json(stateName(b->state)) : nlohmann::json();
    j["powerState"] = b ? nlohmann::json(powerName(b->powerState)) : nlohmann::json();
    j["casee"] = b ? nlohmann::json(caseName(b->casee)) : nlohmann::json();
    return j;
}

nlohmann::json MatchStateLine::scorecard() {
    const ScoreBoardMenu* board = GameManager::scoreBoard();
    if (!board) return nullptr;
    // Starting from an explicit array makes a board with no entries yield [], distinct from the
    // null for no board.
    nlohmann::json card = nlohmann::json::array();
    for (const Entry& e : board->entries)
        card.push_back({{"number", e.number},
                        {"name", e.name},
                        {"score", e.score},
                        {"nOfballs", e.nOfballs},
                        {"status", e.status}});
    return card;
}
