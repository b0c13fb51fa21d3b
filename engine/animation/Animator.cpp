/*
 * Drives all animators from one game-loop hook and turns elapsed time into state changes and a
 * pose. Game code writes parameter values at any moment; they are read when an animator next
 * advances, where floats set blend weights and conditions pick transitions. One advance moves
 * normalised time, fires events, tells the state behaviours, tests transitions and then poses, and
 * that order matters because each step may call game code that changes the state. Such a change
 * bumps serial_, so each step compares it with the value it saw earlier and stops working on a
 * state that is no longer current.
 */
#include "engine/animation/Animator.h"

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Every animator, in creation order: the order they advance in.
std::vector<Animator*>& registry() {
    // A function-local static is built on first use, so even an animator constructed during static
    // initialisation finds the list ready. The pointers do not own their animators.
    static std::vector<Animator*> animators;
    return animators;
}
// True while the registry holds null entries left by destroyed animators; advanceAll removes them
// before it starts its loop.
bool gRegistryHoles = false;
int gHookId = -1;

// Gives functions that return a string reference something that outlives the call when there is no
// owner or controller.
const std::string& noState() {
    static const std::string empty;
    return empty;
}

const char* typeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

} // namespace

Animator::Animator() { registry().push_back(this); }

// Delegating registers the animator first. awake_ is still false here, so setController only loads
// defaults, and binding waits for Awake.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    setController(std::move(controller));
}

Animator::~Animator() {
    // Slots count from 1, so 0 means none was taken. The entry is nulled rather than erased, which
    // keeps the other animators' slot numbers valid.
    if (slot_) onDemandSlots()[slot_ - 1] = nullptr;
    auto& list = registry();
    auto it = std::find(list.begin(), list.end(), this);
    // An event handler can destroy an animator while advanceAll is looping by index. Erasing the
    // entry would shift the rest and make the loop skip one, so it becomes a hole instead.
    if (it != list.end()) {
        *it = nullptr;
        gRegistryHoles = true;
    }
}

void Animator::install() {
    if (!GameLoop::hookExists(gHookId)) gHookId = GameLoop::addHook(GameLoop::Stage::Animate, [] { advanceAll(); });
}

void Animator::advanceAll() {
    auto& list = registry();
    if (gRegistryHoles) {
        std::erase(list, nullptr);
        gRegistryHoles = false;
    }
    // Animators created by an event this frame start next frame.
    const size_t count = list.size();
    // Handlers may create animators, and the push_back can reallocate the list. Indexing survives
    // that, where an iterator would not.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = list[i];
        if (!a || !a->controller_ || !a->isActiveAndEnabled()) continue;
        // Caught per animator, so an exception from one handler costs that animator the rest of
        // its step, its pose included, while the others still advance.
        try {
            a->advance(Time::deltaTime);
        } catch (const std::exception& e) {
            Log::get("animation")->error("animator on '{}': {}", a->ownerName(), e.what());
        }
    }
}

// ---- controller and binding ----

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // Reset has to follow the swap: unanswered_ points at events inside the old controller's
    // clips, and the state, value and binding indices refer to its tables.
    controller_ = std::move(controller);
    reset();
}

void Animator::reset() {
    values_.clear();
    unanswered_.clear();
    bindings_.clear();
    accumulators_.clear();
    bound_ = false;
    havePose_ = false; // the last pose belongs to the old controller
    fading_ = false;
    entered_ = false;
    time_ = 0;
    // Makes an advance or notify loop that is running further up the stack notice that its state
    // is gone.
    ++serial_;
    poseDirty_ = true;
    // Without a controller the value table stays empty and advanceAll passes this animator over.
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    current_ = controller_->defaultState();
    // Behaviours survive a change of controller, so their state is looked up again by name. Those
    // with an empty name keep index -1 and go on hearing about every state.
    for (Attached& a : behaviours_) {
        if (a.state.empty()) continue;
        a.index = controller_->stateIndex(a.state);
        // stateIndex returns -1 for an unknown name, but -1 here means every state. It is turned
        // into -2, which matches none, so the behaviour stays silent until a later controller has
        // that state.
        if (a.index < 0) {
            a.index = -2;
            Log::get("animation")
                ->warn("animator on '{}': {} has no state '{}' for its state behaviour", ownerName(),
                       controller_->file().string(), a.state);
        }
    }
    if (awake_) bind();
}

void Animator::Awake() {
    awake_ = true;
    if (controller_ && !bound_) bind();
}

void Animator::rebind() {
    if (!controller_ || !owner_) return;
    bind();
    poseDirty_ = true;
}

// Builds bindings_ and accumulators_ in step with the controller's channels, so one channel index
// serves all three. The rest pose is read from the transforms as they stand now, on a rebind as
// well.
void Animator::bind() {
    bound_ = true;
    const auto& channels = controller_->channels();
    bindings_.assign(channels.size(), Binding{});
    accumulators_.assign(channels.size(), Accumulator{});
    int missing = 0;
    const std::string* firstMissing = nullptr;
    for (size_t i = 0; i < channels.size(); ++i) {
        Transform* t = channels[i].path.empty() ? &transform() : transform().Find(channels[i].path);
        if (!t) {
            if (!missing++) firstMissing = &channels[i].path;
            // The binding stays in place with a null target, so later channels keep their index.
            continue;
        }
        Binding& b = bindings_[i];
        b.target = t;
        // A channel drives a single property, so one vector is enough: it holds the scale for a
        // scale channel and the position otherwise.
        b.restVector = channels[i].property == AnimatedProperty::LocalScale ? t->localScale : t->localPosition;
        b.restRotation = t->localRotation;
    }
    onDemandBind();
    if (missing)
        Log::get("animation")
            ->warn("animator on '{}': {} drives {} part(s) it cannot find, first '{}'", ownerName(),
                   controller_->file().string(), missing, *firstMissing);
}

// ---- parameters ----

int Animator::parameter(std::string_view name, AnimatorParameterType type) const {
    // Shared lookup behind the typed setters and getters. Types are not converted: SetFloat on an
    // int parameter warns, gets -1 and changes nothing. A valid result indexes both parameters()
    // and values_.
    if (!controller_) {
        Log::get("animation")->warn("animator on '{}': no controller for parameter '{}'", ownerName(), name);
        return -1;
    }
    const int index = controller_->parameterIndex(name);
    if (index < 0) {
        Log::get("animation")
            ->warn("animator on '{}': {} has no parameter '{}'", ownerName(), controller_->file().string(), name);
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(index)].type;
    if (actual != type) {
        Log::get("animation")
            ->warn("animator on '{}': parameter '{}' is a {}, not a {}", ownerName(), name, typeName(actual),
                   typeName(type));
        return -1;
    }
    return index;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->parameterIndex(name) >= 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int i = parameter(name, AnimatorParameterType::Float);
    if (i < 0) return;
    values_[static_cast<size_t>(i)].f = value;
    // A float can be a blend parameter, so the pose may change even while time stands still. The
    // other types only feed conditions and need no new pose.
    poseDirty_ = true;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = parameter(name, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : values_[static_cast<size_t>(i)].f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = parameter(name, AnimatorParameterType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = parameter(name, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[static_cast<size_t>(i)].i;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = parameter(name, AnimatorParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetTrigger(std::string_view name) {
    // A trigger lives in the same field as a bool, so setting it twice before it is consumed still
    // counts as one.
    if (const int i = parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].b = false;
}

// ---- states ----

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        Log::get("animation")->warn("animator on '{}': no controller to play '{}'", ownerName(), stateName);
        return;
    }
    const int state = controller_->stateIndex(stateName);
    if (state < 0) {
        Log::get("animation")
            ->warn("animator on '{}': {} has no state '{}'", ownerName(), controller_->file().string(), stateName);
        return;
    }
    // Negative start times become 0, while values above 1 are kept. Starting at 0.5 passes over
    // events in the first half, because event firing begins at the current time.
    switchTo(state, 0.0f, std::max(0.0f, normalizedTime));
}

const std::string& Animator::ownerName() const { return owner_ ? owner_->name : noState(); }

const std::string& Animator::currentStateName() const {
    return controller_ ? controller_->states()[static_cast<size_t>(current_)].name : noState();
}

StateMachineBehaviour* Animator::addStateBehaviour(std::string_view stateName,
                                                   std::unique_ptr<StateMachineBehaviour> b) {
    if (!controller_) throw std::logic_error("addStateBehaviour: the animator has no controller yet");
    const int index = controller_->stateIndex(stateName);
    if (index < 0)
        throw std::invalid_argument(controller_->file().string() + " has no state '" + std::string(stateName) + "'");
    // The behaviour is a separate heap object, so the returned pointer stays valid when this
    // vector grows.
    behaviours_.push_back({std::string(stateName), index, std::move(b)});
    return behaviours_.back().behaviour.get();
}

StateMachineBehaviour* Animator::addMachineBehaviour(std::unique_ptr<StateMachineBehaviour> b) {
    behaviours_.push_back({std::string(), -1, std::move(b)});
    return behaviours_.back().behaviour.get();
}

// All fields describe the new state before any callback runs, so a handler can query the animator
// or call Play again. A state that was never entered gets no exit call and is not faded from.
void Animator::switchTo(int state, float fadeSeconds, float normalizedTime) {
    const int from = current_;
    const float fromTime = time_;
    const bool wasEntered = entered_;
    current_ = state;
    time_ = normalizedTime;
    entered_ = true;
    poseDirty_ = true;
    fading_ = fadeSeconds > 0 && wasEntered;
    if (fading_) {
        fadeFrom_ = from;
        fadeFromTime_ = fromTime;
        fadeElapsed_ = 0;
        fadeDuration_ = fadeSeconds;
    }
    // If the exit handler calls Play, the nested switch has already announced its own state, so
    // announcing this one as entered afterwards would be out of date.
    const uint32_t serial = ++serial_;
    if (wasEntered) {
        notify(from, &StateMachineBehaviour::OnStateExit);
        if (serial != serial_) return; // the exit handler moved on already
    }
    notify(state, &StateMachineBehaviour::OnStateEnter);
}

void Animator::notify(int state, void (StateMachineBehaviour::*callback)(Animator&, const std::string&)) {
    const std::string& name = controller_->states()[static_cast<size_t>(state)].name;
    const uint32_t serial = serial_;
    // By index: a callback may attach further behaviours.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        const int index = behaviours_[i].index;
        if (index != -1 && index != state) continue;
        (behaviours_[i].behaviour.get()->*callback)(*this, name);
        // The remaining behaviours would otherwise be told about a state that has already been
        // left.
        if (serial != serial_) return;
    }
}

// ---- advancing ----

Animator::MotionWeights Animator::weights(int state) const {
    // Finds the two neighbouring motions around the parameter and their mix. With thresholds 0, 1
    // and 3 and a value of 2, i stops at 1 and w is (2 - 1) / (3 - 1) = 0.5, giving motions 1 and
    // 2 in equal parts. Values outside the range use the end motion alone, and an empty result
    // means motion 0 alone.
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state)];
    if (s.blendParameter < 0) return {};
    const float v = values_[static_cast<size_t>(s.blendParameter)].f;
    const auto& m = s.motions;
    const int last = static_cast<int>(m.size()) - 1;
    if (v <= m.front().threshold) return {};
    if (v >= m.back().threshold) return {last, -1, 0.0f};
    int i = 0;
    while (i < last - 1 && v >= m[static_cast<size_t>(i + 1)].threshold) ++i;
    const float w = (v - m[static_cast<size_t>(i)].threshold) /
                    (m[static_cast<size_t>(i + 1)].threshold - m[static_cast<size_t>(i)].threshold);
    if (w <= 0.0f) return {i, -1, 0.0f};
    return {i, i + 1, w};
}

// Passes per second, from the weighted clip length. Clips of 1 s and 2 s with a second weight of
// 0.25 give 1.25 s, so at speed 1 the rate is 0.8. Both clips thus share one normalised time. Clip
// lengths must be above zero.
float Animator::stateRate(int state) const {
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state)];
    const MotionWeights w = weights(state);
    float length = s.motions[static_cast<size_t>(w.first)].clip->length * (1.0f - w.secondWeight);
    if (w.second >= 0) length += s.motions[static_cast<size_t>(w.second)].clip->length * w.secondWeight;
    return s.speed / length;
}

const AnimationClip& Animator::dominantClip(int state) const {
    const MotionWeights w = weights(state);
    // An even split goes to the first motion.
    const int dominant = w.second >= 0 && w.secondWeight > 0.5f ? w.second : w.first;
    return *controller_->states()[static_cast<size_t>(state)].motions[static_cast<size_t>(dominant)].clip;
}

void Animator::advance(float dt) {
    if (!bound_) bind();
    const float step = dt * speed;
    // A negative speed holds the animator still rather than playing backwards. A pending Play,
    // rebind or blend change is still posed.
    if (step <= 0.0f) {
        if (poseDirty_) pose();
        return;
    }
    const uint32_t serial = serial_;
    // The first enter call waits for the first moving step, so behaviours attached after the
    // controller was set still receive it.
    if (!entered_) {
        entered_ = true;
        notify(current_, &StateMachineBehaviour::OnStateEnter);
        if (serial != serial_) {
            pose();
            return;
        }
    }
    const float from = time_;
    time_ += step * stateRate(current_);
    // The outgoing state keeps playing at its own rate. The fade counts scaled seconds, so at
    // speed 2 it takes half as long.
    if (fading_) {
        fadeFromTime_ += step * stateRate(fadeFrom_);
        fadeElapsed_ += step;
    }
    fireEvents(from, time_);
    if (serial == serial_) notify(current_, &StateMachineBehaviour::OnStateUpdate);
    // A transition taken here may have begun a new fade; the short circuit keeps the expiry test
    // from ending it at once.
    if (serial == serial_ && !takeTransition(from, time_) && fading_ && fadeElapsed_ >= fadeDuration_) fading_ = false;
    pose();
}

// Fires events in the half-open range from..to, so one lying exactly on a step boundary fires
// once. With a 2 s looping clip and an event at 0.5 s, a step from 0.9 to 1.3 checks pass 0 (0.25,
// already behind) and pass 1 (1.25, fires). A clip that does not loop has only pass 0.
void Animator::fireEvents(float from, float to) {
    const AnimationClip& clip = dominantClip(current_);
    if (clip.events.empty()) return;
    const uint32_t serial = serial_;
    const int firstPass = clip.loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastPass = clip.loop ? static_cast<int>(std::floor(to)) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : clip.events) {
            const float at = static_cast<float>(pass) + e.time / clip.length;
            if (at < from) continue;
            // Relies on events being sorted by time.
            if (at >= to) break;
            if (!gameObject().SendMessage(e.function, e.argument) &&
                std::find(unanswered_.begin(), unanswered_.end(), &e) == unanswered_.end()) {
                unanswered_.push_back(&e);
                Log::get("animation")
                    ->error("'{}' has no receiver for event '{}' of clip {}", ownerName(), e.function, clip.name);
            }
            // A handler may change the state or switch the animator off: the rest are skipped.
            if (serial != serial_ || !isActiveAndEnabled()) return;
        }
    }
}

// All conditions must hold. An empty list holds too, which is how a transition with only an exit
// time passes.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    const auto& params = controller_->parameters();
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isFloat = params[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Float;
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::True:
        case ConditionMode::Trigger: holds = v.b; break;
        case ConditionMode::False: holds = !v.b; break;
        case ConditionMode::Greater: holds = isFloat ? v.f > c.threshold : static_cast<float>(v.i) > c.threshold; break;
        case ConditionMode::Less: holds = isFloat ? v.f < c.threshold : static_cast<float>(v.i) < c.threshold; break;
        case ConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
        case ConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Any State transitions come first, then those of the current state, both in file order, and the
// first match wins.
bool Animator::takeTransition(float from, float to) {
    const AnimatorController& c = *controller_;
    const AnimatorTransition* chosen = nullptr;
    for (int index : c.anyStateTransitions()) {
        const AnimatorTransition& t = c.transitions()[static_cast<size_t>(index)];
        if (t.to == current_ && !t.canTransitionToSelf) continue;
        if (conditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        const bool loops = dominantClip(current_).loop;
        for (int index : c.states()[static_cast<size_t>(current_)].transitions) {
            const AnimatorTransition& t = c.transitions()[static_cast<size_t>(index)];
            // For a looping state with exit time 0.75, a step from 1.7 to 1.8 gives floor(1.05) >
            // floor(0.95), so it is reached; the next step to 1.9 is not. Conditions must
            // therefore hold on the crossing step or wait for the next pass.
            if (t.hasExitTime) {
                // A looping state passes an exit time below 1 once per loop; otherwise it is
                // reached once and stays reached.
                const bool reached = loops && t.exitTime < 1.0f
                                         ? std::floor(to - t.exitTime) > std::floor(from - t.exitTime)
                                         : to >= t.exitTime;
                if (!reached) continue;
            }
            if (conditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return false;
    // Only the chosen transition's triggers are used up. They are cleared before switchTo, so a
    // trigger set again by an enter or exit handler is kept.
    for (const AnimatorCondition& cond : chosen->conditions)
        if (cond.mode == ConditionMode::Trigger) values_[static_cast<size_t>(cond.parameter)].b = false;
    switchTo(chosen->to, chosen->duration, chosen->offset);
    return true;
}

} // namespace engine
