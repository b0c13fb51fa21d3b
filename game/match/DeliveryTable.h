#pragma once
#include <filesystem>
#include <optional>

// The delivery type (Ball::powerState). ZERO to THREE are the plain deliveries, each faster and
// pitching nearer the batsman than the one before. Neither the computer bowler nor the bowling
// slider ever picks FULLTOSS.
enum class BallThrowPower {
    ZERO = 0,
    ONE = 1,
    TWO = 2,
    THREE = 3,
    YORKER = 4,
    GOODLENGTH = 5,
    BOUNCER = 6,
    LEGSPIN = 7,
    OFFSPIN = 8,
    FLIPPER = 9,
    FULLTOSS = 10,
    WIDE = 11,
};

// The authored numbers of the deliveries (deliveries.json): which type a draw or a slider value gives, its aim
// offsets, and where the pitch marker stands for it. The release velocities follow from the
// offsets (Ball::throwBall); the marker spots are where those velocities pitch.
class DeliveryTable {
public:
    // The table's file under the asset folder.
    static constexpr const char* file = "data/deliveries.json";
    // Reads the tables from `path` (otherwise `file` is read on first use). Throws engine::JsonError
    // naming file and field, and then the tables in use stay as they were.
    static void load(const std::filesystem::path& path = file);

    struct Delivery {
        BallThrowPower type;
        float offsetz; // larger: faster and fuller
        float offsety; // sideways drift
    };
    struct Marker {
        float x;
        float z;
        int picture; // 1..5 shows that picture of the marker, 0 none
    };

    // How many draws the computer bowler chooses from after `overno` completed overs: the first
    // over keeps to the plain balls, the spinners come in the second, good length and flipper in
    // the third, bouncer and yorker from the fourth.
    static int drawRange(int overno);
    // The delivery of draw d (0..11); nothing for a value outside the table.
    static std::optional<Delivery> forDraw(int d);
    // The delivery the bowling slider's value picks; the gaps between ranges bowl a good length.
    static Delivery forSlider(float value);
    static Marker markerFor(BallThrowPower type);
};
