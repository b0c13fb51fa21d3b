/*
 * Pins down when the engine calls a behaviour and in what order, from waking through the per-frame
 * passes to destruction. Recorder components append their id and the callback name to one shared
 * log, and the tests compare that log with the expected sequence, often clearing it first to leave
 * out the set-up. Frame lengths are chosen to decide whether a physics step falls in a frame. The
 * later tests cover object look-up, a callback that throws and the composing of parent and child
 * poses.
 */
#include "EngineFixture.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Shared by the recorders of a test, so the order of entries shows the order of calls across
// objects, which a log per object could not.
std::vector<std::string> gLog;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void Awake() override { gLog.push_back(id_ + ".Awake"); }
    void OnEnable() override { gLog.push_back(id_ + ".OnEnable"); }
    void Start() override { gLog.push_back(id_ + ".Start"); }
    void FixedUpdate() override { gLog.push_back(id_ + ".FixedUpdate"); }
    void Update() override { gLog.push_back(id_ + ".Update"); }
    void LateUpdate() override { gLog.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base reset, so callbacks set off by emptying the world cannot leak
        // into the test's log.
        gLog.clear();
    }
};
} // namespace

TEST_F(LifecycleTest, FirstFrameRunsCallbacksInOrder) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    // Both calls happen inside AddComponent, before any frame has run; Start waits for the first
    // frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    gLog.clear();
    frames(1, 0.02f); // exactly one physics step
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Behaviours without per-frame calls drop out of the loop; the others keep their order, also
// next to ones added later and ones whose only override is LateUpdate.
class Silent : public Behaviour {};
class LateOnly : public Behaviour {
public:
    void LateUpdate() override { gLog.push_back("late.LateUpdate"); }
};

TEST_F(LifecycleTest, PerFrameCallsKeepTheirOrderWhileSilentBehavioursDropOut) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Silent>();
    g->AddComponent<Recorder>("a");
    g->AddComponent<LateOnly>();
    // Runs the loop with the silent behaviour in it before "b" joins, so that the later addition
    // meets lists already in use.
    frames(2, 0.02f);
    gLog.clear();
    g->AddComponent<Recorder>("b");
    frames(2, 0.02f);
    gLog.clear();
    frames(1, 0.02f);
    // "late" was added between "a" and "b" and keeps that place in the LateUpdate pass, though it
    // appears in no other.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                              "late.LateUpdate", "b.LateUpdate"}));
}

// Switching objects on and off from inside a pass: one switched off is not called again, one
// switched on waits for the next pass, and neither shifts the order of the others.
class Switcher : public Behaviour {
public:
    // Null means that there is nothing to switch.
    GameObject *on = nullptr, *off = nullptr;
    void Update() override {
        gLog.push_back("switch.Update");
        if (on) on->SetActive(true);
        if (off) off->SetActive(false);
    }
};

TEST_F(LifecycleTest, ObjectsSwitchedDuringAPassJoinOrLeaveWithoutShiftingIt) {
    auto* s = GameObject::Create("s")->AddComponent<Switcher>();
    GameObject* later = GameObject::Create("later");
    later->AddComponent<Recorder>("later");
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<Recorder>("gone");
    GameObject::Create("last")->AddComponent<Recorder>("last");
    // A frame of zero length has no physics step, which keeps FixedUpdate out of the logs below.
    frames(1, 0.0f); // every one has started
    later->SetActive(false);
    s->on = later;
    s->off = gone;
    gLog.clear();
    // "gone" is switched off before its turn, so it gets OnDisable but no Update. "later" logs
    // OnEnable without a new Start, having started in the first frame.
    frames(1, 0.0f);
    // Switched on in the Update pass: its first call is the LateUpdate pass of the same frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"switch.Update", "later.OnEnable", "gone.OnDisable", "last.Update",
                                              "later.LateUpdate", "last.LateUpdate"}));
    gLog.clear();
    // Stops the switching, so this frame shows the settled order: "later" is back in its old place
    // ahead of "last".
    s->on = s->off = nullptr;
    frames(1, 0.0f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"switch.Update", "later.Update", "last.Update", "later.LateUpdate",
                                              "last.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    // Neither adding the component nor running frames wakes it while a parent is hidden, even
    // though the child itself was never switched off.
    frames(2);
    EXPECT_TRUE(gLog.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(gLog.back(), "c.OnDisable");
}

// Deferred content is made once, on the first need: showing the object (also through a parent),
// looking at its components or children, or adding to it. It is made before the object wakes,
// so it wakes with the rest, and what is added from outside comes after it, as in a whole build.
TEST_F(LifecycleTest, DeferredContentIsMadeOnceOnFirstNeedAndWakesWithItsObject) {
    struct Need {
        const char* what;
        // Captureless lambdas convert to this plain function pointer, so a case can work only on
        // the two objects passed in.
        void (*touch)(GameObject& panel, GameObject& parent);
        bool awake; // the content is shown at once
    };
    const Need needs[] = {
        {"shown", [](GameObject& p, GameObject&) { p.SetActive(true); }, true},
        {"shown under a hidden parent",
         [](GameObject& p, GameObject& parent) {
             parent.SetActive(false);
             p.SetActive(true);
             parent.SetActive(true);
         },
         true},
        {"its components", [](GameObject& p, GameObject&) { (void)p.GetComponent<Recorder>(); }, false},
        {"its children", [](GameObject& p, GameObject&) { (void)p.transform().Find("Label"); }, false},
        {"a child added", [](GameObject& p, GameObject&) { GameObject::Create("Late", &p); }, false},
        {"a component added", [](GameObject& p, GameObject&) { p.AddComponent<Recorder>("late"); }, false},
    };
    for (const Need& need : needs) {
        gLog.clear();
        GameObject* parent = GameObject::Create("Canvas");
        GameObject* panel = GameObject::Create("Panel", parent);
        panel->SetActive(false);
        int made = 0;
        // The counter is captured by reference and shows how often the content was built.
        panel->deferContent([&made](GameObject& p) {
            ++made;
            p.AddComponent<Recorder>("panel");
            GameObject::Create("Label", &p)->AddComponent<Recorder>("label");
        });
        frames(1);
        // Running a frame and hiding an already hidden panel do not count as needs.
        panel->SetActive(false);
        EXPECT_EQ(made, 0) << need.what << ": nothing needed it yet";

        need.touch(*panel, *parent);
        EXPECT_EQ(made, 1) << need.what;
        // Also true for the "a child added" case: the content is built before "Late" is attached,
        // so "Label" stays the first child.
        EXPECT_EQ(panel->transform().GetChild(0)->gameObject().name, "Label") << need.what;
        // Adding "late" from outside leaves two recorders, its own and the one the content
        // brought; the other needs leave just the latter.
        EXPECT_EQ(panel->GetComponents<Recorder>().size(), std::string(need.what) == "a component added" ? 2u : 1u)
            << need.what;
        const std::vector<std::string> woken{"panel.Awake", "panel.OnEnable", "label.Awake", "label.OnEnable"};
        // Content built while the panel stays hidden must log nothing; it wakes when the panel is
        // first shown.
        EXPECT_EQ(gLog, need.awake ? woken : std::vector<std::string>{}) << need.what;
        panel->SetActive(true);
        panel->SetActive(false);
        panel->SetActive(true);
        EXPECT_EQ(made, 1) << need.what << ": made once";
        // Takes the panel along, so the next case starts without leftovers; the log is cleared at
        // the top of the loop.
        GameObject::Destroy(parent);
        frames(1);
    }
}

// A component that dresses its own object when it wakes (a banner adding its fade group) grows
// the list being walked: every component is still woken and enabled once, in order.
TEST_F(LifecycleTest, AComponentAddedWhileItsObjectWakesIsWokenOnceAndNoneIsMissed) {
    class Dresser : public Recorder {
    public:
        Dresser() : Recorder("dresser") {}
        void Awake() override {
            // Logs before adding, so "dresser.Awake" precedes the entries of the components it
            // brings in.
            Recorder::Awake();
            for (const char* id : {"added1", "added2", "added3", "added4"}) gameObject().AddComponent<Recorder>(id);
        }
    };
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Dresser>();
    o->AddComponent<Recorder>("after");
    o->SetActive(true);
    // The object is already active, so an added component wakes and is enabled within
    // AddComponent, before the dresser's own OnEnable. The walk then still reaches "after" and
    // does not wake the four a second time.
    EXPECT_EQ(gLog, (std::vector<std::string>{"dresser.Awake", "added1.Awake", "added1.OnEnable", "added2.Awake",
                                              "added2.OnEnable", "added3.Awake", "added3.OnEnable", "added4.Awake",
                                              "added4.OnEnable", "dresser.OnEnable", "after.Awake", "after.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButIsAwake) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("r");
    r->setEnabled(false);
    // Disabling comes before the first frame, so Start has not run; it is held back until the
    // behaviour is enabled again.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    gLog.clear();
    frames(2);
    EXPECT_TRUE(gLog.empty());
    r->setEnabled(true);
    // Too short for a physics step: the two frames before it add up to 0.0333 s, of which one step
    // of 0.02 leaves 0.0133, and 0.0143 is still below 0.02. Hence no FixedUpdate in the log.
    frames(1, 0.001f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameWithChildren) {
    class Killer : public Behaviour {
    public:
        GameObject* target = nullptr;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            if (!target) return;
            GameObject::Destroy(target);
            // Looks the victim up in the same Update that destroyed it; it must still be found, as
            // removal waits for the end of the frame.
            sawTargetAfterDestroy = GameObject::Find("victim") != nullptr;
            target = nullptr;
        }
    };
    GameObject* victim = GameObject::Create("victim");
    GameObject::Create("kid", victim)->AddComponent<Recorder>("kid");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->target = victim;
    gLog.clear();
    frames(1);
    EXPECT_TRUE(killer->sawTargetAfterDestroy);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    EXPECT_EQ(GameObject::Find("kid"), nullptr);
    // Guards the index below: with fewer than two entries, `size() - 2` would wrap around. Only
    // the tail is compared, because the kid's ordinary frame calls come before it.
    ASSERT_GE(gLog.size(), 2u);
    EXPECT_EQ(gLog[gLog.size() - 2], "kid.OnDisable");
    EXPECT_EQ(gLog.back(), "kid.OnDestroy");
}

TEST_F(LifecycleTest, LookUpsSeeOnlyActiveObjects) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    GameObject* button = GameObject::Create("6", panel);
    button->tag = "Button";
    GameObject::Create("other")->tag = "Button";
    EXPECT_EQ(GameObject::Find("Canvas/Panel/6"), button);
    // A path without a leading slash may start at any level, while "/Panel" must start at a root.
    EXPECT_EQ(GameObject::Find("Panel/6"), button);
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr); // not a root
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Button").size(), 2u);
    EXPECT_EQ(canvas->transform().Find("Panel/6"), &button->transform());
    EXPECT_EQ(canvas->transform().GetChild(0), &panel->transform());
    EXPECT_EQ(canvas->transform().GetChild(1), nullptr);
    // Hiding the panel takes the button out of name and tag look-ups, so only "other" is left
    // under the tag. The button's own flag stays set.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("6"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Button")->name, "other");
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(LifecycleTest, ThrowingCallbackIsContained) {
    class Faulty : public Behaviour {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("bad")->AddComponent<Faulty>();
    // Added after the faulty one, so its Update comes later in the same pass and would be missed
    // if the exception ended the pass.
    GameObject::Create("good")->AddComponent<Recorder>("good");
    gLog.clear();
    frames(1);
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "good.Update"), gLog.end());
}

TEST_F(LifecycleTest, TransformHierarchyComposesPoses) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    parent->transform().localPosition = {1, 0, 0};
    parent->transform().localRotation = Quaternion::Euler(0, 90, 0);
    child->transform().localPosition = {0, 0, 2};
    // A turn of 90 degrees about y carries the child's +z offset onto +x, so the position is (1,
    // 0, 0) + (2, 0, 0) = (3, 0, 0).
    Vector3 world = child->transform().position();
    EXPECT_NEAR(world.x, 3, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    child->transform().SetParent(nullptr); // keeps the world pose
    EXPECT_NEAR(child->transform().position().x, 3, 1e-4);
    // The rotation is kept along with the position: the child's forward still points along +x
    // without its parent.
    EXPECT_NEAR(child->transform().forward().x, 1, 1e-4);
    EXPECT_EQ(parent->transform().childCount(), 0);
}
