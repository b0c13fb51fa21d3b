#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The transform property a track drives. Rotations are authored as Euler angles (degrees,
// localEulerAngles) and kept as quaternions, so keys interpolate along the shorter arc.
enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale };

// A named operation called on the animated object when playback crosses `time`.
struct AnimationEvent {
    float time = 0; // seconds into the clip
    std::string function; // message name, sent with GameObject::SendMessage
    MessageArg argument; // intParameter, floatParameter or stringParameter, if any
};

// Keys of one property of one part. Between keys values are interpolated linearly (rotations
// by normalised lerp); before the first and after the last key they hold.
struct AnimationTrack {
    std::string path; // child path under the animated object, "" for itself
    AnimatedProperty property = AnimatedProperty::LocalRotation;
    std::vector<float> times; // strictly increasing, within the clip
    std::vector<Vector3> vectors; // position and scale keys
    std::vector<Quaternion> rotations; // rotation keys, neighbours in one hemisphere
    std::vector<float> inverseGaps; // 1 / (times[i + 1] - times[i]), so sampling does not divide
    float keysPerSecond = 0; // (keys - 1) / (last time - first time), for the first guess

    // The key at or before t and the fraction of the way to the next one (0 at and past the ends).
    struct Span {
        size_t index;
        float fraction;
    };
    Span locate(float t) const {
        const size_t last = times.size() - 1;
        if (t <= times.front()) return {0, 0.0f};
        if (t >= times.back()) return {last, 0.0f};
        // Keys mostly lie on an even grid: start from the proportional guess and step to the span.
        size_t i = static_cast<size_t>((t - times.front()) * keysPerSecond);
        if (i >= last) i = last - 1;
        while (i > 0 && times[i] > t) --i;
        while (times[i + 1] <= t) ++i;
        return {i, (t - times[i]) * inverseGaps[i]};
    }
};

// A clip as authored data:
//   { "notes": "...", "length": 1.0, "loop": false,
//     "events": [ { "time": 0.42, "function": "move", "intParameter": 0 } ],
//     "tracks": [ { "path": "Hips/Spine", "property": "localEulerAngles",
//                   "keys": [ [0.0, 0, 90, 0], [0.4, 10, 60, 0] ] } ] }
// property is localPosition, localEulerAngles or localScale; a key is [time, x, y, z].
class AnimationClip {
public:
    // Loads a clip file once; later calls with the same file share it. Relative paths are taken
    // from the animations folder. Throws AnimationAssetError naming the file and the place.
    static std::shared_ptr<const AnimationClip> load(const std::filesystem::path& file);

    std::string name; // the file's stem
    float length = 1; // seconds, above zero
    bool loop = false;
    std::vector<AnimationEvent> events; // sorted by time
    std::vector<AnimationTrack> tracks;
};

} // namespace engine
