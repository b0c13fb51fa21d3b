/*
 * Loads the cut-scene placements from JSON and hands them out by scene name. A static schema lists
 * the fields each record takes, with their kinds and ranges, and a load checks the document
 * against it in both directions. The new records are gathered in a local map and moved into the
 * shared store only when all of them have been read, so a failed load leaves the earlier ones in
 * use. Lookups read that store and load the default file themselves when it is still empty. What
 * they return refers into the store, so a later successful load invalidates it.
 */
#include "game/scenes/CutScenePlacements.h"

#include "engine/core/Assert.h"
#include "engine/core/JsonFile.h"

#include <initializer_list>
#include <optional>

namespace {

// The kind selects the reader in readScene and also the map the value is kept in, so a key has to
// be fetched later with the accessor of the same kind.
enum class Kind { Number, Point, Camera };
struct Field {
    const char* key;
    Kind kind;
    // A number declared without limits, such as "firstDancer", gets this range. Points and cameras
    // ignore it and have their limits in readPoint and readCamera.
    float lo = -1000.0f, hi = 1000.0f; // numbers only
};
// The scene name is both the key of the record in the file and the key it is stored under, so of()
// has to be given exactly this spelling.
struct SceneFields {
    const char* scene;
    std::vector<Field> fields;
};

constexpr float kMaxSeconds = 60.0f, kMaxSpeed = 100.0f;
// Kept above zero because scene builders divide by it: a walk of 12 over 8 seconds gives a speed
// of 1.5.
Field seconds(const char* key) { return {key, Kind::Number, 0.01f, kMaxSeconds}; }
Field speed(const char* key) { return {key, Kind::Number, 0.01f, kMaxSpeed}; }
// A negative distance is refused, so the builders supply the sign themselves, as with a pair of
// figures placed at -apart and +apart.
Field distance(const char* key) { return {key, Kind::Number, 0.0f, 200.0f}; }
Field yaw(const char* key) { return {key, Kind::Number, -360.0f, 360.0f}; }
Field point(const char* key) { return {key, Kind::Point}; }
Field camera(const char* key) { return {key, Kind::Camera}; }

// What each scene builder reads. Gate-frame points are [ahead, across, up] from the scene's start.
const std::vector<SceneFields>& schema() {
    // Built on first use and kept for the rest of the run. A field added here becomes one the file
    // must give, and a builder asking for a key that is not listed here trips the assertion in the
    // accessor.
    static const std::vector<SceneFields> s = {
        {"Shared", {point("gate"), {"creaseSide", Kind::Number, -3.0f, 3.0f}, seconds("celebrationLoop")}},
        {"Entrance",
         {seconds("seconds"), distance("walk"), distance("fromGate"), distance("umpiresAhead"),
          distance("umpiresApart"), distance("rowGap"), distance("fileGap"), distance("focusBehind"),
          distance("focusHeight"), camera("camera")}},
        {"BatsmenWalkOut",
         {seconds("seconds"),
          distance("walk"),
          distance("fromGate"),
          distance("apart"),
          distance("focusHeight"),
          point("cameraAt"),
          {"fieldOfView", Kind::Number, 10.0f, 120.0f}}},
        {"BowlerWarmUp",
         {point("mark"), yaw("facing"), point("jogFrom"), speed("jogSpeed"), camera("standingCamera"),
          camera("joggingCamera")}},
        {"VSshow",
         {point("captainFrom"), point("captainTo"), speed("captainSpeed"), point("umpire"), yaw("umpireYaw"),
          point("focus"), camera("camera")}},
        {"WalkIn", {point("from"), speed("speed"), yaw("facing"), camera("camera")}},
        {"BatsmanOut",
         {point("fromCrease"), distance("walk"), speed("speed"), point("fielder1"), point("fielder2"),
          camera("camera")}},
        {"BatsmanIn", {distance("fromGate"), distance("walk"), speed("speed"), camera("camera")}},
        {"BatsmanCelebration",
         {yaw("facing"), camera("raisedCamera"), point("runFrom"), point("runTo"), speed("runSpeed"), point("focus"),
          camera("togetherCamera")}},
        {"BowlerCelebration",
         {point("followThrough"),
          yaw("facing"),
          camera("armsUpCamera"),
          point("meet"),
          speed("bowlerSpeed"),
          point("keeperFrom"),
          point("keeperTo"),
          speed("keeperSpeed"),
          point("slipFrom"),
          point("slipTo"),
          speed("slipSpeed"),
          point("meetFocus"),
          camera("runCamera"),
          point("huddle"),
          distance("huddleRadius"),
          {"huddlePace", Kind::Number, 0.1f, 3.0f},
          {"huddlePaceStep", Kind::Number, 0.0f, 1.0f},
          point("huddleFocus"),
          camera("huddleCamera")}},
        {"BowlerDismay",
         {point("start"),
          point("walkTo"),
          point("cameraOffset"),
          distance("chestHeight"),
          speed("runSpeed"),
          speed("walkSpeed"),
          {"fieldOfView", Kind::Number, 10.0f, 120.0f}}},
        {"Cheerleaders",
         {yaw("sceneYaw"),
          distance("beyondRope"),
          point("stageSize"),
          {"firstDancer", Kind::Number},
          distance("dancerGap"),
          yaw("facing"),
          {"dancePace", Kind::Number, 0.1f, 3.0f},
          {"dancePaceStep", Kind::Number, 0.0f, 1.0f},
          point("focus"),
          camera("camera")}},
        {"FakeOneFielder",
         {point("start"),
          distance("cameraBehind"),
          distance("cameraHeight"),
          {"cameraPitch", Kind::Number, -90, 90},
          {"fieldOfView", Kind::Number, 10.0f, 120.0f},
          distance("release"),
          distance("releaseHeight"),
          point("gloves"),
          speed("throwSpeed")}},
        {"Runners", {yaw("sceneYaw"), distance("laneSide"), point("focus"), camera("camera")}},
        {"HandShake", {point("from"), point("to"), speed("speed"), point("focus"), camera("camera")}},
        {"PlayerSweat", {yaw("facing"), seconds("shuffleEvery"), camera("camera")}},
    };
    return s;
}

// Every coordinate is held within 1000 of zero. The order is x, y, z, except that gate-frame
// points use the same three slots for ahead, across and up.
engine::Vector3 readPoint(const engine::JsonNode& n) {
    n.arraySize("coordinates (x, y, z)", 3, true);
    return {n.at(0).number(-1000.0f, 1000.0f), n.at(1).number(-1000.0f, 1000.0f), n.at(2).number(-1000.0f, 1000.0f)};
}

CameraMove readCamera(const engine::JsonNode& n) {
    n.allowOnly({"from", "to", "seconds", "fieldOfView"});
    CameraMove m;
    m.from = readPoint(n["from"]);
    m.to = readPoint(n["to"]);
    m.seconds = n["seconds"].number(0.01f, kMaxSeconds);
    // The lens falls back to the 40 degrees of CameraMove when the record leaves it out; the other
    // three values have no fallback.
    m.fieldOfView = n.number("fieldOfView", m.fieldOfView, 10.0f, 120.0f);
    return m;
}

CutScenePlacement readScene(const engine::JsonNode& n, const SceneFields& fields) {
    const engine::JsonNode record = n[fields.scene];
    if (!record.json().is_object()) record.fail("expected an object");
    // Stray keys are refused before any value is read, so a misspelt field is reported under its
    // own spelling and not as a missing one.
    for (const auto& item : record.json().items()) {
        // "notes" is let through and never read, so a record can carry free text.
        bool known = item.key() == "notes";
        for (const Field& f : fields.fields) known = known || item.key() == f.key;
        if (!known) record[item.key().c_str()].fail("unknown field");
    }
    std::map<std::string, float> numbers;
    std::map<std::string, engine::Vector3> points;
    std::map<std::string, CameraMove> cameras;
    // Walks the schema and not the file's keys, so a field the file lacks is still asked for here
    // instead of being passed over.
    for (const Field& f : fields.fields) {
        const engine::JsonNode v = record[f.key];
        switch (f.kind) {
        case Kind::Number: numbers[f.key] = v.number(f.lo, f.hi); break;
        case Kind::Point: points[f.key] = readPoint(v); break;
        case Kind::Camera: cameras[f.key] = readCamera(v); break;
        }
    }
    return {std::move(numbers), std::move(points), std::move(cameras)};
}

// Empty until a load succeeds, which is what of() tests. As a function-local static it is
// initialised on first use, whatever the order in which other statics are set up.
std::optional<std::map<std::string, CutScenePlacement>>& stored() {
    static std::optional<std::map<std::string, CutScenePlacement>> s;
    return s;
}

} // namespace

// Finds only keys declared as numbers; a point or camera of the same name sits in another map.
// at() throws on an unknown key and never adds one.
float CutScenePlacement::number(const std::string& key) const {
    ENGINE_ASSERT(numbers_.count(key), "the scene's record declares this number");
    return numbers_.at(key);
}

engine::Vector3 CutScenePlacement::point(const std::string& key) const {
    ENGINE_ASSERT(points_.count(key), "the scene's record declares this point");
    return points_.at(key);
}

// Refers into the stored record, so copy the move if it has to outlast a reload.
const CameraMove& CutScenePlacement::camera(const std::string& key) const {
    ENGINE_ASSERT(cameras_.count(key), "the scene's record declares this camera");
    return cameras_.at(key);
}

void CutScenePlacements::load(const std::filesystem::path& path) {
    const engine::JsonFile doc = engine::JsonFile::load(path);
    const engine::JsonNode root = doc.root();
    std::map<std::string, CutScenePlacement> scenes;
    if (!root.json().is_object()) root.fail("expected an object");
    // Record names are checked before any record is read, so a misspelt scene is reported as such
    // and not as an absent one.
    for (const auto& item : root.json().items()) {
        bool known = item.key() == "notes";
        for (const SceneFields& s : schema()) known = known || item.key() == s.scene;
        if (!known) root[item.key().c_str()].fail("not a cut-scene");
    }
    for (const SceneFields& s : schema()) scenes.emplace(s.scene, readScene(root, s));
    stored() = std::move(scenes);
}

// The first call may read the default file, so a JSON error can come out of a lookup. To use
// another file from the start, call load() with its path before anything asks for a scene.
const CutScenePlacement& CutScenePlacements::of(const std::string& scene) {
    if (!stored()) load();
    ENGINE_ASSERT(stored()->count(scene), "every scene builder has its record");
    return stored()->at(scene);
}

// Comes from the schema and not from the loaded records, so it needs no load and cannot fail on a
// bad file.
std::vector<std::string> CutScenePlacements::sceneNames() {
    std::vector<std::string> names;
    for (const SceneFields& s : schema()) names.emplace_back(s.scene);
    return names;
}
