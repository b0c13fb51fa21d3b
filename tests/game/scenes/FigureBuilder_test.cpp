#include "../../engine/core/EngineFixture.h"
#include "engine/animation/AnimationAsset.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/SceneLayers.h"

#include <set>
#include <string>

using engine::GameObject;
using engine::MeshRenderer;

namespace {

class FigureBuilderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animator::install();
    }
    std::shared_ptr<engine::Material> shirt = std::make_shared<engine::Material>("shirt");
    std::shared_ptr<engine::Material> trousers = std::make_shared<engine::Material>("trousers");

    // The renderer drawing a part: on the part itself or on its "mesh" child.
    static MeshRenderer* drawnBy(GameObject& part) {
        if (auto* r = part.GetComponent<MeshRenderer>()) return r;
        engine::Transform* mesh = part.transform().Find("mesh");
        return mesh ? mesh->gameObject().GetComponent<MeshRenderer>() : nullptr;
    }
};

} // namespace

TEST_F(FigureBuilderTest, TheKitDressesTheFigureAndOnlyTheCarriedPropsShow) {
    GameObject* batsman = FigureBuilder::build(
        {"batsman", "batsman.json", shirt, trousers, {"Bat", "Helmet"}, "batman", SceneLayers::Player});
    auto rig = engine::FigureRig::load("rig.json");
    for (const engine::FigurePart& p : rig->parts()) {
        SCOPED_TRACE(p.path);
        engine::Transform* part = batsman->transform().Find(p.path);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->gameObject().layer, SceneLayers::Player);
        MeshRenderer* r = drawnBy(part->gameObject());
        ASSERT_NE(r, nullptr);
        if (p.material == "kit") {
            EXPECT_EQ(r->sharedMaterial, shirt);
        } else if (p.material == "trousers") {
            EXPECT_EQ(r->sharedMaterial, trousers);
        } else if (p.material == "skin") {
            EXPECT_EQ(r->sharedMaterial, FigureBuilder::sharedMaterial("skin"));
        }
        EXPECT_EQ(part->gameObject().activeSelf(), !p.prop || p.name == "Bat" || p.name == "Helmet");
    }
    EXPECT_EQ(batsman->tag, "batman");
    // Re-dressing the shared kit re-dresses him.
    shirt->mainTexture = engine::Texture::named("kit/ind_away_shirt");
    EXPECT_EQ(drawnBy(*GameObject::Find("batsman/Hips/Spine/Chest"))->sharedMaterial->mainTexture->name(),
              "kit/ind_away_shirt");
}

TEST_F(FigureBuilderTest, TheShadowFollowsTheRunUpAndTheAnimatorPlaysTheController) {
    GameObject* bowler = FigureBuilder::build({"bowler", "bowler.json", shirt, trousers, {"HeldBall"}});
    bowler->transform().setLocalEulerAngles({0, 180, 0});
    frames(2);
    auto* animator = bowler->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "idle");
    auto* shadow = GameObject::Find("bowler/Hips")->GetComponent<engine::BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    // At the top of his mark the hips are 4.5 m behind the root (towards +z once he faces -z).
    EXPECT_NEAR(shadow->blob().centre.z, 4.5f, 0.2f);
    EXPECT_GT(shadow->blob().alpha, 0.3f);
}

TEST_F(FigureBuilderTest, AMistypedControllerIsAnAssetError) {
    EXPECT_THROW(FigureBuilder::build({"x", "no_such_controller.json", shirt, trousers, {}}),
                 engine::AnimationAssetError);
}
