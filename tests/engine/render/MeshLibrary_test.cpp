/*
 * Checks the geometry of the library's meshes and the text hints that name them. One table of
 * shapes, coarser cuts included, drives the general checks on normals, winding and holes. Other
 * tests compare sizes and counts with numbers worked out by hand, and follow the chain of coarser
 * cuts to see triangles drop while the size holds. The last test fills a mesh directly to check
 * its revision, bounds and serial.
 */
#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

using namespace engine;

namespace {
// The two flags choose which checks apply. A ring is closed but not convex, since its inner side
// faces the middle; the plane and the quad are open sheets and take neither check.
struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    bool closed;
    bool convex;
};

// Positions rounded to a tenth of a millimetre: seams duplicate vertices for their texture
// coordinates and normals, but the surface meets itself there.
std::tuple<long, long, long> cell(const Vector3& p) {
    // Whole numbers make exact map keys, which floats with rounding errors would not. Rounding to
    // nearest brings 0.29999 and 0.30001 both to 3000, where cutting off would split them into
    // 2999 and 3000.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Built once, on first use. The table holds functions, so the meshes themselves are asked for
// inside the tests, where a failure carries the name of the shape.
const std::vector<Shape>& shapes() {
    static const std::vector<Shape> s{
        {"coarse roundbox",
         [] {
             // The cut is handed out as a shared pointer of its own, so it stays alive even if the
             // full mesh is let go.
             return MeshLibrary::roundedBox({0.3f, 0.5f, 0.2f}, 0.05f)->coarse;
         },
         true, true},
        {"coarse sphere", [] { return MeshLibrary::sphere(0.5f)->coarse; }, true, true},
        {"coarse capsule", [] { return MeshLibrary::capsule(0.2f, 1.5f)->coarse; }, true, true},
        {"coarse cylinder", [] { return MeshLibrary::cylinder(0.3f, 1.0f)->coarse; }, true, true},
        {"far roundbox",
         [] {
             return MeshLibrary::roundedBox({0.3f, 0.5f, 0.2f}, 0.05f)->coarse->coarse;
         },
         true, true},
        {"far sphere", [] { return MeshLibrary::sphere(0.5f)->coarse->coarse; }, true, true},
        {"far capsule", [] { return MeshLibrary::capsule(0.2f, 1.5f)->coarse->coarse; }, true, true},
        {"far cylinder", [] { return MeshLibrary::cylinder(0.3f, 1.0f)->coarse->coarse; }, true, true},
        {"coarse dome", [] { return MeshLibrary::dome(0.13f)->coarse; }, true, true},
        {"far dome", [] { return MeshLibrary::dome(0.13f)->coarse->coarse; }, true, true},
        {"box",
         [] {
             return MeshLibrary::box({1, 2, 3});
         },
         true, true},
        {"roundbox",
         [] {
             return MeshLibrary::roundedBox({0.3f, 0.5f, 0.2f}, 0.05f);
         },
         true, true},
        {"sphere", [] { return MeshLibrary::sphere(0.5f); }, true, true},
        {"capsule", [] { return MeshLibrary::capsule(0.2f, 1.5f); }, true, true},
        {"cylinder", [] { return MeshLibrary::cylinder(0.3f, 1.0f); }, true, true},
        {"dome", [] { return MeshLibrary::dome(0.13f); }, true, true},
        {"ring", [] { return MeshLibrary::ring(65.0f, 0.07f); }, true, false},
        {"plane", [] { return MeshLibrary::plane(10, 4); }, false, false},
        {"quad", [] { return MeshLibrary::quad(2, 1); }, false, false},
    };
    return s;
}
} // namespace

TEST(MeshLibrary, EveryShapeHasUnitNormalsAndTrianglesFacingTheirNormals) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        auto mesh = shape.make();
        ASSERT_FALSE(mesh->vertices.empty());
        // The loop below reads indices in threes, so an incomplete last triangle has to stop the
        // test first.
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        for (const Vertex& v : mesh->vertices) ASSERT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const Vertex& a = mesh->vertices.at(mesh->indices[i]);
            const Vertex& b = mesh->vertices.at(mesh->indices[i + 1]);
            const Vertex& c = mesh->vertices.at(mesh->indices[i + 2]);
            // The direction of the cross product follows the winding, and its length is twice the
            // triangle's area. A triangle without area gives zero and fails the strict comparison
            // below as well.
            Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            // On a round shape no single vertex normal equals that of the flat face, so the sum of
            // the three stands in for it.
            ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f)
                << "triangle " << i / 3 << " faces inwards";
            if (shape.convex) {
                // Catches a shape whose normals and winding are both turned inwards, which the
                // check above would pass. It measures from the centre of the bounds because a
                // dome's origin lies in its flat base, where the product would be zero.
                Vector3 centre = (a.position + b.position + c.position) / 3.0f - mesh->boundsCenter();
                ASSERT_GT(Vector3::Dot(face, centre), 0.0f) << "triangle " << i / 3 << " faces the middle";
            }
        }
    }
}

TEST(MeshLibrary, SolidShapesAreClosed) {
    for (const Shape& shape : shapes()) {
        if (!shape.closed) continue;
        SCOPED_TRACE(shape.name);
        auto mesh = shape.make();
        // Every edge of a closed surface is shared by exactly two triangles, once each way.
        std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
        for (size_t i = 0; i < mesh->indices.size(); i += 3)
            for (size_t k = 0; k < 3; ++k) {
                auto from = cell(mesh->vertices[mesh->indices[i + k]].position);
                // The remainder leads the last corner back to the first, giving the edges 0-1, 1-2
                // and 2-0.
                auto to = cell(mesh->vertices[mesh->indices[i + (k + 1) % 3]].position);
                ++edges[{from, to}];
            }
        for (const auto& [edge, count] : edges) {
            // The neighbouring triangle, wound the same way round, runs along the shared edge in
            // the opposite direction. Looking up the swapped pair finds it.
            auto back = edges.find({edge.second, edge.first});
            ASSERT_EQ(count, 1) << "an edge is used twice the same way";
            ASSERT_TRUE(back != edges.end() && back->second == 1) << "an edge has no neighbour: the surface has a hole";
        }
    }
}

TEST(MeshLibrary, SizesAndCountsMatchTheRequest) {
    auto box = MeshLibrary::box({1, 2, 3});
    EXPECT_EQ(box->vertices.size(), 24u); // four corners per face: hard edges
    // Six faces of two triangles with three indices each.
    EXPECT_EQ(box->indices.size(), 36u);
    EXPECT_EQ(box->boundsMin(), Vector3(-0.5f, -1, -1.5f));
    EXPECT_EQ(box->boundsMax(), Vector3(0.5f, 1, 1.5f));

    auto capsule = MeshLibrary::capsule(0.2f, 1.5f); // height includes the caps
    EXPECT_NEAR(capsule->boundsMax().y - capsule->boundsMin().y, 1.5f, 1e-4f);
    EXPECT_NEAR(capsule->boundsMax().x, 0.2f, 1e-4f);

    auto dome = MeshLibrary::dome(0.13f); // flat at y = 0, round above
    EXPECT_NEAR(dome->boundsMin().y, 0.0f, 1e-5f);
    EXPECT_NEAR(dome->boundsMax().y, 0.13f, 1e-4f);
    EXPECT_NEAR(dome->boundsMax().x, 0.13f, 1e-4f);

    auto ring = MeshLibrary::ring(65, 0.07f);
    // The first number reaches to the middle of the tube and the second is the tube's own radius,
    // so the outer edge is at 65 + 0.07.
    EXPECT_NEAR(ring->boundsMax().x, 65.07f, 1e-3f);
    EXPECT_NEAR(ring->boundsMax().y, 0.07f, 1e-4f);

    auto plane = MeshLibrary::plane(10, 4);
    EXPECT_EQ(plane->vertices.front().normal, Vector3::up());
    auto quad = MeshLibrary::quad(2, 1);
    EXPECT_EQ(quad->vertices.front().normal, Vector3::back());

    // A rounded box keeps the size asked for and rounds its corners in.
    auto round = MeshLibrary::roundedBox({0.3f, 0.5f, 0.2f}, 0.05f);
    EXPECT_NEAR(round->boundsMax().x, 0.15f, 1e-4f);
    EXPECT_NEAR(round->boundsMax().y, 0.25f, 1e-4f);
    float farthest = 0;
    for (const Vertex& v : round->vertices) farthest = std::max(farthest, v.position.magnitude());
    // A sharp corner would lie 0.308 from the middle. Rounding by 0.05 brings it to |(0.1, 0.2,
    // 0.05)| + 0.05, about 0.279, which is under the limit of 0.298.
    EXPECT_LT(farthest, Vector3(0.15f, 0.25f, 0.1f).magnitude() - 0.01f);
}

TEST(MeshLibrary, RoundShapesHaveCoarserCutsOfTheSameSize) {
    for (const auto& mesh :
         {MeshLibrary::roundedBox({0.3f, 0.5f, 0.2f}, 0.05f), MeshLibrary::sphere(0.5f),
          MeshLibrary::capsule(0.2f, 1.5f), MeshLibrary::cylinder(0.3f, 1.0f), MeshLibrary::dome(0.13f)}) {
        SCOPED_TRACE(mesh->name);
        ASSERT_TRUE(mesh->coarse);
        // Multiplying both sides keeps the ratio in whole numbers, with no remainder lost to a
        // division.
        EXPECT_LE(mesh->coarse->indices.size() * 2, mesh->indices.size()) << "at most half the triangles";
        EXPECT_NEAR(mesh->coarse->boundsRadius(), mesh->boundsRadius(), 0.02f);
        const Mesh* far = mesh->coarse->coarse.get();
        ASSERT_TRUE(far);
        EXPECT_LE(far->indices.size() * 4, mesh->coarse->indices.size() * 3)
            << "at most three quarters of the coarse cut";
        // A far box keeps its square corners: they reach a little past the rounded ones.
        EXPECT_NEAR(far->boundsRadius(), mesh->boundsRadius(), 0.04f);
        // The chain ends after two steps, so code that follows coarse must expect null.
        EXPECT_FALSE(far->coarse);
    }
    EXPECT_FALSE(MeshLibrary::box({1, 1, 1})->coarse) << "nothing to save on a box";
}

TEST(MeshLibrary, ShapeHintsNameTheSharedShapes) {
    // This compares pointers, not shapes: a hint must lead to the very mesh object that the direct
    // call returns, so that parts of equal size share one mesh.
    EXPECT_EQ(MeshLibrary::fromShapeHint("capsule 0.2 1.5"), MeshLibrary::capsule(0.2f, 1.5f));
    EXPECT_EQ(MeshLibrary::fromShapeHint("sphere 0.036"), MeshLibrary::sphere(0.036f));
    EXPECT_EQ(MeshLibrary::fromShapeHint("dome 0.13"), MeshLibrary::dome(0.13f));
    EXPECT_EQ(MeshLibrary::fromShapeHint("  cylinder 0.3 1 "), MeshLibrary::cylinder(0.3f, 1.0f));
    auto part = MeshLibrary::fromShapeHint("box 0.3 0.5 0.2");
    EXPECT_EQ(part, MeshLibrary::fromShapeHint("box 0.3 0.5 0.2"));
    EXPECT_NEAR(part->boundsMax().y - part->boundsMin().y, 0.5f, 1e-4f);
    EXPECT_GT(part->vertices.size(), 24u) << "figure boxes are rounded";

    // Among these are an unknown word, too few and too many numbers, letters in place of numbers,
    // and sizes that are negative or zero.
    for (const char* bad :
         {"", "cube 1 1 1", "box 1 2", "box 1 2 3 4", "capsule r h", "sphere -1", "box 1 0 1", "ring 5"}) {
        SCOPED_TRACE(bad);
        try {
            MeshLibrary::fromShapeHint(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // The message has to quote the hint unchanged between single quotes, so that whoever
            // wrote it can find it in their data.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos) << e.what();
        }
    }
}

TEST(Mesh, ChangesMoveTheRevisionAndTheBounds) {
    Mesh m("custom");
    m.vertices = {{{0, 0, 0}, {0, 1, 0}, {0, 0}}, {{2, 0, 0}, {0, 1, 0}, {1, 0}}, {{0, 0, 2}, {0, 1, 0}, {0, 1}}};
    // The order 0, 2, 1 makes the triangle face +y, in line with its normals; 0, 1, 2 would face
    // down.
    m.indices = {0, 2, 1};
    uint64_t before = m.revision();
    // Vertices and indices are plain fields that were written directly, so the change has to be
    // announced.
    m.markChanged();
    EXPECT_GT(m.revision(), before);
    EXPECT_EQ(m.boundsCenter(), Vector3(1, 0, 1));
    // The corners span 0 to 2 in x and z, so the centre is (1, 0, 1) and each corner lies sqrt(2)
    // from it.
    EXPECT_NEAR(m.boundsRadius(), std::sqrt(2.0f), 1e-5f);
    EXPECT_NE(Mesh().serial(), m.serial());
}
