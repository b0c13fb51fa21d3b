/*
 * Drives an Animator frame by frame through small controllers and clips written as JSON, and
 * checks which state it is in, what time it reports, which events reach the object and where the
 * part ends up. A test writes its clips first, because the controller text names them by the path
 * clip() returns, then figure() builds the object and loads the controller. After that it
 * alternates parameter changes or Play with frames(n). The expected numbers rest on a step of 1/60
 * s, so 30 frames are half a second. Listeners must be attached before the frames whose events
 * they should record.
 */
#include "AnimationFixture.h"
#include "engine/core/Time.h"

#include <functional>

using namespace engine;

namespace {

// A clip holding Part at x for its whole length.
std::string holdX(float x) {
    // A key is its time followed by three components, so holdX(10) gives one key at time 0 with x
    // at 10.000000 and y and z at 0. The text is a bare field without outer braces, because clip()
    // joins it to the other fields with a comma and callers may append an "events" field in the
    // same way.
    return "\"tracks\": [ { \"path\": \"Part\", \"property\": \"localPosition\", \"keys\": [ [0, " + std::to_string(x) +
           ", 0, 0] ] } ]";
}

// Writes the callbacks of a state into a list owned by the test, so that order can be compared as
// plain strings. The same class serves for one state or for the whole machine, since each entry
// carries the state's name.
class StateLog : public StateMachineBehaviour {
public:
    // The list is borrowed, not copied: it has to outlive the frames in which the animator may
    // still call back.
    explicit StateLog(std::vector<std::string>& out) : out_(out) {}
    void OnStateEnter(Animator&, const std::string& s) override { out_.push_back("enter " + s); }
    void OnStateUpdate(Animator&, const std::string& s) override {
        // Consecutive updates of one state collapse into a single entry, so the expected lists do
        // not depend on how many frames a state lasts. Fifteen updates of "hit" in a row leave one
        // "update hit", while an update after any other entry is written again.
        if (out_.empty() || out_.back() != "update " + s) out_.push_back("update " + s);
    }
    void OnStateExit(Animator&, const std::string& s) override { out_.push_back("exit " + s); }

private:
    std::vector<std::string>& out_;
};

} // namespace

// ---- transitions ----

struct ConditionCase {
    // One JSON condition object, pasted as it stands into the transition's "conditions" array.
    const char* condition;
    // Puts the parameter at a value for which the transition must stay shut. For "greater" and
    // "less" that value is the threshold itself, which pins both comparisons as strict.
    std::function<void(Animator&)> holdsNot;
    // Moves the same parameter just far enough for the condition to hold.
    std::function<void(Animator&)> holds;
};

// Runs the same two-state controller once per condition mode. The animator must stay in "idle"
// while the condition fails and be in "on" one frame after it holds, so a mode that ignores its
// parameter fails one half or the other.
TEST_F(AnimationTest, EachConditionModeGatesItsTransition) {
    const std::vector<ConditionCase> cases = {
        {R"({"parameter": "f", "mode": "greater", "threshold": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); },
         [](Animator& a) { a.SetFloat("f", 0.6f); }},
        {R"({"parameter": "f", "mode": "less", "threshold": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); },
         [](Animator& a) { a.SetFloat("f", 0.4f); }},
        {R"({"parameter": "i", "mode": "equals", "threshold": 3})", [](Animator& a) { a.SetInteger("i", 2); },
         [](Animator& a) { a.SetInteger("i", 3); }},
        {R"({"parameter": "i", "mode": "notEqual", "threshold": 3})", [](Animator& a) { a.SetInteger("i", 3); },
         [](Animator& a) { a.SetInteger("i", 4); }},
        {R"({"parameter": "i", "mode": "greater", "threshold": 3})", [](Animator& a) { a.SetInteger("i", 3); },
         [](Animator& a) { a.SetInteger("i", 4); }},
        {R"({"parameter": "i", "mode": "less", "threshold": 3})", [](Animator& a) { a.SetInteger("i", 3); },
         [](Animator& a) { a.SetInteger("i", 2); }},
        {R"({"parameter": "b", "mode": "true"})", [](Animator& a) { a.SetBool("b", false); },
         [](Animator& a) { a.SetBool("b", true); }},
        {R"({"parameter": "b", "mode": "false"})", [](Animator& a) { a.SetBool("b", true); },
         [](Animator& a) { a.SetBool("b", false); }},
        {R"({"parameter": "t", "mode": "trigger"})", [](Animator& a) { a.ResetTrigger("t"); },
         [](Animator& a) { a.SetTrigger("t"); }},
    };
    const std::string idle = clip("idle", 1, true);
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.condition);
        // A case needs an engine without the previous case's objects. The animator is installed
        // again after the reset, in the order SetUp uses, and figure() then points obj, part and
        // log at the new objects.
        resetEngine();
        Animator::install();
        // The index of the case goes into the file name (controller0.json, controller1.json and so
        // on). With one shared name the load cache could hand a later case the controller of an
        // earlier one. The subtraction works because c refers to the element inside the vector,
        // not to a copy.
        Animator* a = figure(R"({ "parameters": [ {"name": "f", "type": "float"}, {"name": "i", "type": "int"},
                                     {"name": "b", "type": "bool", "default": true}, {"name": "t", "type": "trigger"} ],
              "states": [ {"name": "idle", "clip": ")" +
                                 idle + R"("}, {"name": "on", "clip": ")" + idle + R"("} ],
              "transitions": [ {"from": "idle", "to": "on", "conditions": [ )" +
                                 c.condition + R"( ]} ] })",
                             "controller" + std::to_string(&c - cases.data()) + ".json");
        // This has to come before the first frame: "b" defaults to true, so the case for mode
        // "true" would otherwise leave "idle" at once.
        c.holdsNot(*a);
        frames(3);
        EXPECT_EQ(a->currentStateName(), "idle");
        c.holds(*a);
        frames(1);
        EXPECT_EQ(a->currentStateName(), "on");
    }
}

// Exit times are fractions of the clip, here equal to seconds because both clips last 1 s. The
// first transition has no condition and waits for time alone; the second needs its exit point and
// "go" together.
TEST_F(AnimationTest, ExitTimeWaitsForTheClipAndALoopRetriesNextPass) {
    const std::string once = clip("once", 1, false);
    const std::string loop = clip("loop", 1, true);
    Animator* a = figure(R"({ "parameters": [ {"name": "go", "type": "bool"} ],
        "states": [ {"name": "swing", "clip": ")" +
                         once + R"("}, {"name": "wave", "clip": ")" + loop + R"("},
                    {"name": "rest", "clip": ")" +
                         loop + R"("} ],
        "transitions": [ {"from": "swing", "to": "wave", "hasExitTime": true, "exitTime": 0.5},
                         {"from": "wave", "to": "rest", "hasExitTime": true, "exitTime": 0.5,
                          "conditions": [ {"parameter": "go", "mode": "true"} ]} ] })");
    frames(27); // 0.45 s
    EXPECT_EQ(a->currentStateName(), "swing");
    // 33 frames make 0.55 s, just past the exit point at 0.5.
    frames(6);
    EXPECT_EQ(a->currentStateName(), "wave");
    // The exit point passes while "go" is still false: the looping state waits a whole loop.
    frames(40); // wave at about 0.6
    a->SetBool("go", true);
    frames(30); // about 1.1: past its exit point of this pass only at 1.5
    EXPECT_EQ(a->currentStateName(), "wave");
    // Another half second carries the wave past 1.5, the exit point of its second pass, and now
    // "go" is true there.
    frames(30);
    EXPECT_EQ(a->currentStateName(), "rest");
}

// A trigger has to be used up by the transition it opens. The way in starts from "Any State", so a
// trigger left set would fire again as soon as the figure was back in "idle".
TEST_F(AnimationTest, TriggerIsConsumedByOneTransition) {
    const std::string idle = clip("idle", 1, true);
    const std::string hit = clip("hit", 0.5f, false);
    Animator* a = figure(R"({ "parameters": [ {"name": "hit", "type": "trigger"} ],
        "states": [ {"name": "idle", "clip": ")" +
                         idle + R"("}, {"name": "hit", "clip": ")" + hit + R"("} ],
        "transitions": [ {"from": "Any State", "to": "hit", "conditions": [ {"parameter": "hit", "mode": "trigger"} ]},
                         {"from": "hit", "to": "idle", "hasExitTime": true, "exitTime": 1, "duration": 0} ] })");
    a->SetTrigger("hit");
    frames(1);
    EXPECT_EQ(a->currentStateName(), "hit");
    // 40 frames are 0.67 s, longer than the 0.5 s clip, so exit time 1 has been reached and the
    // zero duration returns to "idle" without a fade.
    frames(40);
    EXPECT_EQ(a->currentStateName(), "idle");
    frames(60);
    EXPECT_EQ(a->currentStateName(), "idle") << "the trigger fired a second time";

    // Set and reset with no frame between them: the transition must not see the trigger at all.
    a->SetTrigger("hit");
    a->ResetTrigger("hit");
    frames(5);
    EXPECT_EQ(a->currentStateName(), "idle");
}

// The condition stays true throughout, so the "Any State" transition would be open in every frame,
// even while "act" is already playing.
TEST_F(AnimationTest, AnyStateDoesNotRestartItsOwnTarget) {
    const std::string loop = clip("loop", 1, true);
    Animator* a = figure(R"({ "parameters": [ {"name": "on", "type": "bool", "default": true} ],
        "states": [ {"name": "idle", "clip": ")" +
                         loop + R"("}, {"name": "act", "clip": ")" + loop + R"("} ],
        "transitions": [ {"from": "Any State", "to": "act", "conditions": [ {"parameter": "on", "mode": "true"} ]} ] })");
    // One frame enters "act" and the other 30 play half of its 1 s loop. Restarting in each frame
    // would keep the time near 0 instead of 0.5; the tolerance of 0.02 is a little more than one
    // frame.
    frames(31);
    EXPECT_EQ(a->currentStateName(), "act");
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.02f);
}

// ---- time ----

TEST_F(AnimationTest, NormalisedTimeFollowsClipLengthAndSpeeds) {
    const std::string loop = clip("loop", 2, true);
    const std::string once = clip("once", 1, false);
    Animator* a = figure(R"({ "states": [ {"name": "loop", "clip": ")" + loop + R"("},
                                          {"name": "fast", "clip": ")" +
                         loop + R"(", "speed": 2},
                                          {"name": "once", "clip": ")" +
                         once + R"("} ] })");
    // One second of a 2 s clip is 0.5. The 240 frames that follow add 4 s, or two passes, and give
    // 2.5.
    frames(60);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-3f);
    frames(240);
    EXPECT_NEAR(a->normalizedTime(), 2.5f, 1e-3f) << "a looping state counts its passes";

    a->Play("fast");
    // The state's speed of 2 makes half a second count as one, which is 0.5 of the 2 s clip.
    frames(30);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-3f);
    // The animator's speed multiplies the state's: 0.5 s x 2 x 0.5 is another 0.5 s of clip, or
    // 0.25 of its length, so 0.5 becomes 0.75.
    a->speed = 0.5f;
    frames(30);
    EXPECT_NEAR(a->normalizedTime(), 0.75f, 1e-3f);

    a->speed = 1;
    a->Play("once");
    // The time of a clip that does not loop is not capped at 1: 1.5 s of a 1 s clip reads 1.5.
    frames(90);
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3f);
}

// The clip is stopped at 0.4, just before its event at 0.5, first by the time scale and then by
// disabling the animator. Either stop lasts a full second, so time leaking through would move the
// clip or fire "tick".
TEST_F(AnimationTest, FrozenTimeAndDisabledAnimatorStandStill) {
    const std::string loop = clip("loop", 1, true, R"("events": [ {"time": 0.5, "function": "tick"} ])");
    Animator* a = figure(R"({ "states": [ {"name": "loop", "clip": ")" + loop + R"("} ] })");
    log->listen("tick");
    frames(24); // 0.4
    Time::timeScale = 0;
    frames(60);
    EXPECT_NEAR(a->normalizedTime(), 0.4f, 1e-3f);
    Time::timeScale = 1;
    a->setEnabled(false);
    frames(60);
    EXPECT_NEAR(a->normalizedTime(), 0.4f, 1e-3f);
    EXPECT_TRUE(log->calls.empty());
    a->setEnabled(true);
    // 12 frames take the clip from 0.4 to 0.6. The event fires once, which also shows that the
    // time spent standing still is not caught up afterwards.
    frames(12);
    EXPECT_EQ(log->calls, std::vector<std::string>{"tick"});
}

// ---- events ----

TEST_F(AnimationTest, EventFiresOncePerPassWithItsArgument) {
    const std::string loop = clip("loop", 1, true,
                                  R"("events": [ {"time": 0.5, "function": "move", "intParameter": 7},
                                                 {"time": 0.75, "function": "say", "stringParameter": "hi"} ])");
    figure(R"({ "states": [ {"name": "loop", "clip": ")" + loop + R"("} ] })");
    log->listen("move");
    log->listen("say");
    frames(186); // 3.1 s: three passes over 0.5, two over 0.75... and a third at 2.75
    EXPECT_EQ(log->calls, (std::vector<std::string>{"move(7)", "say(hi)", "move(7)", "say(hi)", "move(7)", "say(hi)"}));
}

// Time 0 is the edge case of event firing: no earlier moment of the pass lies before it, so it has
// to count on entry, whether the state is reached by Play or by a transition.
TEST_F(AnimationTest, EventAtTimeZeroFiresOnEachEntry) {
    const std::string idle = clip("idle", 1, true);
    const std::string hit = clip("hit", 0.5f, false, R"("events": [ {"time": 0, "function": "start"} ])");
    Animator* a = figure(R"({ "parameters": [ {"name": "go", "type": "trigger"} ],
        "states": [ {"name": "idle", "clip": ")" +
                         idle + R"("}, {"name": "hit", "clip": ")" + hit + R"("} ],
        "transitions": [ {"from": "idle", "to": "hit", "conditions": [ {"parameter": "go", "mode": "trigger"} ]} ] })");
    log->listen("start");
    a->Play("hit");
    frames(1);
    EXPECT_EQ(log->calls.size(), 1u);
    frames(60);
    EXPECT_EQ(log->calls.size(), 1u) << "a clip that does not loop passes time 0 once";
    a->Play("idle");
    // The trigger is set while "idle" has only just been played, so the second entry into "hit"
    // comes through the transition and not through Play.
    a->SetTrigger("go");
    frames(2);
    EXPECT_EQ(log->calls.size(), 2u) << "entered by a transition";
}

// During a fade the state being left still shows in the pose, but its events must stay silent. The
// swing is left at 0.3 s and the fade lasts 1 s, so its event at 0.5 falls inside the fade.
TEST_F(AnimationTest, LeavingAStateSkipsItsLaterEvents) {
    const std::string swing = clip("swing", 1, false, R"("events": [ {"time": 0.5, "function": "late"} ])");
    const std::string idle = clip("idle", 1, true);
    Animator* a = figure(R"({ "parameters": [ {"name": "stop", "type": "bool"} ],
        "states": [ {"name": "swing", "clip": ")" +
                         swing + R"("}, {"name": "idle", "clip": ")" + idle + R"("} ],
        "transitions": [ {"from": "swing", "to": "idle", "duration": 1.0,
                          "conditions": [ {"parameter": "stop", "mode": "true"} ]} ] })");
    log->listen("late");
    frames(18);
    a->SetBool("stop", true);
    frames(120); // the swing keeps fading out well past 0.5
    EXPECT_TRUE(log->calls.empty());
}

// Both events sit at 0.2 and fall due in the same frame. The handler of the first calls Play while
// the animator is still sending, and "second" must then be dropped because its state is no longer
// current.
TEST_F(AnimationTest, AHandlerThatChangesStateStopsTheFramesRemainingEvents) {
    const std::string two = clip("two", 1, false, R"("events": [ {"time": 0.2, "function": "first"},
                                                                   {"time": 0.2, "function": "second"} ])");
    const std::string other = clip("other", 1, true);
    Animator* a = figure(R"({ "states": [ {"name": "two", "clip": ")" + two + R"("},
                                          {"name": "other", "clip": ")" +
                         other + R"("} ] })");
    log->listen("second");
    log->exposeMessage("first", [&] { a->Play("other"); });
    frames(30);
    EXPECT_EQ(a->currentStateName(), "other");
    EXPECT_TRUE(log->calls.empty());
}

// ---- blend trees and posing ----

TEST_F(AnimationTest, BlendTreeWeighsTheTwoNearestClips) {
    const std::string c0 = clip("c0", 1, true, holdX(0) + R"(, "events": [ {"time": 0, "function": "c0"} ])");
    const std::string c1 = clip("c1", 1, true, holdX(10) + R"(, "events": [ {"time": 0, "function": "c1"} ])");
    const std::string c2 = clip("c2", 1, true, holdX(20) + R"(, "events": [ {"time": 0, "function": "c2"} ])");
    Animator* a = figure(R"({ "parameters": [ {"name": "Blend", "type": "float"} ],
        "states": [ {"name": "tree", "blend": {"parameter": "Blend", "motions": [
            {"threshold": 0, "clip": ")" +
                         c0 + R"("}, {"threshold": 1, "clip": ")" + c1 + R"("},
            {"threshold": 3, "clip": ")" +
                         c2 + R"("} ]}} ] })");
    // The thresholds are 0, 1 and 3, so the gaps are uneven: Blend 0.25 gives 2.5, while Blend 2
    // lies half-way between 1 and 3 and gives 15. Values outside the range stay at the end clips,
    // -1 at x 0 and 9 at x 20.
    const struct { float blend, x; } cases[] = {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {2, 15}, {3, 20}, {9, 20}};
    for (const auto& c : cases) {
        a->SetFloat("Blend", c.blend);
        frames(1);
        EXPECT_NEAR(part->transform().localPosition.x, c.x, 1e-4f) << "Blend " << c.blend;
    }
    // Events come from the clip that weighs most.
    for (auto name : {"c0", "c1", "c2"}) log->listen(name);
    // At 2.2 the weights are 0.4 for c1 and 0.6 for c2, so only c2 may send its event. Play
    // restarts the tree, which makes the events at time 0 due again now that the log is listening.
    a->SetFloat("Blend", 2.2f);
    a->Play("tree");
    frames(1);
    EXPECT_EQ(log->calls, std::vector<std::string>{"c2"});
}

// The "to" clip has no tracks, so nothing in it drives the part. The fade must still lead
// somewhere, namely to the part's rest pose.
TEST_F(AnimationTest, CrossFadeMovesPartsAcrossAndUndrivenPartsReturnToRest) {
    const std::string from = clip("from", 1, true, holdX(10));
    const std::string to = clip("to", 1, true);
    Animator* a = figure(R"({ "parameters": [ {"name": "go", "type": "bool"} ],
        "states": [ {"name": "from", "clip": ")" +
                         from + R"("}, {"name": "to", "clip": ")" + to + R"("} ],
        "transitions": [ {"from": "from", "to": "to", "duration": 0.5, "conditions": [ {"parameter": "go", "mode": "true"} ]} ] })");
    // The part's pose when the animator bound is its rest pose.
    part->transform().localPosition = {-2, 1, 0};
    // figure() gave the animator its controller while the part still stood where it was created,
    // so it has to bind again to take the new position as rest.
    a->rebind();
    frames(1);
    EXPECT_NEAR(part->transform().localPosition.x, 10, 1e-4f);
    a->SetBool("go", true);
    frames(1);
    EXPECT_TRUE(a->isInTransition());
    frames(15);
    EXPECT_NEAR(part->transform().localPosition.x, 4, 0.3f); // half-way from 10 to -2
    // By now the 30 frames of the 0.5 s fade are over. Rest has y at 1 while the "from" clip held
    // it at 0, so y shows that the whole position returned, not x alone.
    frames(20);
    EXPECT_FALSE(a->isInTransition());
    EXPECT_NEAR(part->transform().localPosition.x, -2, 1e-4f);
    EXPECT_NEAR(part->transform().localPosition.y, 1, 1e-4f);
}

// Play names a start time, and the pose for it must appear even when no time passes. Half-way
// between the keys at 0 and 90 degrees is 45.
TEST_F(AnimationTest, RotationKeysInterpolateAndPlayPosesEvenWhileFrozen) {
    const std::string spin = clip("spin", 1, false,
                                  R"("tracks": [ {"path": "Part", "property": "localEulerAngles",
                                                  "keys": [ [0, 0, 0, 0], [1, 0, 90, 0] ]} ])");
    Animator* a = figure(R"({ "states": [ {"name": "idle", "clip": ")" + clip("idle", 1, true) + R"("},
                                          {"name": "spin", "clip": ")" +
                         spin + R"("} ] })");
    Time::timeScale = 0;
    a->Play("spin", 0.5f);
    frames(1);
    EXPECT_LT(Quaternion::Angle(part->transform().localRotation, Quaternion::Euler(0, 45, 0)), 0.1f);
    Time::timeScale = 1;
    // From 0.5 a further second reaches 1.5, past the last key at 1.
    frames(60);
    EXPECT_LT(Quaternion::Angle(part->transform().localRotation, Quaternion::Euler(0, 90, 0)), 0.1f)
        << "a clip that does not loop holds its last key";
}

// "b" is the default although "a" is listed first. The checks straight after Play run no frame in
// between, so the switch has to show in the name and the time immediately.
TEST_F(AnimationTest, PlaySwitchesAtOnceAndIgnoresUnknownStates) {
    const std::string loop = clip("loop", 1, true);
    Animator* a = figure(R"({ "defaultState": "b",
        "states": [ {"name": "a", "clip": ")" +
                         loop + R"("}, {"name": "b", "clip": ")" + loop + R"("} ] })");
    EXPECT_EQ(a->currentStateName(), "b");
    a->Play("a", 0.25f);
    EXPECT_TRUE(a->IsName("a"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    // Moves the time away from its start, so that the 0 read after the next Play can only come
    // from a restart.
    frames(30);
    a->Play("a");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f) << "playing the current state restarts it";
    a->Play("nowhere");
    EXPECT_EQ(a->currentStateName(), "a");
}

// ---- state behaviours ----

TEST_F(AnimationTest, StateBehavioursSeeEnterUpdatesAndExitInOrder) {
    const std::string idle = clip("idle", 1, true);
    const std::string hit = clip("hit", 0.25f, false);
    Animator* a = figure(R"({ "parameters": [ {"name": "go", "type": "trigger"} ],
        "states": [ {"name": "idle", "clip": ")" +
                         idle + R"("}, {"name": "hit", "clip": ")" + hit + R"("} ],
        "transitions": [ {"from": "idle", "to": "hit", "conditions": [ {"parameter": "go", "mode": "trigger"} ]},
                         {"from": "hit", "to": "idle", "hasExitTime": true, "exitTime": 1} ] })");
    std::vector<std::string> onHit, everywhere;
    a->addStateBehaviour("hit", std::make_unique<StateLog>(onHit));
    a->addMachineBehaviour(std::make_unique<StateLog>(everywhere));
    // Unlike Play, which ignores an unknown state, attaching a behaviour to one throws.
    EXPECT_THROW(a->addStateBehaviour("nowhere", std::make_unique<StateLog>(onHit)), std::invalid_argument);
    frames(2);
    a->SetTrigger("go");
    // Half a second covers the 0.25 s clip and the way back to "idle".
    frames(30);
    EXPECT_EQ(onHit, (std::vector<std::string>{"enter hit", "update hit", "exit hit"}));
    EXPECT_EQ(everywhere, (std::vector<std::string>{"enter idle", "update idle", "exit idle", "enter hit", "update hit",
                                                    "exit hit", "enter idle", "update idle"}));
    EXPECT_NE(a->GetBehaviour<StateLog>(), nullptr);
}
