/*
 * Checks how DrawBatches::build turns a planned list of draws into batches, where each batch is a
 * range into one shared array of instances. The fixture offers materials that differ from a plain
 * one in picture, colour or drawing flags, and marks each draw with its distance so that the order
 * of the instances can be read back from a finished batch. The flag given to build chooses between
 * regrouping across the list and merging neighbours alone.
 */
#include "engine/render/DrawBatches.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {
// Draws hold bare pointers to these meshes and materials, so the fixture has to outlive the draws
// and batches made from it. Each test declares it first for that reason.
struct Fixture {
    Mesh limb{"limb"}, head{"head"};
    std::shared_ptr<Texture> shirtPicture = std::make_shared<Texture>("shirt");
    Material shirtA{"shirtA"}, shirtB{"shirtB"}, skin{"skin"}, glowing{"glowing"}, tiled{"tiled"}, sheet{"sheet"},
        feathered{"feathered"};
    Fixture() {
        shirtA.mainTexture = shirtB.mainTexture = shirtPicture;
        shirtB.color = Color(0.2f, 0.4f, 0.6f, 0.5f); // another team's tint of the same picture
        skin.color = Color(0.8f, 0.6f, 0.5f);
        glowing.emissionColor = Color(1, 0, 0);
        tiled.mainTextureScale = {4, 4};
        sheet.doubleSided = true;
        feathered.softEdges = true; // another shader
    }
    static FramePlan::Draw at(const Mesh& m, const Material& mat, float distance) {
        Matrix4x4 model = Matrix4x4::identity();
        model.m[12] = distance; // told apart by their place
        return {&m, &mat, model, distance};
    }
};

// Walks the range first to first + count and reads back matrix element 12, where at() stored the
// distance. The batch index is not checked here, so make sure of the number of batches before
// calling.
std::vector<float> places(const DrawBatches& b, size_t batch) {
    std::vector<float> out;
    const DrawBatches::Batch& x = b.batches()[batch];
    for (size_t i = x.first; i < x.first + x.count; ++i) out.push_back(b.instances()[i].model[12]);
    return out;
}
} // namespace

TEST(DrawBatches, OpaqueDrawsOfOneMeshAndSurfaceGoOutTogetherInTheOrderOfTheirNearestMember) {
    Fixture f;
    DrawBatches b;
    // The limb at 3 joins the limb at 1 across the head between them, as a tint does not part
    // surfaces. The limb at 5 shares its mesh with the first batch and its material with the
    // second; both must match, so it stays alone.
    b.build({Fixture::at(f.limb, f.shirtA, 1), Fixture::at(f.head, f.skin, 2), Fixture::at(f.limb, f.shirtB, 3),
             Fixture::at(f.head, f.skin, 4), Fixture::at(f.limb, f.skin, 5)},
            false);
    ASSERT_EQ(b.batches().size(), 3u);
    EXPECT_EQ(b.batches()[0].mesh, &f.limb);
    EXPECT_EQ(places(b, 0), (std::vector<float>{1, 3}));
    EXPECT_EQ(b.batches()[1].mesh, &f.head);
    EXPECT_EQ(places(b, 1), (std::vector<float>{2, 4}));
    EXPECT_EQ(places(b, 2), (std::vector<float>{5}));
    // Colours travel with each instance; opaque ones are drawn solid whatever their alpha.
    EXPECT_EQ(b.instances()[1].color, (std::array<float, 4>{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(b.instances().size(), 5u);
}

TEST(DrawBatches, BlendedDrawsMergeOnlyWithTheirNeighbourAndKeepTheirAlpha) {
    Fixture f;
    DrawBatches b;
    // 9 and 8 are neighbours and alike, so they merge. The limb at 6 would match them too, but the
    // head at 7 has to be blended before it, so it opens a third batch.
    b.build({Fixture::at(f.limb, f.shirtA, 9), Fixture::at(f.limb, f.shirtB, 8), Fixture::at(f.head, f.skin, 7),
             Fixture::at(f.limb, f.shirtA, 6)},
            true);
    ASSERT_EQ(b.batches().size(), 3u);
    EXPECT_EQ(places(b, 0), (std::vector<float>{9, 8}));
    EXPECT_EQ(places(b, 2), (std::vector<float>{6}));
    EXPECT_EQ(b.instances()[1].color[3], 0.5f);
}

TEST(DrawBatches, SurfacesThatDrawDifferentlyAreNeverMerged) {
    Fixture f;
    const Material* differing[] = {&f.skin, &f.glowing, &f.tiled, &f.sheet, &f.feathered};
    for (const Material* m : differing)
        for (const Material* other : differing)
            EXPECT_EQ(DrawBatches::sameSurface(*m, *other), m == other) << m->name << " and " << other->name;
    EXPECT_TRUE(DrawBatches::sameSurface(f.shirtA, f.shirtB)); // only the colour differs
    EXPECT_FALSE(DrawBatches::sameSurface(f.shirtA, f.skin)); // another picture
}

TEST(DrawBatches, EachInstanceCarriesItsOwnNormalMatrixAndANewFrameStartsAfresh) {
    Fixture f;
    DrawBatches b;
    FramePlan::Draw stretched = Fixture::at(f.limb, f.skin, 1);
    stretched.model.m[0] = 2; // twice as wide: normals shrink along x
    b.build({stretched, Fixture::at(f.limb, f.skin, 2)}, false);
    ASSERT_EQ(b.instances().size(), 2u);
    EXPECT_EQ(b.instances()[0].normal, stretched.model.normalMatrix());
    EXPECT_FLOAT_EQ(b.instances()[0].normal[0], 0.5f);
    EXPECT_FLOAT_EQ(b.instances()[1].normal[0], 1.0f);

    // Building again on the same object must replace the old contents: if they were kept, batch 0
    // would still be the limbs.
    b.build({Fixture::at(f.head, f.skin, 3)}, false);
    ASSERT_EQ(b.batches().size(), 1u);
    EXPECT_EQ(b.batches()[0].mesh, &f.head);
    EXPECT_EQ(places(b, 0), (std::vector<float>{3}));
}
