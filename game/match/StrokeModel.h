#pragma once
#include "engine/core/JsonFile.h"
#include "engine/core/Vector3.h"
#include "game/match/StrokeTypes.h"

#include <array>
#include <filesystem>
#include <optional>

// What the bat-contact formulas read at the moment the bat meets the ball.
struct ShotInput {
    float distance = 0; // from the stumps (Ball::distance)
    float force = 0, height = 0; // the ball's offsetforce and offsetforceHeight, lifted by an armed loft
    float timefactor = 1;
    float r = 0; // the contact's random sideways factor, -1.8 to 1.8
    bool loftReady = false;
};

// One component of a struck ball's velocity: (base + r·R + height·H) · scale, times the shot's reach.
struct ShotComponent {
    float base = 0, r = 0, height = 0, scale = 1;
    bool none() const { return base == 0 && r == 0 && height == 0; }
};

// The reach every component is multiplied by: force·F + base − distance·d, times the clock factor
// when timeScaled (the strokes that pat the ball away at a set pace).
struct ShotReach {
    float force = 0, base = 1, distance = 0;
    bool timeScaled = false;
};

// The velocity a contact gives, as authored in the tuning files.
struct ShotFormula {
    ShotReach reach;
    std::array<ShotComponent, 3> velocity{};
    std::optional<std::array<ShotComponent, 3>> loft; // the velocity instead when a loft is armed

    engine::Vector3 evaluate(const ShotInput& in) const;
    // Reads {"reach": {...}, "x": {...}, "y": {...}, "z": {...}, "loft": {...}}; absent parts are zero.
    static ShotFormula read(const engine::JsonNode& node);
};

// What a stroke does to the ball when the bat meets it.
struct Shot {
    bool hit = true; // the bat touches the ball (gotHit)
    std::optional<engine::Vector3> velocity; // none: the ball carries on along its path
    float cheer = 0.0f; // six-and-cheer volume for a BEST shot; 0 none
    bool cheerInNets = true; // the cheer also plays in net practice
    bool shift = false, resetGround = false; // what is scheduled after the contact
};

// The bat-contact model: by stroke and outcome class, the shot the ball takes (strokes.json).
// A stroke the file does not list never touches the ball.
class StrokeModel {
public:
    static constexpr const char* file = "data/strokes.json";
    // Reads the model from `path` (otherwise `file` is read on first use). Throws engine::JsonError
    // naming file and field, and then the model in use stays as it was.
    static void load(const std::filesystem::path& path = file);

    // The contact of `stroke` with a ball of class `casee` (BEST, AVG or BAD; WORSE never connects).
    static Shot shotFor(PlayerAnimState stroke, BallHitCase casee, const ShotInput& in);
};
