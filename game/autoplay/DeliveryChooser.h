#pragma once
#include "game/match/DeliveryTable.h"

#include <array>
#include <span>

class BotRandom;

// The bowling side of the bot: which of the bowling slider's zones to aim at. It learns from the
// balls it has bowled what each delivery costs (runs given away, a wicket counted as minus six) and
// bowls the cheapest one; a delivery not yet tried counts as free, so each is tried early on. It
// never means to bowl a wide (runs for nothing); a careless ball can still land in that zone.
class DeliveryChooser {
public:
    // The slider's zones, left to right.
    static std::span<const BallThrowPower> zones();
    // The name of a zone's object on the slider's track ("Bouncer", "GoodLength" ...).
    static const char* zoneName(BallThrowPower zone);

    // With probability `skill` the cheapest delivery so far (never the wide), else any zone.
    BallThrowPower choose(float skill, BotRandom& rng) const;
    // What a ball of `zone` cost.
    void record(BallThrowPower zone, int runs, bool wicket);
    // Average cost of `zone` so far; 0 when it has not been bowled.
    double cost(BallThrowPower zone) const;

private:
    struct Tally {
        int balls = 0;
        double cost = 0.0;
    };
    static int slot(BallThrowPower zone);
    std::array<Tally, 7> tallies_{};
};
