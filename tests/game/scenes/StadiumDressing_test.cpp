/*
 * Builds stadiums with StadiumDressing::build and compares the objects it returns with what
 * lookups by name, tag and layer find in the world. Further tests check the stumps' place and
 * animation, the crowd's layer in a rendered frame, the sun's direction and that a second build or
 * a scene reload replaces the first dressing. The last test collects the stands' triangles in
 * world space and casts rays at them from the middle of the ground. Builds change global render
 * settings as well as the world, so the fixture puts those back after each test.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

class StadiumDressingTest : public EngineTest {
protected:
    // Drops whatever renderer is current, so a test that draws does not go through one left from
    // elsewhere. The animator is installed for the stumps' animation.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Renderer::setCurrent(nullptr);
        engine::Animator::install();
    }
    // Render settings are static and outlive the world, so a stadium's sky and ambient light would
    // otherwise carry over into the next test.
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderSettings::skybox.reset();
        engine::RenderSettings::ambientLight = ambientSky;
        engine::RenderSettings::ambientGroundColor = ambientGround;
    }
    // Leaves out objects already marked destroyed, which can still be in the world's list.
    static int countNamed(const std::string& name) {
        int n = 0;
        for (const auto& o : engine::World::get().objects())
            if (o->name == name && !o->isDestroyed()) ++n;
        return n;
    }
    // Read while the fixture is constructed, which GoogleTest does anew for each test and before
    // SetUp, so these hold the values from before any build.
    const engine::Color ambientSky = engine::RenderSettings::ambientLight;
    const engine::Color ambientGround = engine::RenderSettings::ambientGroundColor;
};

// The look of a stadium: its sky, its crowd's picture and the pictures on its boards.
std::string lookOf(const StadiumDressing::Objects& d) {
    // Joins texture names and the blue of the sky's upper colour into one string, so two stadiums
    // count as different if any one of these differs. The boards are added in child order, and
    // each needs a renderer with a textured material.
    std::string look =
        d.sky->texture->name() + " " + std::to_string(d.sky->topColor.b) + " " + d.crowdMaterial->mainTexture->name();
    for (engine::Transform* board : d.adFence->transform().children())
        look += " " + board->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial->mainTexture->name();
    return look;
}

} // namespace

TEST_F(StadiumDressingTest, EveryStadiumHasTheNamedObjectsTheMatchFinds) {
    // A set drops duplicates, so it reaches stadiumCount only if no two stadiums share a look.
    std::set<std::string> looks;
    for (int index = 0; index < StadiumDressing::stadiumCount; ++index) {
        SCOPED_TRACE("stadium " + std::to_string(index));
        StadiumDressing::Objects d = StadiumDressing::build(index);
        EXPECT_EQ(d.stadiumIndex, index);

        EXPECT_EQ(GameObject::FindWithTag("ground"), d.ground);
        EXPECT_FLOAT_EQ(d.ground->transform().position().y, 0.0f);
        EXPECT_EQ(GameObject::Find("stamp"), d.stamp);
        EXPECT_EQ(GameObject::Find("boundary_ad_fence"), d.adFence);
        EXPECT_FALSE(d.adFence->transform().children().empty()) << "the boards hang under the fence";
        EXPECT_EQ(GameObject::FindWithTag("boundary1"), d.boundary);
        EXPECT_EQ(engine::RenderSettings::skybox, d.sky);
        ASSERT_NE(d.grassMaterial, nullptr);
        EXPECT_EQ(d.grassMaterial->mainTexture, d.grassTextures[0]);
        EXPECT_NE(d.grassTextures[0], d.grassTextures[1]);
        // Must come before the world is cleared, because lookOf walks the boards, which are
        // objects of that world.
        looks.insert(lookOf(d));
        // Empties the world so that the next stadium's lookups can only find its own objects. The
        // object pointers in d must not be used after this.
        engine::World::get().clear();
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(StadiumDressing::stadiumCount)) << "each stadium looks its own";
}

TEST_F(StadiumDressingTest, AnUnknownStadiumBuildsTheFirst) {
    // Just below the range, just past its end and far outside it.
    for (int index : {-1, StadiumDressing::stadiumCount, 99}) {
        StadiumDressing::Objects d = StadiumDressing::build(index);
        EXPECT_EQ(d.stadiumIndex, 0) << index;
        EXPECT_NE(GameObject::Find("stamp"), nullptr);
        engine::World::get().clear();
    }
}

TEST_F(StadiumDressingTest, StumpsStandWhereTheDeliveriesAssumeThem) {
    StadiumDressing::Objects d = StadiumDressing::build(0);
    EXPECT_LT(Vector3::Distance(d.stamp->transform().position(), {0, 0, -10}), 0.05f);
    // With the batsman's stumps at z = -10, a length of 20.12 puts the bowler's at about z =
    // 10.12.
    const float length = Vector3::Distance(d.stamp->transform().position(), d.bowlerEndStumps->transform().position());
    EXPECT_NEAR(length, 20.12f, 0.1f);
    // The release point sits just in front of the bowler's popping crease.
    const float crease = d.bowlerEndStumps->transform().position().z - StadiumDressing::poppingCreaseDistance;
    EXPECT_NEAR(crease, 8.23f, 1.0f);

    std::vector<std::string> parts;
    for (engine::Transform* c : d.stamp->transform().children()) parts.push_back(c->gameObject().name);
    // Compares the order as well as the names, so reordering the children fails here too.
    EXPECT_EQ(parts, (std::vector<std::string>{"Stump_Off", "Stump_Middle", "Stump_Leg", "Bail_Off", "Bail_Leg"}));
    auto* animator = d.stamp->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    frames(2);
    animator->Play("StumpAnim_02");
    frames(70);
    // The literal is the bail's resting place relative to the stumps. Local position is compared,
    // so only the bail's own movement counts.
    EXPECT_GT(Vector3::Distance(GameObject::Find("stamp/Bail_Off")->transform().localPosition, {0.048f, 0.715f, 0}),
              0.05f)
        << "breaking the stumps sends the bail flying";
}

TEST_F(StadiumDressingTest, TheCrowdIsOnItsOwnLayerSoACameraCanLeaveItOut) {
    StadiumDressing::Objects d = StadiumDressing::build(1);
    ASSERT_EQ(SceneLayers::NameToLayer("Crowd"), SceneLayers::Crowd);
    int crowdSheets = 0;
    // The crowd's sheets are recognised by the material they share, not by layer, so a sheet left
    // on the wrong layer is still found and reported.
    for (engine::MeshRenderer* r : engine::MeshRenderer::all())
        if (r->sharedMaterial == d.crowdMaterial) {
            ++crowdSheets;
            EXPECT_EQ(r->gameObject().layer, SceneLayers::Crowd) << r->gameObject().path();
        }
    EXPECT_GT(crowdSheets, 0);

    // Takes the pose of the dressing's cameraReset, so the view tested is the one the stadium
    // provides for the match camera.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().localPosition = d.cameraReset->position();
    cam->transform().localRotation = d.cameraReset->rotation();
    auto* camera = cam->AddComponent<engine::Camera>();
    // Renders first, because the plan describes the frame just drawn, then counts the opaque draws
    // that use the crowd's material.
    auto crowdDrawn = [&] {
        engine::Renderer::current().render();
        int n = 0;
        for (const auto& draw : engine::Renderer::current().plan().opaque) n += draw.material == d.crowdMaterial.get();
        return n;
    };
    EXPECT_GT(crowdDrawn(), 0) << "the stand behind the batsman is in the picture";
    // Clears only the crowd's bit and leaves the camera where it was, so the fall to zero draws
    // below comes from the mask and not from the view.
    camera->cullingMask &= ~SceneLayers::mask(SceneLayers::Crowd);
    EXPECT_EQ(crowdDrawn(), 0);
}

TEST_F(StadiumDressingTest, TheSunShinesFromBehindTheMainCamera) {
    StadiumDressing::Objects d = StadiumDressing::build(3);
    auto* sun = engine::Light::sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(&sun->gameObject(), d.sun);
    // The direction the light travels, so a negative y means it shines downwards. For unit
    // vectors, a dot product above 0.5 means less than 60 degrees between the light and the
    // camera's view.
    const Vector3 light = d.sun->transform().forward();
    EXPECT_LT(light.y, -0.3f) << "from above";
    EXPECT_GT(Vector3::Dot(light, d.cameraReset->forward()), 0.5f)
        << "the way the camera looks, so faces towards it are lit";
}

TEST_F(StadiumDressingTest, BuildingAgainLeavesOneDressing) {
    // The world is deliberately not cleared between the two builds: the second has to remove the
    // first dressing itself.
    StadiumDressing::build(0);
    StadiumDressing::Objects second = StadiumDressing::build(2);
    // These lookups run before any frame has passed, so the first dressing must be out of reach as
    // soon as the second build returns.
    EXPECT_EQ(GameObject::Find("stamp"), second.stamp);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("ground"), std::vector<GameObject*>{second.ground});
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("boundary1"), std::vector<GameObject*>{second.boundary});
    EXPECT_EQ(&engine::Light::sun()->gameObject(), second.sun) << "the old sun no longer lights the ground";
    frames(1);
    EXPECT_EQ(countNamed("StadiumDressing"), 1);
    EXPECT_EQ(countNamed("stamp"), 1);
}

TEST_F(StadiumDressingTest, ReloadingTheMatchSceneLeavesOneDressing) {
    // The scene's builder is run on each load, so loading the same name twice builds the dressing
    // twice. The frames after each load let it take effect.
    engine::SceneManager::registerScene("cricket ground plane stadium", [] { StadiumDressing::build(1); });
    engine::SceneManager::LoadScene("cricket ground plane stadium");
    frames(2);
    engine::SceneManager::LoadScene("cricket ground plane stadium");
    frames(2);
    EXPECT_EQ(countNamed("StadiumDressing"), 1);
    EXPECT_EQ(countNamed("stamp"), 1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("ground").size(), 1u);
    EXPECT_NE(GameObject::Find("stamp")->GetComponent<engine::Animator>(), nullptr);
}

namespace {
// Whether a ray meets a triangle in front of its origin (Moller-Trumbore), its edges included so
// a ray along the seam of two triangles meets one of them.
bool hits(const Vector3& from, const Vector3& dir, const Vector3& a, const Vector3& b, const Vector3& c) {
    // The point met is a + u * e1 + v * e2. For a = (0,0,1), e1 = (1,0,0), e2 = (0,1,0) and a ray
    // from the origin along (0,0,1), det is -1, u and v are 0 and the distance is 1: a hit at
    // corner a. Along (0,0,-1) the distance is -1, so it is refused.
    const Vector3 e1 = b - a, e2 = c - a, p = Vector3::Cross(dir, e2);
    const float det = Vector3::Dot(e1, p);
    // Near zero, the ray runs parallel to the triangle or the triangle has no area, and the
    // divisions below would fail. The absolute value lets a triangle be met from either side,
    // which the backs of the stands need.
    if (std::abs(det) < 1e-9f) return false;
    const Vector3 t = from - a;
    const float u = Vector3::Dot(t, p) / det;
    constexpr float kEdge = 1e-4f;
    if (u < -kEdge || u > 1 + kEdge) return false;
    const Vector3 q = Vector3::Cross(t, e1);
    const float v = Vector3::Dot(dir, q) / det;
    // The last term is the distance along the ray in lengths of dir; requiring it to be positive
    // drops triangles behind the eye.
    return v >= -kEdge && u + v <= 1 + kEdge && Vector3::Dot(e2, q) / det > 0;
}
} // namespace

// Looking out from the middle above the boards, every way round and up to the roof, the eye meets
// the stands, their backs or their roofs: no sky between two stands or under a roof.
TEST_F(StadiumDressingTest, TheStandsLeaveNoGapToTheSky) {
    StadiumDressing::Objects d = StadiumDressing::build(0);
    std::vector<std::array<Vector3, 3>> triangles;
    for (engine::MeshRenderer* r : engine::MeshRenderer::all()) {
        if (r->gameObject().path().find("/Stands/") == std::string::npos) continue;
        const auto& m = *r->mesh;
        // Three indices make one triangle; the bound i + 2 leaves out an incomplete group at the
        // end.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            std::array<Vector3, 3> t;
            // Vertices are taken into world space once here, so the rays below can be tested
            // without each stand's transform.
            for (size_t k = 0; k < 3; ++k) t[k] = r->transform().TransformPoint(m.vertices[m.indices[i + k]].position);
            triangles.push_back(t);
        }
    }
    // If the path filter matched nothing, every ray would miss; this reports it once instead of
    // 720 times (120 directions by 6 rises).
    ASSERT_FALSE(triangles.empty());
    const Vector3 eye{0, 6, 0};
    for (int yaw = 0; yaw < 360; yaw += 3) {
        for (float rise :
             {0.0f, 0.03f, 0.06f, 0.07f, 0.09f, 0.1f}) { // from the boards' top up to under the roof's edge
            SCOPED_TRACE("yaw " + std::to_string(yaw) + ", rise " + std::to_string(rise));
            const float a = static_cast<float>(yaw) * engine::Mathf::Deg2Rad;
            // Before normalizing, the horizontal part has length 1, so rise is the slope: at 0.1
            // the ray climbs about 5.7 degrees, and 70 away from the eye it is at height 6 + 7 =
            // 13.
            const Vector3 dir = Vector3{std::sin(a), rise, std::cos(a)}.normalized();
            bool met = false;
            for (const auto& t : triangles) met = met || hits(eye, dir, t[0], t[1], t[2]);
            EXPECT_TRUE(met) << "the sky shows through";
        }
    }
}
