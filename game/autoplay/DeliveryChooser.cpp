/*
 * Learns what each bowling zone costs and picks the next one to aim at. A finished ball goes
 * through record into its zone's tally, cost averages that tally, and choose compares the averages
 * unless a random draw sends it to an arbitrary zone.
 */
#include "game/autoplay/DeliveryChooser.h"

#include "game/autoplay/BotRandom.h"

#include <algorithm>

namespace {
using P = BallThrowPower;
// The order matters: a zone's position here also indexes its name and its tally.
constexpr std::array kZones{P::BOUNCER, P::FLIPPER, P::OFFSPIN, P::LEGSPIN, P::GOODLENGTH, P::WIDE, P::YORKER};
constexpr const char* kZoneNames[] = {"Bouncer", "Flipper", "OffSpin", "LegSpin", "GoodLength", "Wide", "Yorker"};
constexpr double kWicketWorth = 6.0;
} // namespace

std::span<const BallThrowPower> DeliveryChooser::zones() { return kZones; }

int DeliveryChooser::slot(BallThrowPower zone) {
    const auto it = std::find(kZones.begin(), kZones.end(), zone);
    return it == kZones.end() ? -1 : static_cast<int>(it - kZones.begin());
}

const char* DeliveryChooser::zoneName(BallThrowPower zone) {
    const int i = slot(zone);
    return i < 0 ? "" : kZoneNames[i];
}

double DeliveryChooser::cost(BallThrowPower zone) const {
    const int i = slot(zone);
    if (i < 0 || tallies_[static_cast<size_t>(i)].balls == 0) return 0.0;
    const Tally& t = tallies_[static_cast<size_t>(i)];
    return t.cost / t.balls;
}

BallThrowPower DeliveryChooser::choose(float skill, BotRandom& rng) const {
    if (rng.uniform() >= skill) return kZones[static_cast<size_t>(rng.below(static_cast<int>(kZones.size())))];
    // The cheapest; among equals the one bowled least, so untried zones come first.
    const auto better = [this](P a, P b) {
        // A wicket for no runs, then a four, average (-6 + 4) / 2 = -1, which beats an untried
        // zone's 0.
        const double ca = cost(a), cb = cost(b);
        if (ca != cb) return ca < cb;
        return tallies_[static_cast<size_t>(slot(a))].balls < tallies_[static_cast<size_t>(slot(b))].balls;
    };
    // Room for all zones but one, so kZones must hold WIDE exactly once; without it the copy would
    // run past the end.
    std::array<P, kZones.size() - 1> meant{};
    std::copy_if(kZones.begin(), kZones.end(), meant.begin(), [](P zone) { return zone != P::WIDE; });
    return *std::min_element(meant.begin(), meant.end(), better);
}

void DeliveryChooser::record(BallThrowPower zone, int runs, bool wicket) {
    const int i = slot(zone);
    if (i < 0) return;
    Tally& t = tallies_[static_cast<size_t>(i)];
    ++t.balls;
    t.cost += runs - (wicket ? kWicketWorth : 0.0);
}
