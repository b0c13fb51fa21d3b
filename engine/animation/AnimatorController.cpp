/*
 * Reads a controller file into index-linked tables, so that playback follows numbers instead of
 * names. Parameters are parsed first, then states, the default state and transitions, because each
 * part looks up names that earlier parts have stored. While states are read, their clips are
 * loaded and the clip tracks are merged into one shared list of channels. Checks made here, such
 * as rising thresholds and modes that suit the parameter type, are what the Animator's arithmetic
 * depends on. Finished controllers are cached per file and shared.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationAsset.h"

#include <unordered_map>

namespace engine {

namespace {

AnimatorParameterType parseType(const AssetNode& node) {
    std::string t = node.string();
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    // There is no return after this, so the function depends on fail never coming back. The same
    // holds for the checks below, which go on to use the index they have just tested.
    node.fail("unknown parameter type \"" + t + "\" (float, int, bool or trigger)");
}

// Accepts a mode only for types it makes sense for. Equality is limited to ints, and the Animator
// relies on that: its equality tests read the int value without looking at the type.
ConditionMode parseMode(const AssetNode& node, AnimatorParameterType type) {
    using T = AnimatorParameterType;
    const std::string m = node.string();
    const bool numeric = type == T::Float || type == T::Int;
    if (m == "true" && type == T::Bool) return ConditionMode::True;
    if (m == "false" && type == T::Bool) return ConditionMode::False;
    if (m == "trigger" && type == T::Trigger) return ConditionMode::Trigger;
    if (m == "greater" && numeric) return ConditionMode::Greater;
    if (m == "less" && numeric) return ConditionMode::Less;
    if (m == "equals" && type == T::Int) return ConditionMode::Equals;
    if (m == "notEqual" && type == T::Int) return ConditionMode::NotEqual;
    // Indexed by the parameter type's enum value, so the order here must stay float, int, bool,
    // trigger.
    static const char* const allowed[] = {"greater or less", "equals, notEqual, greater or less", "true or false",
                                          "trigger"};
    node.fail("mode \"" + m + "\" does not apply to this parameter (use " + allowed[static_cast<int>(type)] + ")");
}

} // namespace

// Builds a controller from its file, checking every reference as it goes.
class AnimatorControllerParser {
public:
    // The parser writes straight into the controller's tables. A failure midway leaves it half
    // filled, and load then drops it without caching it.
    AnimatorControllerParser(AnimatorController& c, const JsonFile& doc) : c_(c), root_(doc.root()) {}

    void parse() {
        root_.allowOnly({"notes", "parameters", "defaultState", "states", "transitions"});
        if (root_.has("parameters")) {
            AssetNode params = root_["parameters"];
            for (size_t i = 0; i < params.size(); ++i) parameter(params.at(i));
        }
        AssetNode states = root_["states"];
        if (states.size() == 0) states.fail("a controller needs at least one state");
        for (size_t i = 0; i < states.size(); ++i) state(states.at(i));
        // Read after all states so it can name any of them. Without the key, defaultState_ keeps
        // its initial value.
        if (root_.has("defaultState")) {
            AssetNode def = root_["defaultState"];
            c_.defaultState_ = c_.stateIndex(def.string());
            if (c_.defaultState_ < 0) def.fail("unknown state \"" + def.string() + "\"");
        }
        if (root_.has("transitions")) {
            AssetNode list = root_["transitions"];
            for (size_t i = 0; i < list.size(); ++i) transition(list.at(i));
        }
    }

private:
    void parameter(const AssetNode& node) {
        node.allowOnly({"name", "type", "default"});
        AnimatorParameter p;
        p.name = node["name"].string();
        if (p.name.empty()) node["name"].fail("a parameter needs a name");
        // The parameter is not in the table yet, so this finds only earlier ones. Lookup returns
        // the first match, which would leave a second parameter of the same name unreachable.
        if (c_.parameterIndex(p.name) >= 0) node["name"].fail("a second parameter named \"" + p.name + "\"");
        p.type = parseType(node["type"]);
        if (node.has("default")) {
            AssetNode d = node["default"];
            switch (p.type) {
            case AnimatorParameterType::Float: p.defaultFloat = d.number(); break;
            case AnimatorParameterType::Int: p.defaultInt = d.integer(); break;
            case AnimatorParameterType::Bool: p.defaultBool = d.boolean(); break;
            case AnimatorParameterType::Trigger: d.fail("a trigger has no default");
            }
        }
        c_.parameters_.push_back(std::move(p));
    }

    void state(const AssetNode& node) {
        node.allowOnly({"name", "clip", "blend", "speed"});
        AnimatorState s;
        s.name = node["name"].string();
        // The Any State name is reserved because transition() reads it in "from" as every state.
        if (s.name.empty() || s.name == AnimatorController::kAnyStateName) node["name"].fail("not a usable state name");
        if (c_.stateIndex(s.name) >= 0) node["name"].fail("a second state named \"" + s.name + "\"");
        s.speed = node.number("speed", 1.0f);
        // Zero is allowed and freezes the state: its rate becomes 0, so its time does not move.
        if (s.speed < 0) node["speed"].fail("a state's speed cannot be negative");
        // Equal answers mean both keys or neither, and both cases are rejected.
        if (node.has("clip") == node.has("blend")) node.fail("a state has either \"clip\" or \"blend\"");
        if (node.has("clip")) {
            // A single clip is stored as a one-motion list. Its threshold is not consulted, since
            // no blend parameter is set.
            s.motions.push_back(motion(node["clip"], 0));
        } else {
            AssetNode blend = node["blend"];
            blend.allowOnly({"parameter", "motions"});
            AssetNode param = blend["parameter"];
            s.blendParameter = c_.parameterIndex(param.string());
            if (s.blendParameter < 0) param.fail("unknown parameter \"" + param.string() + "\"");
            // Blend weights are computed from the float field of the value, which an int or bool
            // parameter does not fill.
            if (c_.parameters_[static_cast<size_t>(s.blendParameter)].type != AnimatorParameterType::Float)
                param.fail("a blend tree blends on a float parameter");
            AssetNode motions = blend["motions"];
            if (motions.size() == 0) motions.fail("a blend tree needs at least one motion");
            for (size_t i = 0; i < motions.size(); ++i) {
                AssetNode m = motions.at(i);
                m.allowOnly({"threshold", "clip"});
                float threshold = m["threshold"].number();
                // Strict increase keeps the gap between neighbours above zero, and the blend
                // weight divides by that gap. Thresholds 0, 1, 1 fail at the third.
                if (!s.motions.empty() && threshold <= s.motions.back().threshold)
                    m["threshold"].fail("thresholds must increase");
                s.motions.push_back(motion(m["clip"], threshold));
            }
        }
        c_.states_.push_back(std::move(s));
    }

    // Loads a clip, taking a relative path from the controller file's own folder, and maps its
    // tracks to channels. Entry i of channels belongs to track i of the clip, so the two lists
    // must keep the same order.
    AnimatorMotion motion(const AssetNode& clipNode, float threshold) {
        const std::filesystem::path rel = clipNode.string();
        const std::filesystem::path file = rel.is_absolute() ? rel : c_.file_.parent_path() / rel;
        AnimatorMotion m;
        m.threshold = threshold;
        // A clip's error is reported again at this node, so the message gives both the place in
        // the controller and the clip's own complaint.
        try {
            m.clip = AnimationClip::load(file);
        } catch (const AnimationAssetError& e) {
            clipNode.fail(std::string("clip \"") + rel.string() + "\": " + e.what());
        }
        for (const AnimationTrack& t : m.clip->tracks) m.channels.push_back(channel(t.path, t.property));
        return m;
    }

    // Returns the channel for a path and property, adding it if it is new. Two clips that both
    // rotate "Hips/Spine" share one channel, while a position track on the same path gets another.
    // Channels are only appended, so indices already handed out stay valid.
    int channel(const std::string& path, AnimatedProperty property) {
        for (size_t i = 0; i < c_.channels_.size(); ++i)
            if (c_.channels_[i].path == path && c_.channels_[i].property == property) return static_cast<int>(i);
        c_.channels_.push_back({path, property});
        return static_cast<int>(c_.channels_.size() - 1);
    }

    void transition(const AssetNode& node) {
        node.allowOnly(
            {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"});
        AnimatorTransition t;
        const std::string from = node["from"].string();
        // For Any State, from keeps its initial value, which the tests below compare with
        // kAnyState.
        if (from != AnimatorController::kAnyStateName) {
            t.from = c_.stateIndex(from);
            if (t.from < 0) node["from"].fail("unknown state \"" + from + "\"");
        }
        const std::string to = node["to"].string();
        t.to = c_.stateIndex(to);
        if (t.to < 0) node["to"].fail("unknown state \"" + to + "\"");
        t.hasExitTime = node.boolean("hasExitTime", false);
        // Counted in passes, so 1 is the end of the first pass and 2.5 waits for two and a half.
        // It has no effect unless hasExitTime is true.
        t.exitTime = node.number("exitTime", 1.0f);
        if (t.exitTime < 0) node["exitTime"].fail("an exit time cannot be negative");
        t.duration = node.number("duration", 0.1f);
        if (t.duration < 0) node["duration"].fail("a duration cannot be negative");
        t.offset = node.number("offset", 0.0f);
        if (t.offset < 0 || t.offset > 1) node["offset"].fail("an offset is a normalised time from 0 to 1");
        t.canTransitionToSelf = node.boolean("canTransitionToSelf", false);
        if (t.from != AnimatorTransition::kAnyState) {
            if (t.canTransitionToSelf) node["canTransitionToSelf"].fail("only Any State transitions use this");
        } else if (t.hasExitTime) {
            node["hasExitTime"].fail("an Any State transition has no exit time");
        }
        if (node.has("conditions")) {
            AssetNode list = node["conditions"];
            for (size_t i = 0; i < list.size(); ++i) t.conditions.push_back(condition(list.at(i)));
        }
        // An empty condition list counts as fulfilled, so without an exit time such a transition
        // would be taken on the first chance.
        if (t.conditions.empty() && !t.hasExitTime) node.fail("a transition needs conditions or an exit time");
        // Taken before the push, so it is the position the transition is about to get. States and
        // the Any State list store these indices in file order, which is also their priority.
        const int index = static_cast<int>(c_.transitions_.size());
        if (t.from == AnimatorTransition::kAnyState)
            c_.anyState_.push_back(index);
        else
            c_.states_[static_cast<size_t>(t.from)].transitions.push_back(index);
        c_.transitions_.push_back(std::move(t));
    }

    AnimatorCondition condition(const AssetNode& node) {
        node.allowOnly({"parameter", "mode", "threshold"});
        AnimatorCondition c;
        AssetNode param = node["parameter"];
        c.parameter = c_.parameterIndex(param.string());
        if (c.parameter < 0) param.fail("unknown parameter \"" + param.string() + "\"");
        const AnimatorParameterType type = c_.parameters_[static_cast<size_t>(c.parameter)].type;
        c.mode = parseMode(node["mode"], type);
        const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        // Int thresholds are stored as floats and cast back when compared for equality; whole
        // numbers up to 16777216 survive that exactly.
        if (numeric) {
            AssetNode threshold = node["threshold"];
            c.threshold =
                type == AnimatorParameterType::Int ? static_cast<float>(threshold.integer()) : threshold.number();
        } else if (node.has("threshold")) {
            node["threshold"].fail("a bool or trigger condition has no threshold");
        }
        return c;
    }

    AnimatorController& c_;
    AssetNode root_;
};

// Returns the position in the table, or -1 when the name is unknown. Callers must test for that
// before indexing.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Loads each file once and shares the result. The cache keeps a reference for the life of the
// program, so later changes to the file are not picked up.
std::shared_ptr<const AnimatorController> AnimatorController::load(const std::filesystem::path& path) {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    const std::filesystem::path file = AnimationAsset::resolve(path);
    const std::string key = AnimationAsset::cacheKey(file);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto controller = std::make_shared<AnimatorController>();
    // Must be set before parsing, because clip paths are resolved against this file's folder.
    controller->file_ = file;
    const JsonFile doc = AnimationAsset::read(file);
    AnimatorControllerParser(*controller, doc).parse();
    // Stored only after parsing has succeeded, so a file that failed is read afresh on the next
    // call.
    cache.emplace(key, controller);
    return controller;
}

} // namespace engine
