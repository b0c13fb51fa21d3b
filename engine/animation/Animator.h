#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// Plays an AnimatorController on its object. Each frame, in the loop's Animate stage, it advances
// by game time (Time::deltaTime x speed; nothing moves while the time scale is 0 or while it is
// disabled), fires the clip events it crosses, runs the state behaviours, takes at most one
// transition, and poses the named parts of the object from the current clip, blend and
// cross-fade. Parts a clip does not drive return to the pose they had when the animator bound.
//
// Clip events: an event at time t fires once each time playback crosses t (once per pass of a
// looping clip), as gameObject().SendMessage(function, argument). Only the current state fires
// events (of its dominant clip in a blend tree); a state left before t never fires it, including
// while it fades out. Entering a state at normalised time 0 fires its events at time 0 on the
// next advance.
class Animator : public Behaviour {
public:
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    // Adds the Animate-stage hook that advances every animator (idempotent).
    static void install();
    // Headless nobody looks at most parts: animators bound while this is on pose a part only
    // once something reads a world pose through it (physics, a camera, game code), and from
    // then on every frame; a part settled late gets exactly the pose of the last advance.
    static void setPoseOnDemand(bool on);
    static bool posesOnDemand();

    // Controller. Setting one resets the parameters to their defaults and the state machine to
    // its default state, and binds the clips' part paths to the object's child transforms (at
    // Awake when it is set before). Call rebind() after building parts under an animator that
    // is already bound.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    void rebind();

    // Parameters. An unknown name or a parameter of another type logs a warning.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name); // stays set until a transition consumes it
    void ResetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // States. Play switches at once, without a cross-fade, and restarts a state already playing.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    const std::string& currentStateName() const;
    bool IsName(std::string_view stateName) const { return currentStateName() == stateName; }
    // How far through the current state: 0 at its start, 1 at the end of one pass, growing past 1
    // (a looping clip repeats; a clip that does not loop holds its last pose).
    float normalizedTime() const { return time_; }
    bool isInTransition() const { return fading_; }
    float speed = 1.0f;

    // State behaviours, owned by this animator. Throws std::invalid_argument for an unknown
    // state and std::logic_error when no controller is set.
    StateMachineBehaviour* addStateBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> b);
    // A behaviour told about every state.
    StateMachineBehaviour* addMachineBehaviour(std::unique_ptr<StateMachineBehaviour> b);
    template <class T>
    T* GetBehaviour() const {
        for (const Attached& a : behaviours_)
            if (auto* t = dynamic_cast<T*>(a.behaviour.get())) return t;
        return nullptr;
    }

    void Awake() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Attached {
        std::string state; // empty: every state
        int index; // state index in the controller; -1 every state, -2 none
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    struct Binding {
        Transform* target = nullptr;
        Vector3 restVector;
        Quaternion restRotation;
        bool posed = true; // false: posed on demand and not read yet
        bool fresh = false; // being settled right now
    };
    struct Accumulator {
        float x, y, z, w, weight;
    };
    struct MotionWeights {
        int first = 0, second = -1;
        float secondWeight = 0; // the first has 1 - secondWeight
    };
    // What a pose is made of, as it stood when the animator last posed.
    struct PoseState {
        int state = 0, fadeFrom = 0;
        float time = 0, fadeFromTime = 0, fade = 1;
        MotionWeights current, from;
    };

    static void advanceAll();
    void advance(float dt);
    void reset();
    void bind();
    int parameter(std::string_view name, AnimatorParameterType type) const;
    const std::string& ownerName() const;

    MotionWeights weights(int state) const;
    float stateRate(int state) const;
    // The clip that weighs most in a state: its events fire and its looping counts.
    const AnimationClip& dominantClip(int state) const;
    void fireEvents(float from, float to);
    bool takeTransition(float from, float to);
    bool conditionsHold(const AnimatorTransition& t) const;
    void switchTo(int state, float fadeSeconds, float normalizedTime);
    void notify(int state, void (StateMachineBehaviour::*callback)(Animator&, const std::string&));
    void accumulate(int state, const MotionWeights& w, float normalizedTime, float weight, bool freshOnly);
    void pose();
    PoseState capture() const;
    void apply(const PoseState& p, bool freshOnly);
    bool selected(const Binding& b, bool freshOnly) const { return !onDemand_ || (freshOnly ? b.fresh : b.posed); }
    void onDemandBind();
    void observe(Transform& part);
    static void settle(Transform& part, uint32_t slot);
    static std::vector<Animator*>& onDemandSlots(); // by slot - 1; null once an animator is gone

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<Attached> behaviours_;

    int current_ = 0;
    float time_ = 0; // normalised time of the current state
    bool entered_ = false; // OnStateEnter delivered for the current state
    uint32_t serial_ = 0; // bumped by every state change, so callbacks can spot one
    bool fading_ = false;
    int fadeFrom_ = 0;
    float fadeFromTime_ = 0;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;

    std::vector<Binding> bindings_; // per channel of the controller
    std::vector<Accumulator> accumulators_; // per channel, reused every frame
    std::vector<const AnimationEvent*> unanswered_; // events already reported as having no receiver
    bool awake_ = false;
    bool bound_ = false;
    bool poseDirty_ = true;
    bool onDemand_ = false;
    uint32_t slot_ = 0; // in the table of animators that pose on demand, from 1
    PoseState lastPose_;
    bool havePose_ = false;
};

} // namespace engine
