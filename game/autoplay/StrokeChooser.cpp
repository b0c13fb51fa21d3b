/*
 * Picks the bot's stroke from the outcome table and gives the finger movement that plays it.
 * choose draws against the skill, then takes a stroke either from bestAgainst or from the whole
 * swipeable list. bestAgainst drops unrated deliveries first and then asks which strokes are BEST
 * against all that remain. Only swiped strokes are offered, but each is judged by the stroke it
 * turns into.
 */
#include "game/autoplay/StrokeChooser.h"

#include "game/autoplay/BotRandom.h"
#include "game/match/OutcomeTable.h"

#include <algorithm>
#include <array>

namespace {
using S = PlayerAnimState;

constexpr std::array kSwipeable{S::pull,    S::straight, S::sweep, S::cover, S::cut,
                                S::reverse, S::hock,     S::flick, S::uper,  S::drive};

// One probe with pull stands for the whole delivery: no entry for pull means unrated.
bool rated(BallThrowPower type) { return OutcomeTable::lookup(type, static_cast<int>(S::pull)).has_value(); }

bool bestAt(BallThrowPower type, S swiped) {
    // The swap comes before the lookup, because the table has to be asked about the stroke
    // actually played.
    const S played = OutcomeTable::playedStroke(type, swiped);
    return OutcomeTable::lookup(type, static_cast<int>(played)) == BallHitCase::BEST;
}
} // namespace

std::span<const PlayerAnimState> StrokeChooser::swipeable() { return kSwipeable; }

std::vector<PlayerAnimState> StrokeChooser::bestAgainst(std::span<const BallThrowPower> candidates) {
    std::vector<BallThrowPower> ratedOnes;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(ratedOnes), rated);
    // all_of is true for an empty list, so without this return every swipeable stroke would count
    // as best.
    if (ratedOnes.empty()) return {};
    auto bestAgainstAll = [](std::span<const BallThrowPower> types) {
        std::vector<S> out;
        for (S s : kSwipeable)
            if (std::all_of(types.begin(), types.end(), [s](BallThrowPower t) { return bestAt(t, s); }))
                out.push_back(s);
        return out;
    };
    std::vector<S> all = bestAgainstAll(ratedOnes);
    // The filter keeps the candidates' order, so the first rated one is the nearest spot. Even
    // this fallback can come back empty.
    return all.empty() ? bestAgainstAll(std::span(ratedOnes).first(1)) : all;
}

PlayerAnimState StrokeChooser::choose(std::span<const BallThrowPower> candidates, float skill, BotRandom& rng) {
    const std::vector<S> best = bestAgainst(candidates);
    // Drawn even when no best stroke exists, so each call makes two draws: one for skill, one for
    // the index.
    const bool wantBest = rng.uniform() < skill;
    if (wantBest && !best.empty()) return best[static_cast<size_t>(rng.below(static_cast<int>(best.size())))];
    return kSwipeable[static_cast<size_t>(rng.below(static_cast<int>(kSwipeable.size())))];
}

engine::Vector2 StrokeChooser::swipeFor(PlayerAnimState stroke) {
    switch (stroke) {
    case S::pull: return {400, 0};
    case S::hock: return {900, 0};
    case S::cover: return {-400, 0};
    case S::reverse: return {0, 400};
    case S::flick: return {0, -400};
    case S::sweep: return {300, 300};
    case S::drive: return {300, -300};
    case S::uper: return {-300, 300};
    case S::cut: return {-300, -300};
    default: return {20, 0}; // straight: a dab, well under the tap's reach
    }
}
