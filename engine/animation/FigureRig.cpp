/*
 * Turns a rig's JSON into a checked list of parts and builds that list as a hierarchy of game
 * objects. load() resolves the path, returns the cached rig if there is one, and otherwise parses
 * the file part by part. Parsing insists that parents come before their children, and build()
 * relies on this to create everything in one pass. Faults are reported through the JSON node they
 * were found in.
 */
#include "engine/animation/FigureRig.h"

#include "engine/animation/AnimationAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

Vector3 vector3(const AssetNode& node) {
    if (node.size() != 3) node.fail("expected [x, y, z]");
    return {node.at(0).number(), node.at(1).number(), node.at(2).number()};
}

FigureShape parseShape(const AssetNode& node) {
    std::istringstream in(node.string());
    std::string kind;
    in >> kind;
    FigureShape s;
    float a = 0, b = 0, c = 0;
    if (kind == "none") {
        s.kind = FigureShape::Kind::None;
    } else if (kind == "box" && (in >> a >> b >> c) && a > 0 && b > 0 && c > 0) {
        s.kind = FigureShape::Kind::Box;
        s.size = {a, b, c};
    } else if (kind == "capsule" && (in >> a >> b) && a > 0 && b >= 2 * a) {
        s.kind = FigureShape::Kind::Capsule;
        s.radius = a;
        s.height = b;
    } else if (kind == "sphere" && (in >> a) && a > 0) {
        s.kind = FigureShape::Kind::Sphere;
        s.radius = a;
    } else {
        node.fail("expected \"box W H D\", \"capsule R H\" (H at least 2R), \"sphere R\" or \"none\"");
    }
    // Anything after the expected numbers is refused, so "sphere 0.1 0.2" fails instead of
    // dropping the 0.2.
    std::string rest;
    if (in >> rest) node.fail("unexpected \"" + rest + "\" after the shape");
    return s;
}

void parseRig(const JsonFile& doc, std::vector<FigurePart>& parts) {
    const AssetNode root = doc.root();
    root.allowOnly({"notes", "parts"});
    AssetNode list = root["parts"];
    if (list.size() == 0) list.fail("a rig needs at least one part");
    std::unordered_map<std::string, size_t> byName;
    for (size_t i = 0; i < list.size(); ++i) {
        AssetNode node = list.at(i);
        node.allowOnly({"name", "parent", "position", "rotation", "shape", "meshOffset", "material", "prop"});
        FigurePart p;
        p.name = node["name"].string();
        // A slash would be mistaken for a separator in the paths joined below.
        if (p.name.empty() || p.name.find('/') != std::string::npos) node["name"].fail("not a usable part name");
        if (byName.count(p.name)) node["name"].fail("a second part named \"" + p.name + "\"");
        p.parent = node.has("parent") ? node["parent"].string() : std::string();
        if (!p.parent.empty()) {
            // Only earlier parts are in the map, which rules out cycles and self-parenting and
            // means the parent's path is already complete: "Hips/Spine" plus "Chest" gives
            // "Hips/Spine/Chest".
            auto it = byName.find(p.parent);
            if (it == byName.end()) node["parent"].fail("parent \"" + p.parent + "\" is not listed before this part");
            p.path = parts[it->second].path + "/" + p.name;
        } else {
            p.path = p.name;
        }
        p.position = vector3(node["position"]);
        if (node.has("rotation")) p.eulerAngles = vector3(node["rotation"]);
        p.shape = node.has("shape") ? parseShape(node["shape"]) : FigureShape{};
        if (node.has("meshOffset")) p.meshOffset = vector3(node["meshOffset"]);
        if (node.has("material")) p.material = node["material"].string();
        p.prop = node.boolean("prop", false);
        // Recorded before the push, while the list's size is still this part's index and its name
        // has not been moved away.
        byName.emplace(p.name, parts.size());
        parts.push_back(std::move(p));
    }
}

} // namespace

std::shared_ptr<const FigureRig> FigureRig::load(const std::filesystem::path& path) {
    static std::unordered_map<std::string, std::shared_ptr<const FigureRig>> cache;
    const std::filesystem::path file = AnimationAsset::resolve(path);
    const std::string key = AnimationAsset::cacheKey(file);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto rig = std::make_shared<FigureRig>();
    parseRig(AnimationAsset::read(file), rig->parts_);
    // Reached only when parsing succeeded, so a faulty file is read afresh on the next call.
    cache.emplace(key, rig);
    return rig;
}

// The pointer refers into the rig's own list, so it is valid only while the rig lives; null when
// no part has the name.
const FigurePart* FigureRig::find(std::string_view name) const {
    for (const FigurePart& p : parts_)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<GameObject*> FigureRig::build(GameObject& figure) const {
    std::vector<GameObject*> objects;
    objects.reserve(parts_.size());
    // The keys borrow the names held in parts_, which does not change during the build.
    std::unordered_map<std::string_view, GameObject*> byName;
    for (const FigurePart& p : parts_) {
        Transform* parent = p.parent.empty() ? &figure.transform() : &byName.at(p.parent)->transform();
        GameObject* obj = GameObject::Create(p.name, parent);
        obj->layer = figure.layer;
        obj->transform().localPosition = p.position;
        obj->transform().setLocalEulerAngles(p.eulerAngles);
        byName.emplace(p.name, obj);
        objects.push_back(obj);
    }
    return objects;
}

} // namespace engine
