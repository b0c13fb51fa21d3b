#pragma once
#include "engine/animation/AnimationClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// "true"/"false" on bools, "trigger" on triggers, "greater"/"less" on floats and ints,
// "equals"/"notEqual" on ints.
enum class ConditionMode { True, False, Trigger, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
};

// A move from one state (or from any state) to another: when every condition holds and, with
// an exit time, once the source's normalised time reaches it. The pose cross-fades over
// `duration` seconds; the destination starts at normalised time `offset`.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.1f;
    float offset = 0;
    bool canTransitionToSelf = false; // Any State transitions only
};

// One clip of a state; a blend tree has several, each at a threshold of its parameter.
struct AnimatorMotion {
    float threshold = 0;
    std::shared_ptr<const AnimationClip> clip;
    std::vector<int> channels; // per track of the clip: its channel in the controller
};

struct AnimatorState {
    std::string name;
    float speed = 1;
    int blendParameter = -1; // float parameter of a 1-D blend tree, -1 for a plain clip
    std::vector<AnimatorMotion> motions; // by increasing threshold
    std::vector<int> transitions; // indices into AnimatorController::transitions(), in order
};

// A (part, property) pair some clip of the controller drives.
struct AnimatorChannel {
    std::string path;
    AnimatedProperty property;
};

// A state machine as authored data, shared by every animator that uses the file:
//   { "notes": ["..."],
//     "parameters": [ { "name": "Blend", "type": "float", "default": 0 },
//                     { "name": "bating", "type": "bool" }, { "name": "hit", "type": "trigger" } ],
//     "defaultState": "idle",
//     "states": [ { "name": "idle", "clip": "clips/runner/idle.json" },
//                 { "name": "strokes", "speed": 1,
//                   "blend": { "parameter": "Blend",
//                              "motions": [ { "threshold": 0, "clip": "clips/runner/pull.json" } ] } } ],
//     "transitions": [ { "from": "Any State", "to": "strokes", "duration": 0.1,
//                        "conditions": [ { "parameter": "bating", "mode": "true" } ] },
//                      { "from": "strokes", "to": "idle", "hasExitTime": true, "exitTime": 1.0 } ] }
// Clip paths are relative to the controller's folder. Any State transitions are tried first,
// then the current state's, each list in file order; the first that holds is taken.
class AnimatorController {
public:
    static constexpr const char* kAnyStateName = "Any State";

    // Loads a controller and its clips once; later calls with the same file share it. Relative
    // paths are taken from the animations folder. Throws AnimationAssetError naming the file and
    // the place (line and column, or the JSON path of the faulty value).
    static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<int>& anyStateTransitions() const { return anyState_; }
    const std::vector<AnimatorChannel>& channels() const { return channels_; }
    int defaultState() const { return defaultState_; }

    // -1 when there is none of that name.
    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;

private:
    friend class AnimatorControllerParser;
    std::filesystem::path file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    std::vector<AnimatorChannel> channels_;
    int defaultState_ = 0;
};

} // namespace engine
