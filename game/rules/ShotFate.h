#pragma once

// A point on the field, seen from above: x across, z along the pitch, metres.
struct FieldPoint {
    float x = 0.0f, z = 0.0f;
};

// What realistic scoring decided for a struck ball at the moment it left the bat. The ball still
// flies for the eye; whichever way it ends (a fielder, the rope, the keeper), this is the result.
struct ShotFate {
    enum class Kind { Runs, Four, Six, Caught };
    Kind kind = Kind::Runs;
    int runs = 0; // for Runs: 0 to 3, one more after an overthrow
    bool dropped = false; // a catch went down
    float speed = 0.0f; // off the bat, metres a second
    float loftDegrees = 0.0f; // 0: along the ground
    FieldPoint end; // where it was fielded, caught or crossed the rope

    bool boundary() const { return kind == Kind::Four || kind == Kind::Six; }
};
