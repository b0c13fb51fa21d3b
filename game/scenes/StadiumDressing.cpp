#include "game/scenes/StadiumDressing.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/GameTextures.h"
#include "game/match/MatchTags.h"
#include "game/scenes/BoardPainter.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/SceneLayers.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshLibrary;
using engine::MeshRenderer;
using engine::Texture;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kRootName = "StadiumDressing";

// How one stadium looks. Stand colours go with the stands' pictures ("stadium/<n>").
struct Look {
    const char* name;
    Color seats, roof; // empty terraces behind the crowd, the roofs
    Color skyTop, skyHorizon, skyGround; // the sky's gradient
    const char* clouds; // the sky's texture
    float cloudRepeat;
    Color ambientSky, ambientGround;
    Color sunColor;
    float sunIntensity, sunPitch; // the sun, or at night the floodlights' wash
    float lampGlow; // floodlight lamps: 0 off, 1 full
    uint32_t boardSeed; // first picture of the board ring
};

const std::array<Look, StadiumDressing::stadiumCount> kLooks{{
    {"day", Color::rgb8(60, 70, 120), Color::rgb8(210, 210, 215), Color::rgb8(58, 120, 214), Color::rgb8(196, 222, 245),
     Color::rgb8(112, 128, 110), "sky/clouds", 2.0f, Color::rgb8(138, 148, 168), Color::rgb8(100, 110, 88),
     Color::rgb8(255, 246, 228), 1.0f, 50.0f, 0.0f, 0},
    {"dusk", Color::rgb8(120, 40, 40), Color::rgb8(60, 60, 65), Color::rgb8(38, 46, 104), Color::rgb8(246, 158, 98),
     Color::rgb8(88, 76, 66), "sky/dusk", 2.5f, Color::rgb8(150, 128, 132), Color::rgb8(96, 84, 70),
     Color::rgb8(255, 200, 150), 0.95f, 24.0f, 0.6f, 10},
    {"overcast", Color::rgb8(40, 100, 60), Color::rgb8(230, 230, 230), Color::rgb8(140, 148, 160),
     Color::rgb8(206, 210, 214), Color::rgb8(110, 114, 108), "sky/overcast", 1.5f, Color::rgb8(172, 176, 184),
     Color::rgb8(112, 118, 104), Color::rgb8(225, 228, 235), 0.5f, 60.0f, 0.0f, 20},
    {"night", Color::rgb8(150, 120, 50), Color::rgb8(80, 80, 85), Color::rgb8(5, 8, 24), Color::rgb8(30, 42, 78),
     Color::rgb8(18, 22, 18), "sky/night", 2.0f, Color::rgb8(82, 88, 108), Color::rgb8(54, 60, 50),
     Color::rgb8(236, 240, 255), 0.95f, 55.0f, 1.0f, 30},
}};

// The stands: four, square to the pitch, meeting at the corners so no sky shows between them; the
// floodlight pylons stand behind the corners.
constexpr float kStandInner = 77.0f, kStandOuter = 89.0f, kStandTop = 12.0f;
constexpr float kStandHalfArc = 45.0f; // degrees either side of the stand's middle
// The crowd fills the middle of each stand; the corners are empty terraces, plain colour, which
// the software rasteriser draws at a fraction of the crowd's cost.
constexpr float kCrowdHalfArc = 36.0f;
constexpr float kBackWallTop = kStandTop + 2.0f; // above the roof's back edge, so none shows under it
constexpr float kPylonRadius = 97.0f, kPylonHeight = 46.0f;

// Pictures painted here for names the engine does not know: a second outfield, the boards and
// the skies of the other stadiums. Painted on first use, like the engine's own.
void addTextureGenerators() {
    using engine::Bitmap;

    Texture::addGenerator("grass/late", [](const std::string&, Texture& t) {
        // Late in the season: a drier, yellower cut.
        Bitmap img = GameTextures::grass(Color::rgb8(104, 148, 60), Color::rgb8(82, 124, 46));
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
    // The boards, painted at about the size the match's cameras see them, so they need no mip
    // levels: under the software rasteriser one more mip-mapped picture in the frame cost some
    // 8 ms a frame in the stadium render bench.
    Texture::addGenerator("boards/", [](const std::string& name, Texture& t) {
        Bitmap img = BoardPainter::paint(static_cast<uint32_t>(std::stoul(name.substr(7))));
        t.filterMode = Texture::FilterMode::Bilinear;
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
    // Clouds recoloured: brightness multiplied by `tint`, cover scaled and raised.
    auto tinted = [](uint32_t seed, Color tint, float coverScale, float coverAdd) {
        return [=](const std::string&, Texture& t) {
            Bitmap img = GameTextures::clouds(seed);
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    Color c = img.get(x, y);
                    img.set(x, y,
                            {c.r * tint.r, c.g * tint.g, c.b * tint.b, std::min(1.0f, c.a * coverScale + coverAdd)});
                }
            t.filterMode = Texture::FilterMode::Bilinear;
            t.setPixels(img.width, img.height, std::move(img.rgba));
        };
    };
    Texture::addGenerator("sky/dusk", tinted(11, {1.0f, 0.7f, 0.62f, 1}, 0.8f, 0.0f));
    Texture::addGenerator("sky/overcast", tinted(12, {0.8f, 0.8f, 0.82f, 1}, 0.5f, 0.5f));
    Texture::addGenerator("sky/night", tinted(13, {0.16f, 0.18f, 0.25f, 1}, 0.5f, 0.0f));
}

std::shared_ptr<Material> material(const std::string& name, Color color, const std::string& texture = {}) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    if (!texture.empty()) m->mainTexture = Texture::named(texture);
    return m;
}

GameObject* solid(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, Vector3 position,
                  GameObject* parent, int layer = SceneLayers::Default) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = layer;
    g->transform().localPosition = position;
    g->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return g;
}

GameObject* empty(const std::string& name, GameObject* parent, Vector3 position = Vector3::zero()) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().localPosition = position;
    return g;
}

// A point on the ground's circle: `degrees` from +z towards +x, as a yaw turns.
Vector3 around(float radius, float degrees, float y = 0) {
    float a = degrees * engine::Mathf::Deg2Rad;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

// A band round the ground's centre between two edges of a profile, (r0, y0) below and (r1, y1)
// above, from angle a0 to a1, facing the centre: terraces, roofs, board rings. The texture runs
// `repeats` times along the band and once from the lower edge to the upper.
std::shared_ptr<Mesh> arcBand(const std::string& name, float r0, float y0, float r1, float y1, float a0, float a1,
                              int segments, float repeats) {
    auto mesh = std::make_shared<Mesh>(name);
    const float dr = r1 - r0, dy = y1 - y0, len = std::hypot(dr, dy);
    const float nOut = -dy / len, nUp = dr / len; // across the profile, towards the centre
    for (int j = 0; j <= segments; ++j) {
        float t = static_cast<float>(j) / static_cast<float>(segments);
        Vector3 out = around(1.0f, a0 + (a1 - a0) * t);
        Vector3 normal = (out * nOut + Vector3::up() * nUp).normalized();
        mesh->vertices.push_back({out * r0 + Vector3::up() * y0, normal, {repeats * t, 0}});
        mesh->vertices.push_back({out * r1 + Vector3::up() * y1, normal, {repeats * t, 1}});
    }
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh->vertices;
        Vector3 face = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        if (Vector3::Dot(face, v[a].normal) < 0) std::swap(b, c);
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    };
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        uint32_t lo = 2 * j, hi = lo + 1, nextLo = lo + 2, nextHi = lo + 3;
        triangle(lo, hi, nextLo);
        triangle(nextLo, hi, nextHi);
    }
    mesh->markChanged();
    return mesh;
}

// A set of stumps from the stumps rig: the three stumps and two bails are its children.
GameObject* stumps(const std::string& name, Vector3 at, GameObject* parent, bool animated) {
    GameObject* set = empty(name, parent, at);
    FigureBuilder::buildParts(*set, *engine::FigureRig::load("stumps_rig.json"),
                              [](const engine::FigurePart& p) { return FigureBuilder::sharedMaterial(p.material); });
    if (animated) set->AddComponent<engine::Animator>(engine::AnimatorController::load("stumps.json"));
    return set;
}

void buildField(StadiumDressing::Objects& out, GameObject* root) {
    // The outfield, mown in 5 m stripes along the pitch.
    out.grassTextures = {Texture::named("grass"), Texture::named("grass/late")};
    out.grassMaterial = std::make_shared<Material>("grass");
    out.grassMaterial->mainTexture = out.grassTextures[0];
    out.grassMaterial->mainTextureScale = {20, 20};
    // Under it only a shoe sole or a bouncing ball dips, by centimetres; they show whole instead.
    out.grassMaterial->ground = true;
    out.ground = solid("ground", MeshLibrary::plane(200, 200), out.grassMaterial, Vector3::zero(), root);
    out.ground->tag = MatchTags::Ground;

    // The strip: 24 m by 3.05 m, its picture carries the creases at both ends.
    const float middle = (StadiumDressing::batsmanStumps.z + StadiumDressing::bowlerStumps.z) * 0.5f;
    auto pitch = material("pitch", Color::white(), "pitch");
    pitch->softEdges = true; // its sides are long straight lines across the picture
    out.pitch = solid("pitch", MeshLibrary::plane(3.05f, 24.0f), pitch, {0, 0.004f, middle}, root);

    // The fielding circle, painted 27.4 m round the middle.
    GameObject* circle = solid("InnerCircle", MeshLibrary::ring(27.4f, 0.06f),
                               material("chalk", Color::rgb8(240, 240, 232)), {0, 0.01f, middle}, root);
    circle->transform().localScale = {1, 0.15f, 1};

    out.stamp = stumps("stamp", StadiumDressing::batsmanStumps, root, true);
    out.bowlerEndStumps = stumps("BowlerEndStumps", StadiumDressing::bowlerStumps, root, false);
}

void buildBoundary(StadiumDressing::Objects& out, GameObject* root, const Look& look) {
    out.rope = solid("BoundaryRope", MeshLibrary::ring(StadiumDressing::boundaryRadius, 0.07f),
                     material("rope", Color::rgb8(242, 242, 236)), {0, 0.07f, 0}, root);
    out.boundary = empty("Boundary", root);
    out.boundary->tag = MatchTags::Boundary;

    // Boards all round, a metre high: eight runs, each repeating its own picture.
    out.adFence = empty(MatchNames::AdFence, root);
    constexpr int kRuns = 8;
    constexpr float kBoardLength = 8.0f; // one picture: 8 m of boards
    const float runLength = 2.0f * engine::Mathf::PI * StadiumDressing::fenceRadius / kRuns;
    for (int i = 0; i < kRuns; ++i) {
        float a0 = 360.0f * static_cast<float>(i) / kRuns;
        auto mesh = arcBand("boards", StadiumDressing::fenceRadius, 0, StadiumDressing::fenceRadius, 1.0f, a0,
                            a0 + 360.0f / kRuns, 8, std::round(runLength / kBoardLength));
        std::string picture = "boards/" + std::to_string(look.boardSeed + static_cast<uint32_t>(i));
        solid("board" + std::to_string(i), mesh, material("board", Color::white(), picture), Vector3::zero(),
              out.adFence);
    }
    // The sightscreens straight behind each end, white so the ball stands out.
    auto screen = material("sightscreen", Color::rgb8(244, 244, 240));
    for (float side : {1.0f, -1.0f}) {
        solid(side > 0 ? "SightScreenBowlerEnd" : "SightScreenBatsmanEnd", MeshLibrary::box({13, 6, 0.4f}), screen,
              {0, 3.0f, side * (StadiumDressing::fenceRadius + 3.0f)}, root);
    }
}

void buildStands(StadiumDressing::Objects& out, GameObject* root, int index, const Look& look) {
    GameObject* stands = empty("Stands", root);
    out.crowdMaterial = material("crowd", Color::white(), "stadium/" + std::to_string(index));
    auto seats = material("terraces", look.seats);
    auto roof = material("roof", look.roof);
    roof->doubleSided = true;
    // A crowd picture is about 32 m of seats across.
    const float arcLength = 2.0f * kCrowdHalfArc * engine::Mathf::Deg2Rad * kStandInner;
    const float repeats = std::round(arcLength / 32.0f);
    for (int i = 0; i < 4; ++i) {
        float mid = 90.0f * static_cast<float>(i);
        float a0 = mid - kStandHalfArc, a1 = mid + kStandHalfArc;
        float c0 = mid - kCrowdHalfArc, c1 = mid + kCrowdHalfArc;
        GameObject* stand = empty("Stand" + std::to_string(i), stands);
        // The empty terrace just behind the crowd, seen wherever the crowd is not drawn.
        solid("terrace", arcBand("terrace", kStandInner + 0.5f, 0, kStandOuter + 0.5f, kStandTop, a0, a1, 12, repeats),
              seats, Vector3::zero(), stand);
        solid("crowd", arcBand("crowd", kStandInner, 0, kStandOuter, kStandTop, c0, c1, 10, repeats), out.crowdMaterial,
              Vector3::zero(), stand, SceneLayers::Crowd);
        // The stand's back, closing the band between the top row and the roof; only above the
        // crowd, which hides the rest (every pixel costs under a software rasteriser).
        solid(
            "backwall",
            arcBand("backwall", kStandOuter + 0.6f, kStandTop - 1.0f, kStandOuter + 0.6f, kBackWallTop, a0, a1, 12, 1),
            seats, Vector3::zero(), stand);
        solid(
            "roof",
            arcBand("roof", kStandOuter + 1.0f, kStandTop + 1.0f, kStandOuter - 7.0f, kStandTop + 3.5f, a0, a1, 12, 1),
            roof, Vector3::zero(), stand);
    }
    // Floodlight pylons in the corners, their lamps turned to the middle.
    auto steel = material("pylon", Color::rgb8(150, 152, 158));
    auto lamps = material("lamps", Color::rgb8(226, 228, 222));
    lamps->emissionColor = Color(1.0f, 0.98f, 0.9f) * look.lampGlow;
    for (int i = 0; i < 4; ++i) {
        float angle = 45.0f + 90.0f * static_cast<float>(i);
        GameObject* pylon = empty("Floodlight" + std::to_string(i), root, around(kPylonRadius, angle));
        pylon->transform().setLocalEulerAngles({0, angle, 0}); // forward points away from the middle
        solid("mast", MeshLibrary::cylinder(0.6f, kPylonHeight), steel, {0, kPylonHeight * 0.5f, 0}, pylon);
        GameObject* head =
            solid("lamps", MeshLibrary::box({9, 5, 0.8f}), lamps, {0, kPylonHeight + 2.0f, -0.8f}, pylon);
        head->transform().setLocalEulerAngles({-20, 0, 0}); // tipped down towards the pitch
    }
}

std::shared_ptr<engine::SkyMaterial> skyOf(const Look& look) {
    auto sky = std::make_shared<engine::SkyMaterial>();
    sky->topColor = look.skyTop;
    sky->horizonColor = look.skyHorizon;
    sky->groundColor = look.skyGround;
    sky->texture = Texture::named(look.clouds);
    sky->textureRepeat = look.cloudRepeat;
    sky->wallTop = kStandTop; // the stands close the view all round, up to their top row
    return sky;
}

void buildSky(StadiumDressing::Objects& out, GameObject* root, const Look& look) {
    out.sky = skyOf(look);
    engine::RenderSettings::skybox = out.sky;
    engine::RenderSettings::ambientLight = look.ambientSky;
    engine::RenderSettings::ambientGroundColor = look.ambientGround;

    // Behind the main camera and a little to its left, so the figures it shows are lit from the front.
    out.sun = empty("Sun", root);
    out.sun->transform().setLocalEulerAngles({look.sunPitch, StadiumDressing::cameraResetEuler.y + 20.0f, 0});
    auto* light = out.sun->AddComponent<engine::Light>();
    light->color = look.sunColor;
    light->intensity = look.sunIntensity;
}

void buildCameraAnchors(StadiumDressing::Objects& out, GameObject* root) {
    GameObject* reset = empty("CameraReset", root, StadiumDressing::cameraResetPosition);
    reset->transform().setLocalEulerAngles(StadiumDressing::cameraResetEuler);
    out.cameraReset = &reset->transform();
    // Net practice: low behind the bowler's arm, the batsman large in the picture.
    GameObject* net = empty("NetCam", root, {StadiumDressing::cameraResetPosition.x, 2.6f, 15.5f});
    net->transform().LookAt(Vector3{0, 0.6f, StadiumDressing::batsmanStumps.z + 2.0f});
    out.netCamera = &net->transform();
}

} // namespace

StadiumDressing::Objects StadiumDressing::build(int stadiumIndex) {
    auto log = engine::Log::get("scenes");
    if (stadiumIndex < 0 || stadiumIndex >= stadiumCount) {
        log->warn("no stadium {} (there are {}): building stadium 0", stadiumIndex, stadiumCount);
        stadiumIndex = 0;
    }
    // A second build replaces the first: hidden now, so no look-up finds it, and gone at the end of the frame.
    if (GameObject* old = GameObject::Find(std::string("/") + kRootName)) {
        old->SetActive(false);
        GameObject::Destroy(old);
    }
    addTextureGenerators();

    const Look& look = kLooks[static_cast<size_t>(stadiumIndex)];
    Objects out;
    out.stadiumIndex = stadiumIndex;
    out.root = GameObject::Create(kRootName);
    buildField(out, out.root);
    buildBoundary(out, out.root, look);
    buildStands(out, out.root, stadiumIndex, look);
    buildSky(out, out.root, look);
    buildCameraAnchors(out, out.root);
    log->info("stadium {} ({}) dressed", stadiumIndex, look.name);
    return out;
}

std::shared_ptr<engine::SkyMaterial> StadiumDressing::sky(int stadiumIndex) {
    if (stadiumIndex < 0 || stadiumIndex >= stadiumCount) {
        engine::Log::get("scenes")->warn("no stadium {} (there are {}): the sky of stadium 0", stadiumIndex,
                                         stadiumCount);
        stadiumIndex = 0;
    }
    addTextureGenerators();
    return skyOf(kLooks[static_cast<size_t>(stadiumIndex)]);
}
