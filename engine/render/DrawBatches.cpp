#include "engine/render/DrawBatches.h"

#include "engine/render/Material.h"

namespace engine {

namespace {
bool equal(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool equal(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
} // namespace

bool DrawBatches::sameSurface(const Material& a, const Material& b) {
    if (&a == &b) return true;
    return a.mainTexture == b.mainTexture && a.doubleSided == b.doubleSided && a.softEdges == b.softEdges &&
           equal(a.emissionColor, b.emissionColor) && equal(a.mainTextureScale, b.mainTextureScale) &&
           equal(a.mainTextureOffset, b.mainTextureOffset);
}

size_t DrawBatches::batchFor(const FramePlan::Draw& d, bool blended) {
    if (blended) {
        // Only the one just before: anything between them must stay between them.
        if (!batches_.empty()) {
            const Batch& last = batches_.back();
            if (last.mesh == d.mesh && sameSurface(*last.material, *d.material)) return batches_.size() - 1;
        }
    } else {
        std::vector<size_t>& candidates = byMesh_[d.mesh];
        for (size_t b : candidates)
            if (sameSurface(*batches_[b].material, *d.material)) return b;
        candidates.push_back(batches_.size());
    }
    batches_.push_back({d.mesh, d.material, 0, 0});
    return batches_.size() - 1;
}

void DrawBatches::build(const std::vector<FramePlan::Draw>& draws, bool blended) {
    batches_.clear();
    instances_.clear();
    batchOfDraw_.clear();
    for (auto& [mesh, list] : byMesh_) list.clear();

    // Members counted first, so each batch's instances lie side by side in draw order.
    for (const FramePlan::Draw& d : draws) {
        const size_t b = batchFor(d, blended);
        batchOfDraw_.push_back(b);
        ++batches_[b].count;
    }
    size_t next = 0;
    for (Batch& b : batches_) {
        b.first = next;
        next += b.count;
        b.count = 0;
    }
    instances_.resize(next);
    for (size_t i = 0; i < draws.size(); ++i) {
        const FramePlan::Draw& d = draws[i];
        Batch& b = batches_[batchOfDraw_[i]];
        Instance& out = instances_[b.first + b.count++];
        out.model = d.model.m;
        out.normal = d.model.normalMatrix();
        const Color& c = d.material->color;
        out.color = {c.r, c.g, c.b, blended ? c.a : 1.0f};
    }
    // The map keeps meshes of earlier frames; forget them when it has grown well past this one.
    if (byMesh_.size() > 4 * batches_.size() + 64) byMesh_.clear();
}

} // namespace engine
