/*
 * Checks the shipped controllers, clips and rigs against what the game expects of them: the parts
 * they drive, the joint names, the blend thresholds and the events. Most tests only load files and
 * inspect the data, without running an engine frame. The last one builds a figure from the rig and
 * plays a stroke through it, so the pieces are also tried together. Names here, odd spellings
 * included, have to match the files exactly.
 */
#include "AnimationFixture.h"
#include "engine/animation/FigureRig.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

const std::filesystem::path kAnimations = std::filesystem::path(ENGINE_ASSET_DIR) / "animations";

// Any JSON file lying directly in the folder counts as a controller unless its name contains
// "rig". Subfolders are not searched. The list is sorted because directory order is unspecified
// and failures should come in the same order on each machine.
std::vector<std::filesystem::path> shippedControllers() {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(kAnimations)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".json" && name.find("rig") == std::string::npos) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps the order of the clip's event list, so a comparison checks order and number as well as
// names.
std::vector<std::string> eventNames(const AnimationClip& clip) {
    std::vector<std::string> out;
    for (const AnimationEvent& e : clip.events) out.push_back(e.function);
    return out;
}

// Returns a reference into the controller, which the caller must keep alive. A missing state is
// reported with the non-fatal EXPECT, because ASSERT cannot be used in a function that returns a
// value. The index is then raised from negative to 0, so the test goes on with the first state
// instead of reading out of bounds.
const AnimatorState& state(const AnimatorController& c, const std::string& name) {
    const int i = c.stateIndex(name);
    EXPECT_GE(i, 0) << c.file() << " has no state " << name;
    return c.states()[static_cast<size_t>(std::max(i, 0))];
}

} // namespace

// A channel whose path is absent from the rig would have no part to move, so each path is looked
// up among the parts of the rig that belongs to the controller.
TEST(ShippedAnimations, EveryControllerLoadsAndDrivesOnlyPartsOfItsRig) {
    const auto controllers = shippedControllers();
    // Guards against passing with nothing checked: an empty list would skip the loop below.
    ASSERT_GE(controllers.size(), 5u);
    auto humanoid = FigureRig::load("rig.json");
    auto stumps = FigureRig::load("stumps_rig.json");
    for (const auto& file : controllers) {
        SCOPED_TRACE(file.filename().string());
        std::shared_ptr<const AnimatorController> c;
        ASSERT_NO_THROW(c = AnimatorController::load(file));
        // The stumps have a rig of their own; the other controllers are all held against the
        // humanoid one.
        const FigureRig& rig = file.filename() == "stumps.json" ? *stumps : *humanoid;
        for (const AnimatorChannel& ch : c->channels()) {
            const bool found = std::any_of(rig.parts().begin(), rig.parts().end(),
                                           [&](const FigurePart& p) { return p.path == ch.path; });
            EXPECT_TRUE(found) << "drives '" << ch.path << "', which the rig does not have";
        }
    }
}

TEST(ShippedAnimations, RigHasTheJointsTheGameNames) {
    auto rig = FigureRig::load("rig.json");
    for (const char* name :
         {"Hips", "Spine", "Chest", "Head", "D_L_Shoulder_Jnt", "ShoulderR", "UpperArmL", "UpperArmR", "ForeArmL",
          "ForeArmR", "HandL", "HandR", "ThighL", "ThighR", "ShinL", "ShinR", "FootL", "FootR", "Bat"})
        EXPECT_NE(rig->find(name), nullptr) << name;
    const FigurePart* shoulder = rig->find("D_L_Shoulder_Jnt");
    // Stops the test here if the joint is missing, since the checks below read through the
    // pointer.
    ASSERT_NE(shoulder, nullptr);
    EXPECT_EQ(shoulder->parent, "Chest");
    EXPECT_LT(shoulder->position.x, 0) << "the left shoulder sits on the figure's left (-x)";
    EXPECT_NE(rig->find("Bat")->path.find("HandR/Bat"), std::string::npos);
    EXPECT_TRUE(rig->find("Bat")->prop);
}

// Each stroke must send "move" exactly once, between a quarter and 0.6 of its clip. For a 1 s clip
// that means between 0.25 and 0.6 s. "gotHit" shares the blend tree but must send nothing.
TEST(ShippedAnimations, StrokeClipsMeetTheBallInsideTheClip) {
    auto c = AnimatorController::load("batsman.json");
    const AnimatorState& strokes = state(*c, "strokes");
    ASSERT_EQ(strokes.motions.size(), 15u);
    for (const AnimatorMotion& m : strokes.motions) {
        SCOPED_TRACE(m.clip->name);
        if (m.clip->name == "gotHit") {
            EXPECT_TRUE(eventNames(*m.clip).empty()) << "being struck is no stroke";
            continue;
        }
        // Fatal on a mismatch, because the next line reads the first event.
        ASSERT_EQ(eventNames(*m.clip), std::vector<std::string>{"move"});
        const float at = m.clip->events[0].time / m.clip->length;
        EXPECT_GT(at, 0.25f);
        EXPECT_LT(at, 0.6f);
        EXPECT_GE(m.clip->length, 0.9f);
        EXPECT_LE(m.clip->length, 1.2f);
        EXPECT_FALSE(m.clip->loop);
    }
}

// The thresholds are the numbers written to "Blend" to pick a clip, so reordering motions is
// harmless but renumbering them would play another clip.
TEST(ShippedAnimations, BlendValuesAndEventsMatchWhatTheGameSends) {
    const struct {
        const char* controller;
        const char* state;
        std::map<float, std::string> clipAt; // threshold -> clip
        std::map<std::string, std::vector<std::string>> events; // clip -> its events in order
    } cases[] = {
        {"batsman.json",
         "strokes",
         {{0, "pull"},
          {1, "straight"},
          {2, "sweep"},
          {3, "cover"},
          {4, "cut"},
          {5, "front"},
          {6, "gotHit"},
          {7, "reverse"},
          {8, "hock"},
          {9, "helicoptor"},
          {10, "defence"},
          {11, "flick"},
          {12, "uper"},
          {13, "square"},
          {14, "leave"}},
         {}},
        {"umpire.json",
         "signals",
         {{0, "out"}, {1, "wide"}, {2, "six"}, {3, "four"}, {4, "noball"}},
         {{"out", {"reset"}},
          {"wide", {"reset"}},
          {"six", {"reset"}},
          {"four", {"reset"}},
          {"noball", {"StartGameAgain"}}}},
        {"keeper.json",
         "takes",
         {{1, "catch"}},
         {{"catch", {"reset"}}, {"diveLeft", {"reset"}}, {"diveRight", {"reset"}}}},
        {"fielder.json", "moves", {{0, "run"}, {1, "walk"}, {2, "pick"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        auto controller = AnimatorController::load(c.controller);
        const AnimatorState& s = state(*controller, c.state);
        // The value indexes the parameter list just below, so a negative one, from a state without
        // a blend, has to end the test first.
        ASSERT_GE(s.blendParameter, 0);
        EXPECT_EQ(controller->parameters()[static_cast<size_t>(s.blendParameter)].name, "Blend");
        for (const auto& [threshold, clip] : c.clipAt) {
            // Exact comparison of floats is sound here because the thresholds are small whole
            // numbers. The threshold is captured under a new name, as C++17 does not let a lambda
            // capture a structured binding directly.
            auto it = std::find_if(s.motions.begin(), s.motions.end(),
                                   [&t = threshold](const AnimatorMotion& m) { return m.threshold == t; });
            ASSERT_NE(it, s.motions.end()) << threshold;
            EXPECT_EQ(it->clip->name, clip) << threshold;
        }
        // Clips are found by name here, so "diveLeft" and "diveRight" are checked for their events
        // without fixing their thresholds.
        for (const auto& [clip, events] : c.events) {
            auto it = std::find_if(s.motions.begin(), s.motions.end(),
                                   [&name = clip](const AnimatorMotion& m) { return m.clip->name == name; });
            ASSERT_NE(it, s.motions.end()) << clip;
            EXPECT_EQ(eventNames(*it->clip), events) << clip;
        }
    }
    auto bowler = AnimatorController::load("bowler.json");
    for (const char* runup : {"runup1", "runup2"}) {
        const AnimationClip& clip = *state(*bowler, runup).motions[0].clip;
        // One release event per run-up, so no delivery can leave the hand twice.
        EXPECT_EQ(eventNames(clip), (std::vector<std::string>{"throww"})) << runup;
        EXPECT_NEAR(clip.length, 2.2f, 0.3f);
        // For a run-up of 2.2 s the release has to come after 1.65 s.
        EXPECT_GT(clip.events[0].time, 0.75f * clip.length) << "the release comes near the end of the run-up";
    }
}

// The whole chain on a real figure: rig, shipped controller, stroke, bat contact, visible swing.
TEST_F(AnimationTest, ShippedBatsmanSwingsAndMeetsTheBallOnce) {
    GameObject* batsman = GameObject::Create("batman");
    FigureRig::load("rig.json")->build(*batsman);
    // The figure is built from the rig instead of by figure(), so it needs an event log of its
    // own; the fixture's log stays null in this test.
    auto* contacts = batsman->AddComponent<EventLog>();
    contacts->listen("move");
    auto* a = batsman->AddComponent<Animator>(AnimatorController::load("batsman.json"));
    Transform* bat = batsman->transform().Find("Hips/Spine/Chest/ShoulderR/UpperArmR/ForeArmR/HandR/Bat");
    ASSERT_NE(bat, nullptr);
    // Lets the idle pose take hold, so the bat is measured in its stance and not in the rig's
    // unposed position.
    frames(10);
    const Vector3 inStance = bat->position();
    // Blend 3 selects "cover". It is set before "bating" so that the stroke state already has the
    // right clip when it is entered.
    a->SetFloat("Blend", 3);
    a->SetBool("bating", true);
    frames(24); // 0.4 s into the cover drive
    EXPECT_GT(Vector3::Distance(bat->position(), inStance), 0.2f);
    // Makes 54 frames, or 0.9 s, since the stroke was called. The strokes test puts contact at
    // 0.72 s at the latest (0.6 of 1.2 s), so it has passed by now and must have been sent once.
    frames(30);
    EXPECT_EQ(contacts->calls, std::vector<std::string>{"move"});
    a->SetBool("bating", false);
    // A second is enough for the stroke to end and the bat to come back close to where it was
    // first measured.
    frames(60);
    EXPECT_TRUE(a->IsName("idle"));
    EXPECT_LT(Vector3::Distance(bat->position(), inStance), 0.1f);
}
