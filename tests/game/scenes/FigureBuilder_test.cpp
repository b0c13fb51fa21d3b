/*
 * Builds whole figures from the rig and looks at what came out: the material on each part, the
 * props on show, the shadow, the controller being played and the clothes that go with each role.
 * Most checks compare material pointers, because figures share their kit and a copy would break
 * re-dressing. Parts are looked up by their rig path, and drawnBy() finds the renderer whether it
 * sits on the part or on a child. The last test reads the texture's pixels to see which way the
 * face looks.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/AnimationAsset.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/FigureParts.h"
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
        // Null when neither place has a renderer, so callers check the result before using it
        // where that is in doubt.
        return mesh ? mesh->gameObject().GetComponent<MeshRenderer>() : nullptr;
    }
};

} // namespace

TEST_F(FigureBuilderTest, TheKitDressesTheFigureAndOnlyTheCarriedPropsShow) {
    // He carries no gloves on purpose for the checks below: a figure with both gloves wears pads,
    // and its shins are then no longer in the trousers material.
    GameObject* batsman = FigureBuilder::build(
        {"batsman", "batsman.json", shirt, trousers, {"Bat", "Helmet"}, "batman", SceneLayers::Player});
    auto rig = engine::FigureRig::load("rig.json");
    // Walks the rig itself rather than a fixed list, so a part added to rig.json is checked too.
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
        } else if (p.name == "Head") {
            // Asked by name before the skin case, so a head that the rig marks as skin is still
            // held to its face.
            EXPECT_EQ(r->sharedMaterial, FigureParts::head()) << "the head wears a face";
        } else if (p.material == "skin") {
            EXPECT_EQ(r->sharedMaterial, FigureBuilder::sharedMaterial("skin"));
        }
        // Body parts are always on; a prop is on only if it was asked for, so GloveL must be off
        // here.
        EXPECT_EQ(part->gameObject().activeSelf(), !p.prop || p.name == "Bat" || p.name == "Helmet");
    }
    EXPECT_EQ(batsman->tag, "batman");
    // Re-dressing the shared kit re-dresses him.
    shirt->mainTexture = engine::Texture::named("kit/ind_away_shirt");
    // The new picture shows without a rebuild because the renderer points at the same material; a
    // copy made by the builder would still hold the old one.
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
    // The shadow sits on the hips because the clip moves them while the root stays where it was
    // put; on the root it would stay at z = 0 during the run-up.
    auto* shadow = GameObject::Find("bowler/Hips")->GetComponent<engine::BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    // At the top of his mark the hips are 4.5 m behind the root (towards +z once he faces -z).
    EXPECT_NEAR(shadow->blob().centre.z, 4.5f, 0.2f);
    EXPECT_GT(shadow->blob().alpha, 0.3f);
}

TEST_F(FigureBuilderTest, AMistypedControllerIsAnAssetError) {
    // The bad name must surface during build itself, before any frame is run.
    EXPECT_THROW(FigureBuilder::build({"x", "no_such_controller.json", shirt, trousers, {}}),
                 engine::AnimationAssetError);
}

// Dressed as the side he plays for: a fielder in a cap of his shirt and trousers to the shoes;
// a batsman (gloves) in a helmet and pads; the keeper in pads and his own bigger gloves.
TEST_F(FigureBuilderTest, EachManIsDressedForHisPlace) {
    struct Case {
        const char* name;
        std::vector<std::string> props;
        bool cap, pads, keeperGloves;
    };
    // All three use the same controller, so the props alone tell them apart: no gloves makes a
    // fielder, gloves with a bat a batsman, gloves without a bat the keeper.
    const std::vector<Case> cases{
        {"fielder", {}, true, false, false},
        {"striker", {"Bat", "Helmet", "GloveL", "GloveR"}, false, true, false},
        {"keeper", {"Helmet", "GloveL", "GloveR"}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* f = FigureBuilder::build({c.name, "fielder.json", shirt, trousers, c.props});
        const std::string head = std::string(c.name) + "/Hips/Spine/Chest/Head";
        // The cap hangs under the head's mesh, not under the head part; a null here is a valid
        // answer, meaning no cap.
        engine::Transform* cap = GameObject::Find(head + "/mesh")->transform().Find("cap");
        EXPECT_EQ(cap != nullptr, c.cap);
        if (cap) {
            EXPECT_EQ(cap->gameObject().GetComponent<MeshRenderer>()->sharedMaterial, shirt);
        }
        auto rig = engine::FigureRig::load("rig.json");
        for (const char* shin : {"ShinL", "ShinR"}) {
            GameObject* leg = GameObject::Find(std::string(c.name) + "/" + rig->find(shin)->path);
            ASSERT_NE(leg, nullptr);
            MeshRenderer* drawn = drawnBy(*leg);
            engine::Transform* pad = drawn->transform().Find("pad");
            EXPECT_EQ(pad != nullptr, c.pads) << shin;
            // Both sides are truth values: with pads the shin must wear something other than the
            // trousers, without them exactly that material.
            EXPECT_EQ(drawn->sharedMaterial == trousers, !c.pads) << shin << ": trousers down to the shoes";
        }
        engine::Transform* glove = f->transform().Find(rig->find("GloveL")->path); // hidden on a fielder
        ASSERT_NE(glove, nullptr);
        // Fielder and batsman share the common glove material; the keeper's must be a different
        // one.
        EXPECT_EQ(drawnBy(glove->gameObject())->sharedMaterial != FigureBuilder::sharedMaterial("gloves"),
                  c.keeperGloves);
        // Removes this figure before the next case, so no pointer taken inside the loop may be
        // used after this.
        engine::World::get().clear();
    }
}

// The face is painted where the figure looks (+z), the hair over the crown and at the back.
TEST_F(FigureBuilderTest, TheFaceLooksTheWayTheFigureFaces) {
    // The figure is left unturned, so directions in the head mesh's own space are also the
    // figure's directions.
    GameObject* f = FigureBuilder::build({"bowler", "bowler.json", shirt, trousers, {}});
    MeshRenderer* head = drawnBy(*GameObject::Find("bowler/Hips/Spine/Chest/Head"));
    ASSERT_NE(head, nullptr);
    ASSERT_NE(f, nullptr);
    const engine::Texture& picture = *head->sharedMaterial->mainTexture;
    auto colourAt = [&](engine::Vector3 towards) {
        // The head's vertex farthest that way and the picture under its texture coordinate.
        const engine::Vertex* best = nullptr;
        // The largest dot product wins and a tie keeps the earlier vertex. The mesh needs at least
        // one vertex, since best is used without a check.
        for (const engine::Vertex& v : head->mesh->vertices)
            if (!best || engine::Vector3::Dot(v.position, towards) > engine::Vector3::Dot(best->position, towards))
                best = &v;
        // A coordinate of exactly 1 would land one past the last column: for a picture 64 wide, 64
        // is pulled back to 63.
        int x = std::clamp(static_cast<int>(best->uv.x * static_cast<float>(picture.width())), 0, picture.width() - 1);
        // Texture v runs upwards but rows are stored from the top, hence 1 - v: v = 1 reads row 0.
        int y = std::clamp(static_cast<int>((1 - best->uv.y) * static_cast<float>(picture.height())), 0,
                           picture.height() - 1);
        // Four bytes a pixel, row after row: in a picture 64 wide, x = 2, y = 1 starts at byte (64
        // + 2) * 4 = 264.
        const uint8_t* p = &picture.pixels()[static_cast<size_t>((y * picture.width() + x) * 4)];
        // The plain mean of red, green and blue, from 0 to 255; the fourth byte is left out.
        return (p[0] + p[1] + p[2]) / 3;
    };
    const engine::Vector3 front{0, 0, 1}, back{0, 0, -1}, crown{0, 1, 0};
    const int skin = colourAt(front); // between the eyes
    EXPECT_GT(skin, 120) << "skin where he looks";
    // Hair is judged against this head's own skin, not a fixed shade: with skin at 180 it must be
    // below 150.
    EXPECT_LT(colourAt(back), skin - 30) << "hair at the back of his head";
    EXPECT_LT(colourAt(crown), skin - 30) << "hair on top";
}
