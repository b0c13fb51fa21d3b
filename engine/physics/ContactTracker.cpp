/*
 * Gathers the touches of one physics step, merges them into one pair per two colliders and
 * compares these with the surviving pairs of the step before to call the enter, stay and exit
 * callbacks. A step runs beginStep, then addTouch per contact, then finishStep, which sorts,
 * compares and delivers. Colliders that leave in between mark their pairs dead and queue exits,
 * which wait for the next delivery unless the collider is being destroyed. Contact points sit in
 * one shared array that is refilled each step, and pairs refer to it by start and count.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationState.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint32_t kMaxContactsPerPair = 8;
constexpr size_t kReserved = 256; // a match has a few dozen pairs at most: no growth in play
} // namespace

ContactTracker::ContactTracker() {
    touches_.reserve(kReserved);
    pairs_.reserve(kReserved);
    nextPairs_.reserve(kReserved);
    stepExits_.reserve(kReserved);
    pendingExits_.reserve(kReserved);
    contacts_.reserve(kReserved);
    flipped_.reserve(kMaxContactsPerPair);
    events_.reserve(kReserved);
}

void ContactTracker::beginStep() {
    touches_.clear();
    order_ = 0;
}

void ContactTracker::addTouch(Collider* c0, Collider* c1, bool trigger, const ContactPoint* contact,
                              const Vector3& velocity0, const Vector3& velocity1) {
    // The lower id becomes a, so a pair has the same key whichever way round it is reported: ids 7
    // and 3 both times give 3 in the high half and 7 in the low half.
    const bool swap = c1->sim().id < c0->sim().id;
    Touch t{};
    t.a = swap ? c1 : c0;
    t.b = swap ? c0 : c1;
    t.key = (uint64_t{t.a->sim().id} << 32) | t.b->sim().id;
    // Breaks ties in finishStep's sort, which is not stable: a pair's contacts keep the order they
    // were reported in.
    t.order = order_++;
    t.trigger = trigger;
    t.hasContact = contact != nullptr;
    if (contact) {
        t.contact = *contact;
        // The normal came in pointing towards c0, which is now b; negated, it points towards a as
        // Touch requires.
        if (swap) t.contact.normal = -t.contact.normal;
    }
    t.velocityA = swap ? velocity1 : velocity0;
    t.velocityB = swap ? velocity0 : velocity1;
    touches_.push_back(t);
}

bool ContactTracker::touched(const Collider* c0, const Collider* c1) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [c0, c1](const Touch& t) { return (t.a == c0 && t.b == c1) || (t.a == c1 && t.b == c0); });
}

void ContactTracker::finishStep() {
    // The step's touches, one pair per key with its contacts side by side.
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
    nextPairs_.clear();
    contacts_.clear();
    for (size_t i = 0; i < touches_.size();) {
        const Touch& t = touches_[i];
        // The velocities are those of the pair's first reported touch. The entered flag starts
        // false and is carried over from the last step below.
        Pair p{t.key, t.a,         t.b,        false, false, false, static_cast<uint32_t>(contacts_.size()),
               0,     t.velocityA, t.velocityB};
        for (; i < touches_.size() && touches_[i].key == p.key; ++i) {
            const Touch& u = touches_[i];
            // One trigger touch makes the whole pair a trigger pair. Touches past the contact
            // limit still count here; just their points are dropped.
            p.trigger = p.trigger || u.trigger;
            if (u.hasContact && p.count < kMaxContactsPerPair) {
                contacts_.push_back(u.contact);
                ++p.count;
            }
        }
        nextPairs_.push_back(p);
    }

    // Compare with the last step: both lists are sorted by key.
    events_.clear();
    stepExits_.clear();
    size_t i = 0, j = 0;
    // Merge walk over two sorted lists. With old keys 1, 2 and new keys 2, 3: key 1 is only in the
    // old list and exits, key 2 is in both and stays, key 3 is only in the new list and enters.
    while (i < pairs_.size() || j < nextPairs_.size()) {
        if (j == nextPairs_.size() || (i < pairs_.size() && pairs_[i].key < nextPairs_[j].key)) {
            Pair gone = pairs_[i++];
            // Its start index refers to the last step's contacts, which are already overwritten,
            // so an exit carries no points. It keeps the velocities of the last step in which the
            // pair touched.
            gone.count = 0;
            stepExits_.push_back(gone);
            events_.push_back({Phase::Exit, static_cast<uint32_t>(stepExits_.size() - 1)});
        } else if (i == pairs_.size() || nextPairs_[j].key < pairs_[i].key) {
            events_.push_back({Phase::Enter, static_cast<uint32_t>(j++)});
        } else {
            nextPairs_[j].entered = pairs_[i++].entered;
            events_.push_back({nextPairs_[j].entered ? Phase::Stay : Phase::Enter, static_cast<uint32_t>(j)});
            ++j;
        }
    }
    pairs_.swap(nextPairs_);

    // Deliver. Callbacks may switch colliders off: their pairs die (and queue exits) but stay in
    // place until the end, so the indices above hold.
    delivering_ = true;
    // Older exits go first: a collider switched off and on again between steps gets the exit of
    // its old pair before the enter of the new one.
    deliverPendingExits();
    for (const Event& e : events_) {
        if (e.phase == Phase::Exit) {
            // These pairs are no longer in pairs_, so endPairsOf cannot queue a second exit for
            // them.
            deliver(stepExits_[e.index], Phase::Exit, true, true);
            continue;
        }
        Pair& p = pairs_[e.index];
        if (p.dead) continue;
        // Set before the callbacks run: if one of them switches a collider off, endPairsOf must
        // see the pair as entered to queue its exit.
        if (e.phase == Phase::Enter) p.entered = true;
        deliver(p, e.phase, true, true);
    }
    // Exits queued by the callbacks above still go out in this step.
    deliverPendingExits();
    delivering_ = false;
    compact();
}

void ContactTracker::endPairsOf(const Collider* c) {
    for (Pair& p : pairs_) {
        if (p.dead || (p.a != c && p.b != c)) continue;
        p.dead = true;
        if (!p.entered) continue; // never reported: nothing to end
        Pair exit = p;
        exit.count = 0;
        pendingExits_.push_back(exit);
    }
    // Outside delivery no event holds an index into pairs_, so dead pairs can go at once.
    if (!delivering_) compact();
}

void ContactTracker::colliderDestroyed(const Collider* c) {
    endPairsOf(c);
    // Its object is going away: the other side hears of it now, while the collider still exists.
    for (size_t k = 0; k < pendingExits_.size();) {
        // Copied and erased before delivery, because a callback may queue more exits and move the
        // vector's storage.
        Pair p = pendingExits_[k];
        if (p.a != c && p.b != c) {
            ++k;
            continue;
        }
        pendingExits_.erase(pendingExits_.begin() + static_cast<std::ptrdiff_t>(k));
        // Each flag asks whether the opposite side is the destroyed collider: when c is a, only b
        // is told.
        deliver(p, Phase::Exit, p.b == c, p.a == c);
    }
}

void ContactTracker::forget(const Collider* c) {
    auto involves = [c](const auto& x) { return x.a == c || x.b == c; };
    std::erase_if(pairs_, involves);
    std::erase_if(pendingExits_, involves);
    std::erase_if(touches_, involves);
}

void ContactTracker::clear() {
    touches_.clear();
    pairs_.clear();
    nextPairs_.clear();
    stepExits_.clear();
    pendingExits_.clear();
    contacts_.clear();
    events_.clear();
}

void ContactTracker::deliverPendingExits() {
    // Index loop: an exit's callback may end more pairs.
    for (size_t k = 0; k < pendingExits_.size(); ++k) {
        // A copy, since the vector may reallocate during the callback.
        Pair p = pendingExits_[k];
        deliver(p, Phase::Exit, true, true);
    }
    pendingExits_.clear();
}

void ContactTracker::compact() {
    std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
}

void ContactTracker::deliver(Pair& pair, Phase phase, bool toA, bool toB) {
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    if (pair.trigger) {
        if (toA) deliverSide(a, b, phase, true, nullptr);
        if (toB) deliverSide(b, a, phase, true, nullptr);
        return;
    }
    auto describe = [](Collider& other, const Vector3& relative, std::span<const ContactPoint> contacts) {
        Collision c;
        c.collider = &other;
        c.rigidbody = other.attachedRigidbody();
        c.gameObject = other.attachedRigidbody() ? &other.attachedRigidbody()->gameObject() : &other.gameObject();
        c.relativeVelocity = relative;
        c.contacts = contacts;
        return c;
    };
    const ContactPoint* first = contacts_.data() + pair.first;
    if (toA) {
        // Relative velocity is the other side's minus the receiver's: with a at 2 and b at -3
        // along an axis, a is told -5 and b is told 5.
        Collision c = describe(b, pair.velocityB - pair.velocityA, {first, pair.count});
        deliverSide(a, b, phase, false, &c);
    }
    if (toB) {
        // The same points seen from b: normals point the other way.
        flipped_.assign(first, first + pair.count);
        for (ContactPoint& p : flipped_) p.normal = -p.normal;
        Collision c = describe(a, pair.velocityA - pair.velocityB, {flipped_.data(), flipped_.size()});
        deliverSide(b, a, phase, false, &c);
    }
}

void ContactTracker::deliverSide(Collider& self, Collider& other, Phase phase, bool trigger, Collision* collision) {
    GameObject& own = self.gameObject();
    // Looked up before the first notify, whose callbacks could change the attachment.
    GameObject* bodyObject = self.attachedRigidbody() ? &self.attachedRigidbody()->gameObject() : nullptr;
    notify(own, other, phase, trigger, collision);
    if (bodyObject && bodyObject != &own) notify(*bodyObject, other, phase, trigger, collision);
}

void ContactTracker::notify(GameObject& object, Collider& other, Phase phase, bool trigger, Collision* collision) {
    const auto& components = object.components();
    // Index loop: a callback may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Behaviour* b = components[i]->asBehaviour();
        // Checked right before each call, so a behaviour that an earlier callback disabled is
        // skipped.
        if (!b || !b->isActiveAndEnabled()) continue;
        // Caught per behaviour: one failing callback is logged and the remaining behaviours are
        // still notified.
        try {
            if (trigger) {
                switch (phase) {
                case Phase::Enter: b->OnTriggerEnter(other); break;
                case Phase::Stay: b->OnTriggerStay(other); break;
                case Phase::Exit: b->OnTriggerExit(other); break;
                }
            } else {
                switch (phase) {
                case Phase::Enter: b->OnCollisionEnter(*collision); break;
                case Phase::Stay: b->OnCollisionStay(*collision); break;
                case Phase::Exit: b->OnCollisionExit(*collision); break;
                }
            }
        } catch (const std::exception& e) {
            Log::get("physics")->error("contact callback of '{}' failed: {}", object.name, e.what());
        }
    }
}

} // namespace engine
