/*
 * Turns a clip's JSON file into a checked, shared AnimationClip. Loading resolves the path, looks
 * in a cache and, on a miss, parses the length first, then events and tracks, whose times are
 * checked against it. Bad values are reported through the node that holds them, so the message can
 * point at the place in the file. Along the way the data is prepared for playback: events are
 * sorted by time, angles become quaternions and the spacing of keys is worked out in advance.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationAsset.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Angles map to LocalRotation because parseTrack stores them as quaternions. No return follows the
// last line, so this relies on fail not returning.
AnimatedProperty parseProperty(const AssetNode& node) {
    std::string p = node.string();
    if (p == "localPosition") return AnimatedProperty::LocalPosition;
    if (p == "localEulerAngles") return AnimatedProperty::LocalRotation;
    if (p == "localScale") return AnimatedProperty::LocalScale;
    node.fail("unknown property \"" + p + "\" (localPosition, localEulerAngles or localScale)");
}

// Fills times and, in step with it, either rotations or vectors, depending on the property; the
// other list stays empty.
AnimationTrack parseTrack(const AssetNode& node, float length) {
    node.allowOnly({"path", "property", "keys"});
    AnimationTrack track;
    track.path = node["path"].string();
    track.property = parseProperty(node["property"]);
    AssetNode keys = node["keys"];
    if (keys.size() == 0) keys.fail("a track needs at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        AssetNode key = keys.at(i);
        if (key.size() != 4) key.fail("a key is [time, x, y, z]");
        float t = key.at(0).number();
        if (t < 0 || t > length) key.at(0).fail("key time outside the clip (0 to " + std::to_string(length) + ")");
        // Strictly increasing times keep every gap above zero, which the divisions below depend
        // on. Two keys at the same time are refused.
        if (!track.times.empty() && t <= track.times.back()) key.at(0).fail("key times must increase");
        Vector3 v{key.at(1).number(), key.at(2).number(), key.at(3).number()};
        track.times.push_back(t);
        if (track.property == AnimatedProperty::LocalRotation) {
            // A quaternion and its negative are the same rotation. Yaw 350 followed by yaw 10
            // gives a dot product near -0.985, so the second is negated and the turn is 20
            // degrees, not 340. A turn of more than 180 degrees therefore needs keys in between.
            Quaternion q = Quaternion::Euler(v);
            // Keep neighbouring keys in one hemisphere so interpolation takes the shorter arc.
            if (!track.rotations.empty() && Quaternion::Dot(track.rotations.back(), q) < 0)
                q = {-q.x, -q.y, -q.z, -q.w};
            track.rotations.push_back(q);
        } else {
            track.vectors.push_back(v);
        }
    }
    // Entry i belongs to the gap between keys i and i + 1: times 0, 0.5 and 0.75 give 2 and 4. A
    // single key leaves the list empty.
    for (size_t i = 0; i + 1 < track.times.size(); ++i)
        track.inverseGaps.push_back(1.0f / (track.times[i + 1] - track.times[i]));
    // The average key rate over the track's own span, not the clip's length: those three keys give
    // 2 / 0.75, about 2.67.
    if (track.times.size() > 1)
        track.keysPerSecond = static_cast<float>(track.times.size() - 1) / (track.times.back() - track.times.front());
    return track;
}

AnimationEvent parseEvent(const AssetNode& node, float length) {
    node.allowOnly({"time", "function", "intParameter", "floatParameter", "stringParameter"});
    AnimationEvent e;
    e.time = node["time"].number();
    if (e.time < 0 || e.time > length)
        node["time"].fail("event time outside the clip (0 to " + std::to_string(length) + ")");
    e.function = node["function"].string();
    if (e.function.empty()) node["function"].fail("an event needs a function name");
    // All three parameters write the same argument field, so a second would silently replace the
    // first; the count lets that be refused.
    int arguments = 0;
    if (node.has("intParameter")) e.argument = node["intParameter"].integer(), ++arguments;
    if (node.has("floatParameter")) e.argument = node["floatParameter"].number(), ++arguments;
    if (node.has("stringParameter")) e.argument = node["stringParameter"].string(), ++arguments;
    if (arguments > 1) node.fail("an event carries at most one parameter");
    return e;
}

std::shared_ptr<AnimationClip> parseClip(const JsonFile& doc, const std::filesystem::path& file) {
    const AssetNode root = doc.root();
    root.allowOnly({"notes", "length", "loop", "events", "tracks"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = file.stem().string();
    clip->length = root["length"].number();
    if (clip->length <= 0) root["length"].fail("a clip's length must be above zero");
    clip->loop = root.boolean("loop", false);
    if (root.has("events")) {
        AssetNode events = root["events"];
        for (size_t i = 0; i < events.size(); ++i) clip->events.push_back(parseEvent(events.at(i), clip->length));
        // The stable sort keeps events with equal times in the order the file lists them.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (root.has("tracks")) {
        AssetNode tracks = root["tracks"];
        for (size_t i = 0; i < tracks.size(); ++i) {
            AnimationTrack track = parseTrack(tracks.at(i), clip->length);
            for (const AnimationTrack& other : clip->tracks)
                if (other.path == track.path && other.property == track.property)
                    tracks.at(i).fail("a second track for the same part and property");
            clip->tracks.push_back(std::move(track));
        }
    }
    return clip;
}

} // namespace

// The cache holds each clip until the program ends, so callers share one const object and later
// edits to the file are not picked up. A clip that fails to parse throws before it is stored, and
// the next call reads the file again.
std::shared_ptr<const AnimationClip> AnimationClip::load(const std::filesystem::path& path) {
    static std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> cache;
    const std::filesystem::path file = AnimationAsset::resolve(path);
    const std::string key = AnimationAsset::cacheKey(file);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip = parseClip(AnimationAsset::read(file), file);
    cache.emplace(key, clip);
    return clip;
}

} // namespace engine
