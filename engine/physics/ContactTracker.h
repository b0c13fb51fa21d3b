#pragma once
// Private to engine/physics.
#include "engine/physics/Collision.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Collider;

// Turns the touching collider pairs of each step into enter, stay and exit events by comparing
// them with the pairs of the step before, and delivers them to the active, enabled behaviours of
// both sides (the collider's object and, when the collider sits on a child, the body's object).
// A collider that leaves ends its reported pairs with an exit at the next delivery; one that is
// destroyed ends them at once, delivered to the other side only.
class ContactTracker {
public:
    ContactTracker();

    // Filled while Bullet's manifolds are walked; the contact's normal points towards c0.
    void beginStep();
    void addTouch(Collider* c0, Collider* c1, bool trigger, const ContactPoint* contact, const Vector3& velocity0,
                  const Vector3& velocity1);
    bool touched(const Collider* c0, const Collider* c1) const;
    // Diffs the step's pairs with the last ones and delivers the events.
    void finishStep();

    void endPairsOf(const Collider* c);
    void colliderDestroyed(const Collider* c);
    void forget(const Collider* c); // silently, for a collider gone without callbacks
    void clear();

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Touch {
        uint64_t key;
        uint32_t order;
        Collider* a; // lower id
        Collider* b;
        bool trigger;
        bool hasContact;
        ContactPoint contact; // normal towards a
        Vector3 velocityA, velocityB;
    };
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
        bool entered; // its enter has been delivered
        bool dead; // ended by a collider leaving; removed after delivery
        uint32_t first, count; // its contacts in contacts_
        Vector3 velocityA, velocityB;
    };
    struct Event {
        Phase phase;
        uint32_t index; // into pairs_ for enter and stay, into stepExits_ for exit
    };

    void deliver(Pair& pair, Phase phase, bool toA, bool toB);
    void deliverSide(Collider& self, Collider& other, Phase phase, bool trigger, Collision* collision);
    static void notify(GameObject& object, Collider& other, Phase phase, bool trigger, Collision* collision);
    void deliverPendingExits();
    void compact();

    std::vector<Touch> touches_;
    std::vector<Pair> pairs_; // touching after the last step, sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<Pair> stepExits_; // pairs that stopped touching in this step
    std::vector<Pair> pendingExits_; // pairs ended by colliders leaving, not yet delivered
    std::vector<ContactPoint> contacts_;
    std::vector<ContactPoint> flipped_;
    std::vector<Event> events_;
    uint32_t order_ = 0;
    bool delivering_ = false;
};

} // namespace engine
