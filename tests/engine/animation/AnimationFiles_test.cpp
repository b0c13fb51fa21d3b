/*
 * Checks that controllers, clips and figure rigs load from JSON files, and that faulty ones are
 * refused with an error that leads to the fault: a line for broken syntax, a JSON path for wrong
 * content. Each test writes its own files through the fixture and loads them back. Faulty inputs
 * mostly run as tables, with the expected place beside each text. Sound files are loaded too, to
 * check sharing and the placement of rig parts.
 */
#include "AnimationFixture.h"
#include "engine/animation/AnimationAsset.h"
#include "engine/animation/FigureRig.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

// Gives the error text of a controller load, or "loaded" if it succeeds, which matches none of the
// expected fragments and so fails the test. Other exception types pass through.
std::string loadError(const std::filesystem::path& file) {
    try {
        AnimatorController::load(file);
    } catch (const AnimationAssetError& e) {
        return e.what();
    }
    return "loaded";
}

} // namespace

TEST_F(AnimationTest, SyntaxErrorNamesFileLineAndColumn) {
    // A comma is missing between the two fields on the third line, hence the `:3:`. The test pins
    // the line but not the column.
    auto file = write("broken.json", "{\n  \"states\": [\n    {\"name\": \"idle\" \"clip\": \"x.json\"}\n  ]\n}\n");
    EXPECT_THAT(loadError(file), AllOf(HasSubstr("broken.json"), HasSubstr("broken.json:3:")));
}

TEST_F(AnimationTest, InconsistentControllerNamesFileAndJsonPath) {
    const std::string ok = clip("ok", 1, true);
    const std::string state = R"({"name": "idle", "clip": ")" + ok + R"("})";
    const std::string params = R"("parameters": [ {"name": "on", "type": "bool"}, {"name": "f", "type": "float"} ])";
    // Indices in `where` count from zero: two equal thresholds of 1 are reported at motions[1],
    // the first entry that fails to increase, and a repeated state name at states[1], its second
    // use.
    const struct {
        std::string text, where, what;
    } cases[] = {
        {"{" + params + R"(, "states": [ )" + state + R"( ],
           "transitions": [ {"from": "idle", "to": "hitt", "conditions": [ {"parameter": "on", "mode": "true"} ]} ] })",
         "transitions[0].to", "unknown state \"hitt\""},
        {"{" + params + R"(, "states": [ )" + state + R"( ],
           "transitions": [ {"from": "swing", "to": "idle", "conditions": [ {"parameter": "on", "mode": "true"} ]} ] })",
         "transitions[0].from", "unknown state \"swing\""},
        {"{" + params + R"(, "states": [ )" + state + R"( ],
           "transitions": [ {"from": "idle", "to": "idle", "conditions": [ {"parameter": "bating", "mode": "true"} ]} ] })",
         "transitions[0].conditions[0].parameter", "unknown parameter \"bating\""},
        {"{" + params + R"(, "states": [ )" + state + R"( ],
           "transitions": [ {"from": "idle", "to": "idle", "conditions": [ {"parameter": "on", "mode": "greater", "threshold": 1} ]} ] })",
         "transitions[0].conditions[0].mode", "does not apply"},
        {"{" + params + R"(, "states": [ )" + state + R"( ], "transitions": [ {"from": "idle", "to": "idle"} ] })",
         "transitions[0]", "needs conditions or an exit time"},
        {"{" + params + R"(, "states": [ )" + state + R"(, {"name": "gone", "clip": "clips/missing.json"} ] })",
         "states[1].clip", "missing.json: cannot be read"},
        {"{" + params + R"(, "states": [ {"name": "tree", "blend": {"parameter": "on", "motions": []}} ] })",
         "states[0].blend.parameter", "float parameter"},
        {"{" + params + R"(, "states": [ {"name": "tree", "blend": {"parameter": "f", "motions": [
            {"threshold": 1, "clip": ")" +
             ok + R"("}, {"threshold": 1, "clip": ")" + ok + R"("} ]}} ] })",
         "states[0].blend.motions[1].threshold", "thresholds must increase"},
        {"{" + params + R"(, "defaultState": "stance", "states": [ )" + state + R"( ] })", "defaultState",
         "unknown state \"stance\""},
        {"{" + params + R"(, "states": [ )" + state + "," + state + R"( ] })", "states[1].name", "a second state"},
        {"{" + params + R"(, "states": [ {"name": "idle", "clipp": "x.json"} ] })", "states[0].clipp", "unknown field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The colon after `where` makes the match exact: an error at transitions[0].to does not
        // pass for transitions[0]. The same file name is rewritten for each case, so a failed load
        // must not be remembered under its path.
        EXPECT_THAT(loadError(write("inconsistent.json", c.text)),
                    AllOf(HasSubstr("inconsistent.json: " + c.where + ": "), HasSubstr(c.what)));
    }
}

TEST_F(AnimationTest, FaultyClipNamesTheClipFileAndPlace) {
    // Places are within the clip. At keys[1][0] the second key's time, 0.2, lies before the first
    // key's 0.5; the event at 1.5 falls past the length of 1; `tru` breaks the syntax on the
    // second line, which is why that case expects `:2:`.
    const struct {
        std::string clipText, where;
    } cases[] = {
        {R"({ "length": 1, "tracks": [ {"path": "A", "property": "localPosition", "keys": [ [0.5, 0, 0, 0], [0.2, 1, 0, 0] ]} ] })",
         "tracks[0].keys[1][0]"},
        {R"({ "length": 1, "tracks": [ {"path": "A", "property": "rotation", "keys": [ [0, 0, 0, 0] ]} ] })",
         "tracks[0].property"},
        {R"({ "length": 1, "events": [ {"time": 1.5, "function": "move"} ] })", "events[0].time"},
        {R"({ "length": 0 })", "length"},
        {"{ \"length\": 1,\n  \"loop\": tru }", ":2:"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // A new number per case gives each clip and its controller fresh paths, such as
        // clips/faulty0.json and uses_faulty0.json, so nothing loaded for one case can serve
        // another.
        const std::string name = "faulty" + std::to_string(n++);
        write("clips/" + name + ".json", c.clipText);
        const std::string error = loadError(write(
            "uses_" + name + ".json", R"({ "states": [ {"name": "s", "clip": "clips/)" + name + R"(.json"} ] })"));
        EXPECT_THAT(error, AllOf(HasSubstr("uses_" + name + ".json: states[0].clip"), HasSubstr(name + ".json: "),
                                 HasSubstr(c.where)));
    }
}

TEST_F(AnimationTest, ControllerIsLoadedOnceAndSharedWithItsClips) {
    const std::string ok = clip("shared", 1, true);
    auto file = write("once.json", R"({ "states": [ {"name": "a", "clip": ")" + ok + R"("},
                                                    {"name": "b", "clip": ")" +
                                       ok + R"("} ] })");
    auto first = AnimatorController::load(file);
    // The detour through clips/.. spells the same file differently, so sharing cannot rest on the
    // text of the path. `first` is still held here, so nothing is said about a controller whose
    // last owner is gone.
    auto second = AnimatorController::load(dir / "clips" / ".." / "once.json");
    EXPECT_EQ(first.get(), second.get());
    // Both states name one clip file and must get one clip object.
    EXPECT_EQ(first->states()[0].motions[0].clip.get(), first->states()[1].motions[0].clip.get());
}

TEST_F(AnimationTest, RigBuildsNamedPartsAtRestAndRejectsFaultyParts) {
    auto file = write("rig.json", R"({ "parts": [
        {"name": "Hips", "position": [0, 1, 0], "shape": "box 0.3 0.2 0.2"},
        {"name": "Spine", "parent": "Hips", "position": [0, 0.1, 0], "rotation": [0, 90, 0], "shape": "capsule 0.1 0.4"},
        {"name": "Bat", "parent": "Spine", "position": [0, 0, 0.5], "shape": "none", "prop": true} ] })");
    auto rig = FigureRig::load(file);
    GameObject* root = GameObject::Create("batman");
    auto parts = rig->build(*root);
    ASSERT_EQ(parts.size(), 3u);
    // Find walks the object names, so this also proves the nesting. Hips at height 1 plus Spine's
    // 0.1 give the bat's 1.1, and its own 0.5 forward becomes x through Spine's turn.
    Transform* bat = root->transform().Find("Hips/Spine/Bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(rig->find("Bat")->path, "Hips/Spine/Bat");
    EXPECT_TRUE(rig->find("Bat")->prop);
    EXPECT_EQ(rig->find("Spine")->shape.kind, FigureShape::Kind::Capsule);
    // Spine turned 90 degrees about y carries the bat's forward offset to +x.
    EXPECT_TRUE(bat->position() == Vector3(0.5f, 1.1f, 0));

    // In turn: a parent that is not in the rig, a shape word that is not accepted, and a position
    // with two numbers instead of three.
    const struct {
        std::string parts, where;
    } faulty[] = {
        {R"({"name": "Spine", "parent": "Hips", "position": [0, 0, 0]})", "parts[0].parent"},
        {R"({"name": "Hips", "position": [0, 0, 0], "shape": "cube 1"})", "parts[0].shape"},
        {R"({"name": "Hips", "position": [0, 0]})", "parts[0].position"},
    };
    int n = 0;
    for (const auto& f : faulty) {
        auto bad = write("badrig" + std::to_string(n++) + ".json", R"({ "parts": [ )" + f.parts + " ] }");
        try {
            FigureRig::load(bad);
            // Reached only if the load did not throw; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded " << f.where;
        } catch (const AnimationAssetError& e) {
            EXPECT_THAT(e.what(), AllOf(HasSubstr(bad.filename().string() + ": " + f.where)));
        }
    }
}
