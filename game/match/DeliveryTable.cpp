#include "game/match/DeliveryTable.h"

#include <array>

namespace {

using P = BallThrowPower;

// By draw value: the order the computer bowler unlocks them in.
constexpr std::array<DeliveryTable::Delivery, 12> kByDraw{{
    {P::ZERO, 0.0f, 0.0f},
    {P::ONE, 0.05f, -0.01f},
    {P::TWO, 0.1f, 0.03f},
    {P::THREE, 0.15f, 0.05f},
    {P::LEGSPIN, 0.05f, -0.02f},
    {P::OFFSPIN, 0.05f, 0.05f},
    {P::GOODLENGTH, 0.18f, -0.01f},
    {P::FLIPPER, 0.18f, -0.01f},
    {P::BOUNCER, -0.2f, -0.01f},
    {P::YORKER, 0.35f, 0.0f},
    {P::FULLTOSS, 0.35f, -0.03f},
    {P::WIDE, 0.0f, 0.05f},
}};

constexpr DeliveryTable::Delivery byDraw(int d) { return kByDraw[static_cast<size_t>(d)]; }

// By BallThrowPower value.
constexpr std::array<DeliveryTable::Marker, 12> kMarkers{{
    {0.23f, -2.707f, 1}, // ZERO
    {0.075f, -3.34f, 1}, // ONE
    {0.453f, -3.916f, 1}, // TWO
    {0.836f, -4.56f, 1}, // THREE
    {0.182f, -7.07f, 0}, // YORKER
    {0.099f, -4.929f, 1}, // GOODLENGTH
    {0.087f, -0.445f, 1}, // BOUNCER
    {-0.051f, -3.35f, 5}, // LEGSPIN
    {0.8f, -3.35f, 4}, // OFFSPIN
    {0.086f, -4.952f, 1}, // FLIPPER
    {0.094f, -7.76f, 0}, // FULLTOSS
    {0.83f, -2.51f, 5}, // WIDE
}};

} // namespace

int DeliveryTable::drawRange(int overno) {
    if (overno <= 0) return 4;
    if (overno == 1) return 6;
    if (overno == 2) return 8;
    return 10;
}

std::optional<DeliveryTable::Delivery> DeliveryTable::forDraw(int d) {
    if (d < 0 || d >= static_cast<int>(kByDraw.size())) return std::nullopt;
    return byDraw(d);
}

DeliveryTable::Delivery DeliveryTable::forSlider(float v) {
    // The ranges are tried in this order and the first that holds wins.
    if (v >= 3.7f && v <= 4.2f) return byDraw(4); // LEGSPIN
    if (v > 2.9f && v <= 3.6f) return byDraw(5); // OFFSPIN
    if (v > 4.5f && v <= 5.1f) return byDraw(6); // GOODLENGTH
    if (v > 1.7f && v <= 2.8f) return byDraw(7); // FLIPPER
    if (v > 0.0f && v <= 1.7f) return byDraw(8); // BOUNCER
    if (v > 6.2f && v <= 7.0f) return byDraw(9); // YORKER
    if (v >= 5.3f && v <= 6.1f) return byDraw(11); // WIDE
    return byDraw(6);
}

DeliveryTable::Marker DeliveryTable::markerFor(BallThrowPower type) { return kMarkers[static_cast<size_t>(type)]; }
