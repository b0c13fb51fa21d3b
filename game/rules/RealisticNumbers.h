#pragma once
#include <array>
#include <filesystem>
#include <vector>

// The numbers behind realistic scoring, authored in realistic_rules.json. Every field has the
// value below when the file leaves it out, so a partial file tunes only what it names.
struct RealisticNumbers {
    // Off the bat, metres a second, by how well the stroke was met: BEST, GOOD (BETTER, GOOD,
    // AVG) and BAD. A shot's speed is drawn within mean +- spread.
    struct Speed {
        float mean = 0.0f, spread = 0.0f;
    };
    std::array<Speed, 3> exitSpeed{{{37.0f, 7.0f}, {25.0f, 7.0f}, {16.0f, 6.0f}}};
    float carryFactor = 0.62f; // air drag: the carry against the same shot in a vacuum
    // The stroke's own elevation is what the batsman meant; the loft he gets is that times
    // loftScale, within +- loftSpread of it.
    float loftScale = 0.65f;
    float loftSpread = 0.9f;
    float minLoftDegrees = 8.0f; // below this a shot is along the ground: no catch, no carry
    float maxLoftDegrees = 55.0f;
    float rollFactor = 0.55f; // speed kept at the first bounce
    float groundDeceleration = 3.2f; // a rolling ball slows by this, metres a second a second

    float ropeRadius = 65.0f; // round the middle of the pitch
    // Boundary riders the ring field leaves out: bearing from straight (degrees, positive to the
    // off side) and distance from the batsman's stumps; each stands a few metres inside the rope.
    struct Place {
        float bearing = 0.0f, distance = 0.0f;
    };
    std::vector<Place> deepFielders{{0.0f, 68.0f},   {45.0f, 62.0f},  {-45.0f, 62.0f}, {95.0f, 58.0f},
                                    {-95.0f, 58.0f}, {150.0f, 55.0f}, {-150.0f, 55.0f}};
    float fielderSpeed = 7.0f; // a fielder's run at the ball, metres a second
    float fielderReach = 3.5f; // a dive or a stretch: how far from his body he stops a ball
    float reactionSeconds = 0.6f; // before a fielder moves
    float catchReach = 0.5f; // how far a fielder gets to a ball in the air, beyond his run
    float dropEasy = 0.3f; // the chance of dropping a catch that comes straight at him
    float dropHard = 0.95f; // ... and one he reaches only at full stretch
    float misfield = 0.04f; // a fumble: the batsmen get a second longer

    float pickUpSeconds = 0.8f; // gather and shape to throw
    float throwSpeed = 27.0f; // metres a second, to the nearer end
    float firstRunSeconds = 2.7f; // from the stroke to the first run made
    float nextRunSeconds = 2.8f; // each run after it
    float overthrow = 0.015f; // a run from a throw that beats the stumps and the backing-up

    float wideChance = 0.04f; // a computer bowler's wide, a ball
    float noBallChance = 0.025f; // ... and his no-ball: 0.15 an over
    float stumpsHalfWidth = 0.1f; // half the width of the three stumps, plus the ball's radius
    float stumpsHeight = 0.75f; // top of the bails, plus the ball's radius

    // The computer side's first innings, which sets the player's chase: runs an over by the
    // match's difficulty (0 to 3; the higher, the easier the match), drawn within +- the spread.
    std::array<float, 4> firstInningsRunsPerOver{9.2f, 8.8f, 8.4f, 8.0f};
    float firstInningsSpread = 2.4f;

    // The shipped file under the asset folder.
    static constexpr const char* file = "data/realistic_rules.json";

    // The numbers in use: the shipped file on first use; its defaults where it is missing or broken
    // (the error, naming file and field, goes to the log).
    static const RealisticNumbers& current();
    // Reads `path`; throws engine::JsonError naming file and field.
    static RealisticNumbers read(const std::filesystem::path& path);
    // Replaces the numbers in use (tests, and a tuning session).
    static void use(const RealisticNumbers& numbers);
};
