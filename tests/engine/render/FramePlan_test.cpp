/*
 * Checks the plan the renderer makes for a frame: which objects are kept, which list each one goes
 * to and in what order. A test sets up objects around one camera, then plan() runs a frame and
 * hands back the result, so a later change to the scene shows only after another call. Blob
 * shadows go through the same plan. The last test covers screenshots, which have no picture to
 * save when nothing is drawn.
 */
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/driver/Driver.h"
#include "engine/driver/RenderDriverCommands.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyMaterial.h"

using namespace engine;

namespace {
class FramePlanTest : public EngineTest {
protected:
    // The current renderer is cleared before install() so that one set by an earlier test does not
    // carry over.
    void SetUp() override {
        EngineTest::SetUp();
        Renderer::setCurrent(nullptr);
        Renderer::install();
        GameObject* cam = GameObject::Create("cam");
        camera = cam->AddComponent<Camera>();
        opaque = std::make_shared<Material>("opaque");
        glass = std::make_shared<Material>("glass");
        glass->transparent = true;
    }
    GameObject* solid(const char* name, Vector3 at, std::shared_ptr<Material> m, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = at;
        o->layer = layer;
        o->AddComponent<MeshRenderer>(MeshLibrary::sphere(0.5f), m);
        return o;
    }
    // Returns a reference to the renderer's own plan, not a copy. Finish reading one plan before
    // calling this again.
    const FramePlan& plan() {
        frames(1); // the render hook plans the frame
        return Renderer::current().plan();
    }
    static std::vector<float> distances(const std::vector<FramePlan::Draw>& d) {
        std::vector<float> out;
        for (const auto& x : d) out.push_back(x.distance);
        return out;
    }
    Camera* camera = nullptr;
    std::shared_ptr<Material> opaque, glass;
};
} // namespace

TEST_F(FramePlanTest, OpaqueNearToFarThenTransparentFarToNear) {
    solid("far", {0, 0, 30}, opaque);
    solid("near", {0, 0, 5}, opaque);
    // The x offset shows what distance means: depth along the view, which is 12 here, not the
    // straight line to the eye, which would be about 12.04.
    solid("mid", {1, 0, 12}, opaque);
    solid("glassNear", {0, 1, 8}, glass);
    solid("glassFar", {0, 1, 20}, glass);
    const FramePlan& p = plan();
    EXPECT_EQ(distances(p.opaque), (std::vector<float>{5, 12, 30}));
    EXPECT_EQ(distances(p.transparent), (std::vector<float>{20, 8}));
    EXPECT_EQ(p.camera, camera);
    EXPECT_EQ(Renderer::current().stats().opaque, 3);
    EXPECT_EQ(Renderer::current().stats().drawCalls, 0) << "the null renderer draws nothing";
}

TEST_F(FramePlanTest, SoftEdgedPiecesDrawBetweenOpaqueAndTransparentFarToNear) {
    auto laid = std::make_shared<Material>("laid");
    laid->softEdges = true;
    auto laidGlass = std::make_shared<Material>("laidGlass");
    laidGlass->softEdges = laidGlass->transparent = true;
    solid("near", {0, 0, 6}, laid);
    solid("far", {0, 0, 25}, laid);
    solid("ground", {0, 0, 15}, opaque);
    solid("laidGlass", {0, 1, 9}, laidGlass); // blending wins: it goes with the other glass
    const FramePlan& p = plan();
    // The order is the reverse of the opaque one, 25 before 6, although neither material is marked
    // transparent.
    EXPECT_EQ(distances(p.softEdged), (std::vector<float>{25, 6}));
    EXPECT_EQ(distances(p.opaque), (std::vector<float>{15}));
    EXPECT_EQ(distances(p.transparent), (std::vector<float>{9}));
}

TEST_F(FramePlanTest, AGroundDrawsFirstAndKeepsTheSkyAboveTheHorizon) {
    camera->transform().localPosition = {0, 45, 0}; // above any walls: the whole picture may be sky
    solid("ball", {0, 45, 10}, opaque);
    // The open view is checked completely before the field is added, because this reference may
    // show the new plan after the next call.
    const FramePlan& open = plan();
    EXPECT_EQ(open.skyOutline.size(), 4u);
    ASSERT_NE(open.sky, nullptr);
    EXPECT_EQ(open.clearColor, open.sky->horizonColor);

    auto grass = std::make_shared<Material>("grass");
    grass->ground = true;
    solid("field", {0, 40, 20}, grass);
    const FramePlan& p = plan();
    ASSERT_EQ(p.ground.size(), 1u);
    EXPECT_EQ(p.ground[0].material, grass.get());
    EXPECT_EQ(distances(p.opaque), (std::vector<float>{10})) << "the ground is not drawn twice";
    // The count takes in the ball and the field, although the field sits in a list of its own.
    EXPECT_EQ(Renderer::current().stats().opaque, 2);
    // The ground has no depth for the sky to test against: the sky keeps to the upper half of
    // this level picture, and past the ground's edge the picture shows the sky's ground colour.
    ASSERT_GE(p.skyOutline.size(), 3u);
    // Outline corners run from -1 to 1, and a level camera has its horizon at y 0. The slack
    // allows for rounding.
    for (const Vector2& corner : p.skyOutline) EXPECT_GE(corner.y, -1e-4f);
    EXPECT_EQ(p.clearColor, p.sky->groundColor);
}

TEST_F(FramePlanTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    solid("ahead", {0, 0, 10}, opaque);
    solid("behind", {0, 0, -10}, opaque);
    solid("wayLeft", {-40, 0, 10}, opaque);
    solid("beyondFar", {0, 0, 2000}, opaque);
    solid("onLayer9", {0, 0, 12}, opaque, 9);
    // At depth 10 the view reaches up to 10 * tan(30°) = 5.77. The centre is 0.23 above that, so a
    // test of centres alone would drop this sphere.
    solid("edgeOverlap", {0, 6.0f, 10}, opaque); // centre above the view (top at 5.77), surface inside it
    GameObject* off = solid("switchedOff", {0, 0, 11}, opaque);
    off->GetComponent<MeshRenderer>()->setEnabled(false);
    GameObject* hidden = solid("inactive", {0, 0, 11}, opaque);
    hidden->SetActive(false);
    camera->cullingMask = ~(1 << 9);
    EXPECT_EQ(distances(plan().opaque), (std::vector<float>{10, 10}));
    // The four are the three spheres outside the view and the one on the masked layer. The
    // disabled renderer and the inactive object do not add to the count.
    EXPECT_EQ(plan().culled, 4);
    camera->cullingMask = 1 << 9;
    EXPECT_EQ(distances(plan().opaque), (std::vector<float>{12}));
}

TEST_F(FramePlanTest, SmallRoundPartsDrawInTheirCoarseOrFarCut) {
    auto sphere = MeshLibrary::sphere(0.5f);
    // The cuts form a chain: the full mesh points to its coarse cut, and that one to the far cut.
    const Mesh* coarse = sphere->coarse.get();
    ASSERT_NE(coarse->coarse, nullptr);
    solid("near", {0, 0, 3}, opaque);
    solid("middle", {0, 0, 40}, opaque);
    solid("far", {0, 0, 300}, opaque);
    // Opaque draws are sorted near to far, so the indices 0, 1 and 2 below stand for the spheres
    // at 3, 40 and 300.
    const FramePlan& p = plan();
    ASSERT_EQ(p.opaque.size(), 3u);
    EXPECT_EQ(p.opaque[0].mesh, sphere.get());
    EXPECT_EQ(p.opaque[1].mesh, coarse);
    EXPECT_EQ(p.opaque[2].mesh, coarse->coarse.get());
    // Narrowing the view magnifies: the far one fills enough pixels again.
    camera->fieldOfView = 1;
    // Going from 60 degrees to 1 magnifies by tan(30°) / tan(0.5°), about 66 times. The sphere at
    // 300 then looks as large as one at about 4.5 did before, so the choice must follow size on
    // screen and not distance alone.
    EXPECT_EQ(plan().opaque.back().mesh, sphere.get());
}

TEST_F(FramePlanTest, CopiedMaterialChangesOnlyItsRenderer) {
    GameObject* a = solid("a", {0, 0, 5}, opaque);
    GameObject* b = solid("b", {0, 0, 6}, opaque);
    // material() gives this renderer a copy of its own to change, while sharedMaterial on b still
    // points to the original. Writing through the shared pointer would have turned both spheres
    // transparent.
    a->GetComponent<MeshRenderer>()->material()->transparent = true;
    EXPECT_FALSE(opaque->transparent);
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial, opaque);
    EXPECT_EQ(plan().transparent.size(), 1u);
    // A colour with alpha below one blends too.
    b->GetComponent<MeshRenderer>()->material()->color.a = 0.5f;
    EXPECT_EQ(plan().transparent.size(), 2u);
}

TEST_F(FramePlanTest, BlobShadowsSpreadAndFadeWithHeight) {
    GameObject* ball = GameObject::Create("ball");
    BlobShadow* s = ball->AddComponent<BlobShadow>();
    s->radius = 0.1f;
    s->fadeHeight = 8;
    // Starting values beyond the expected range let the first height pass through the same
    // comparisons as the later ones. They also demand a radius above zero at height 0.
    float lastAlpha = 2, lastRadius = 0;
    for (float h : {0.0f, 0.5f, 2.0f, 5.0f, 7.5f}) {
        ball->transform().localPosition = {1, h, 10};
        BlobShadow::Blob b = s->blob();
        EXPECT_EQ(b.centre, Vector3(1, 0, 10)) << h;
        EXPECT_LT(b.alpha, lastAlpha) << h;
        EXPECT_GT(b.radius, lastRadius) << h;
        lastAlpha = b.alpha;
        lastRadius = b.radius;
    }
    ball->transform().localPosition = {1, 1, 10};
    EXPECT_EQ(plan().shadows.size(), 1u);
    ball->transform().localPosition = {1, 9, 10};
    // A height of 9 is past the fadeHeight of 8: alpha is exactly zero there, and the plan leaves
    // the shadow out altogether.
    EXPECT_EQ(s->blob().alpha, 0.0f);
    EXPECT_TRUE(plan().shadows.empty()) << "too high to cast one";
    // Back to a height that did cast a shadow, so that the layer mask is the one reason left for
    // it to be missing.
    ball->transform().localPosition = {1, 1, 10};
    ball->layer = 3;
    camera->cullingMask = ~(1 << 3);
    EXPECT_TRUE(plan().shadows.empty()) << "the camera does not show its layer";
}

TEST_F(FramePlanTest, HeadlessScreenshotsFailClearly) {
    try {
        Renderer::current().screenshot("out.png");
        ADD_FAILURE() << "a headless screenshot succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("headless"), std::string::npos) << e.what();
    }
    Driver d([] { engine::GameLoop::runFrame(1.0f / 60.0f); });
    addRenderDriverCommands(d);
    // Parsing checks the form of a command and running it does the work. A screenshot with a file
    // name therefore parses and fails in run(), while one without a name is refused by parse()
    // itself.
    d.parse("screenshot shot.png\n", "script");
    EXPECT_THROW(d.run(), DriverFailure);
    EXPECT_THROW(d.parse("screenshot\n", "script"), std::invalid_argument);
}
