// Posing: the clips' keys of the current state (and of the state it fades from) summed into the
// parts, eagerly every advance or, headless, on demand for the parts something reads.
#include "engine/animation/Animator.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool gPoseOnDemand = false;
} // namespace

// Takes effect at the next onDemandBind(), which copies the flag into onDemand_; animators already
// bound keep their mode.
void Animator::setPoseOnDemand(bool on) { gPoseOnDemand = on; }
bool Animator::posesOnDemand() { return gPoseOnDemand; }

// A slot number is the index in this list plus one, which leaves 0 free to mean that a part has no
// pending pose.
std::vector<Animator*>& Animator::onDemandSlots() {
    static std::vector<Animator*> slots;
    return slots;
}

// Marks each bound part as pending under this animator's slot, so that settle() can find the
// animator from the part alone. The slot is taken once and kept when binding happens again.
void Animator::onDemandBind() {
    onDemand_ = gPoseOnDemand;
    if (!onDemand_) return;
    if (!slot_) {
        onDemandSlots().push_back(this);
        slot_ = static_cast<uint32_t>(onDemandSlots().size());
        Transform::settlePendingPose = &Animator::settle;
    }
    for (Binding& b : bindings_) {
        if (!b.target) continue;
        b.posed = false;
        b.target->setPendingPose(slot_);
    }
}

// The mark is cleared first, so the part stops being pending even when the slot's entry is null
// and nothing gets posed.
void Animator::settle(Transform& part, uint32_t slot) {
    part.setPendingPose(0);
    const auto& slots = onDemandSlots();
    if (slot <= slots.size() && slots[slot - 1]) slots[slot - 1]->observe(part);
}

void Animator::observe(Transform& part) {
    // The part and every animated part above it: its world pose is made of theirs.
    bool any = false;
    // Parts already posed are skipped. The others become fresh, which limits the apply() below to
    // them, and lose their pending mark before it writes to them.
    for (Binding& b : bindings_) {
        if (!b.target || b.posed || !part.IsChildOf(*b.target)) continue;
        b.posed = true;
        b.fresh = true;
        b.target->setPendingPose(0);
        any = true;
    }
    // Uses the snapshot from the last pose(), not the present clock. Before the first pose() there
    // is no snapshot and the parts keep the values they have.
    if (any && havePose_) apply(lastPose_, true);
    for (Binding& b : bindings_) b.fresh = false;
}

// Freezes all that apply() needs, so the pose can be worked out later. With fadeElapsed_ 0.025 and
// fadeDuration_ 0.1, fade is 0.25: the current state weighs 0.25 and the one it fades from 0.75.
// Without a fade it is 1 and the from fields go unused.
Animator::PoseState Animator::capture() const {
    PoseState p;
    p.state = current_;
    p.time = time_;
    p.fade = fading_ ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
    p.current = weights(current_);
    if (p.fade < 1.0f) {
        p.fadeFrom = fadeFrom_;
        p.fadeFromTime = fadeFromTime_;
        p.from = weights(fadeFrom_);
    }
    return p;
}

void Animator::pose() {
    poseDirty_ = false;
    lastPose_ = capture();
    havePose_ = true;
    apply(lastPose_, false);
}

// Adds one state's motions to the accumulators, splitting its weight between up to two neighbours
// of a blend tree. A weight of 0.25 with secondWeight 0.4 gives shares of 0.15 and 0.1. A negative
// motion index means there is none.
void Animator::accumulate(int state, const MotionWeights& w, float normalizedTime, float weight, bool freshOnly) {
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state)];
    const int motions[2] = {w.first, w.second};
    const float shares[2] = {weight * (1.0f - w.secondWeight), weight * w.secondWeight};
    for (int k = 0; k < 2; ++k) {
        if (motions[k] < 0 || shares[k] <= 0.0f) continue;
        const AnimatorMotion& m = s.motions[static_cast<size_t>(motions[k])];
        const AnimationClip& clip = *m.clip;
        // A looping clip keeps only the fraction, so 2.25 plays at a quarter of its length; any
        // other clip holds its end.
        const float t = clip.loop ? (normalizedTime - std::floor(normalizedTime)) * clip.length
                                  : std::min(normalizedTime, 1.0f) * clip.length;
        const float share = shares[k];
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            const AnimationTrack& track = clip.tracks[i];
            const int channel = m.channels[i];
            const Binding& binding = bindings_[static_cast<size_t>(channel)];
            if (!selected(binding, freshOnly)) continue;
            Accumulator& a = accumulators_[static_cast<size_t>(channel)];
            const AnimationTrack::Span span = track.locate(t);
            // Exactly on a key, the same key serves as both ends, since after the last key there
            // is no next one to read.
            const size_t next = span.fraction > 0.0f ? span.index + 1 : span.index;
            const float u = 1.0f - span.fraction, v = span.fraction;
            if (track.property == AnimatedProperty::LocalRotation) {
                // Unnormalised lerp of the two keys; the sum is normalised once in apply().
                const Quaternion& q0 = track.rotations[span.index];
                const Quaternion& q1 = track.rotations[next];
                Quaternion q{q0.x * u + q1.x * v, q0.y * u + q1.y * v, q0.z * u + q1.z * v, q0.w * u + q1.w * v};
                // Sum in the rest pose's hemisphere so opposite signs do not cancel.
                const float sign = Quaternion::Dot(q, binding.restRotation) < 0 ? -share : share;
                a.x += q.x * sign;
                a.y += q.y * sign;
                a.z += q.z * sign;
                a.w += q.w * sign;
            } else {
                const Vector3& v0 = track.vectors[span.index];
                const Vector3& v1 = track.vectors[next];
                a.x += (v0.x * u + v1.x * v) * share;
                a.y += (v0.y * u + v1.y * v) * share;
                a.z += (v0.z * u + v1.z * v) * share;
            }
            // Counts how much of the channel the clips have filled; apply() makes up the remainder
            // from the rest pose.
            a.weight += share;
        }
    }
}

// Sums the current state and, during a fade, the old one, then writes the selected parts.
void Animator::apply(const PoseState& p, bool freshOnly) {
    std::fill(accumulators_.begin(), accumulators_.end(), Accumulator{0, 0, 0, 0, 0});
    accumulate(p.state, p.current, p.time, p.fade, freshOnly);
    if (p.fade < 1.0f) accumulate(p.fadeFrom, p.from, p.fadeFromTime, 1.0f - p.fade, freshOnly);
    const auto& channels = controller_->channels();
    for (size_t i = 0; i < channels.size(); ++i) {
        const Binding& b = bindings_[i];
        if (!b.target || !selected(b, freshOnly)) continue;
        const Accumulator& a = accumulators_[i];
        // A clip without a track for this channel adds no weight. If only a state with share 0.25
        // drives it, rest is 0.75; without that term a scale would shrink towards zero.
        const float rest = std::max(0.0f, 1.0f - a.weight);
        switch (channels[i].property) {
        case AnimatedProperty::LocalPosition:
            b.target->localPosition = Vector3{a.x, a.y, a.z} + b.restVector * rest;
            break;
        case AnimatedProperty::LocalScale: b.target->localScale = Vector3{a.x, a.y, a.z} + b.restVector * rest; break;
        case AnimatedProperty::LocalRotation: {
            const Quaternion& r = b.restRotation;
            const Quaternion q{a.x + r.x * rest, a.y + r.y * rest, a.z + r.z * rest, a.w + r.w * rest};
            const float norm = std::sqrt(Quaternion::Dot(q, q));
            // Rotations that cancel out to almost nothing have no direction to normalise, so the
            // part keeps its previous rotation.
            if (norm > 1e-6f) {
                const float inv = 1.0f / norm;
                b.target->localRotation = {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
            }
            break;
        }
        }
    }
}

} // namespace engine
