#pragma once
#include "engine/render/FramePlan.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// A frame's mesh draws gathered into instanced batches: every draw of one mesh whose material
// differs at most in its colour goes out in one call, each instance with its own matrices and
// colour. A figure's parts share a handful of meshes and materials, so a field of figures costs
// a few dozen calls instead of hundreds.
//
// Opaque draws may be regrouped freely (the depth test decides what shows); batches keep the
// near-to-far order of their nearest member, so the depth test still skips hidden pixels early.
// Blended draws keep their far-to-near order: only neighbours are merged.
class DrawBatches {
public:
    // What the lit shader reads per instance, laid out as the vertex attributes take it.
    struct Instance {
        std::array<float, 16> model;
        std::array<float, 9> normal;
        std::array<float, 4> color;
    };
    struct Batch {
        const Mesh* mesh;
        const Material* material; // the first member's: texture, emission, tiling and sides
        size_t first, count; // range in instances()
    };

    // Replaces the batches with those of `draws`; storage is kept from frame to frame.
    void build(const std::vector<FramePlan::Draw>& draws, bool blended);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Instance>& instances() const { return instances_; }

    // Whether two materials draw the same but for their colour.
    static bool sameSurface(const Material& a, const Material& b);

private:
    // Index of the batch a draw joins, or a new one.
    size_t batchFor(const FramePlan::Draw& d, bool blended);

    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    std::vector<size_t> batchOfDraw_;
    // Batches of each mesh so far (opaque only): a mesh has few surfaces, so a short list.
    std::unordered_map<const Mesh*, std::vector<size_t>> byMesh_;
};

} // namespace engine
