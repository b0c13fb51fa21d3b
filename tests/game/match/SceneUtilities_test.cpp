/*
 * Tests five small scene components one at a time: a mesh bender, a ring of letters, a level list
 * that scrolls itself, a position keeper and a timed hider. Each test builds its own objects, sets
 * the component's fields, lets frames pass and looks at the result. Several components act when
 * they are switched on or off, so the order of filling in fields and activating an object is part
 * of what is set up.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/match/Bend.h"
#include "game/match/DisableIt.h"
#include "game/match/LevelHandler.h"
#include "game/match/ResetPosition.h"
#include "game/match/TextArroundPlayer.h"

#include <cmath>
#include <memory>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

// Saved preferences outlive a scene, so they are wiped before and after each test; a level saved
// by one test must not reach another.
class SceneUtilitiesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::DeleteAll();
    }
};

void expectNear(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// Three vertices one unit apart end to end along `along`.
std::shared_ptr<engine::Mesh> rod(const Vector3& along) {
    auto mesh = std::make_shared<engine::Mesh>("rod");
    // The vertices go in from the negative end to the positive one, so index 0 and index 2 are the
    // two ends that the bend tests look at.
    for (float t : {-0.5f, 0.0f, 0.5f}) mesh->vertices.push_back({along * t, Vector3::up(), {}});
    mesh->indices = {0, 1, 2};
    mesh->markChanged();
    return mesh;
}

} // namespace

TEST_F(SceneUtilitiesTest, BendMovesOneEndOfTheMeshAndKeepsTheOther) {
    using A = Bend::BendAxis;
    // A 90 degree bend turns the far end 45 degrees about the fixed end, one unit away.
    const float r = std::sqrt(0.5f), k = r - 0.5f;
    struct Case {
        A axis;
        float fromPosition;
        Vector3 fixedEnd, movedTo;
    };
    // With r about 0.707 and k about 0.207, the first case holds the end at z -0.5 and swings the
    // other one to x -0.707 and z -0.5 + 0.707 = 0.207. Starting from position 1 mirrors this in
    // z.
    const Case cases[] = {
        {A::X, 0.0f, {0, 0, -0.5f}, {-r, 0, k}},  {A::X, 1.0f, {0, 0, 0.5f}, {-r, 0, -k}},
        {A::X, -3.0f, {0, 0, -0.5f}, {-r, 0, k}}, // clamped to 0
        {A::X, 7.0f, {0, 0, 0.5f}, {-r, 0, -k}}, // clamped to 1
        {A::Y, 0.0f, {0, 0, -0.5f}, {0, -r, k}},  {A::Z, 0.0f, {-0.5f, 0, 0}, {k, -r, 0}},
        {A::Z, 1.0f, {0.5f, 0, 0}, {-k, -r, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("axis " + std::to_string(static_cast<int>(c.axis)) + " from " + std::to_string(c.fromPosition));
        // The rod has to lie along the direction that is bent: x for axis Z, z for the other two.
        const Vector3 along = c.axis == A::Z ? Vector3::right() : Vector3::forward();
        auto mesh = rod(along);
        GameObject* obj = GameObject::Create("banner");
        auto* bend = obj->AddComponent<Bend>();
        bend->mesh = mesh;
        bend->axis = c.axis;
        bend->rotate = 90;
        bend->fromPosition = c.fromPosition;
        frames(1);
        ASSERT_EQ(bend->vertices.size(), 3u);
        // The fixed end tells which vertex is which: if it is the negative end, vertex 0 must stay
        // and vertex 2 must move, otherwise the other way round.
        const bool fixedFirst = c.fixedEnd == along * -0.5f;
        const Vector3 fixedGot = mesh->vertices[fixedFirst ? 0 : 2].position;
        const Vector3 movedGot = mesh->vertices[fixedFirst ? 2 : 0].position;
        expectNear(fixedGot, c.fixedEnd, "fixed end");
        expectNear(movedGot, c.movedTo, "bent end");
        // Axis X bends the rod sideways, so its height stays 0; the other two axes carry the end
        // down by r, and the box must grow by that much.
        EXPECT_NEAR(mesh->boundsMax().y - mesh->boundsMin().y, c.axis == A::X ? 0.0f : r, 1e-4f)
            << "bounds follow the bent vertices";
        GameObject::Destroy(obj);
        frames(1);
    }
}

// Two renderers share one mesh and only one object gets a Bend. It must give its own renderer a
// separate mesh and bend that one, or the other object would bend along with it.
TEST_F(SceneUtilitiesTest, BendOnARendererLeavesTheSharedMeshStraight) {
    auto shared = rod(Vector3::forward());
    GameObject* other = GameObject::Create("other");
    other->AddComponent<engine::MeshRenderer>(shared, nullptr);
    GameObject* banner = GameObject::Create("banner");
    auto* renderer = banner->AddComponent<engine::MeshRenderer>(shared, nullptr);
    auto* bend = banner->AddComponent<Bend>();
    bend->rotate = 60;
    frames(1);
    EXPECT_NE(renderer->mesh, shared);
    EXPECT_EQ(bend->mesh, renderer->mesh);
    EXPECT_NE(renderer->mesh->vertices[2].position, shared->vertices[2].position);
    EXPECT_EQ(shared->vertices[2].position, Vector3(0, 0, 0.5f));
}

TEST_F(SceneUtilitiesTest, TextRingPlacesFourLettersRoundTheObjectFacingIt) {
    GameObject* centre = GameObject::Create("player");
    const Vector3 c{2, 1, 3};
    centre->transform().setPosition(c);
    auto* ring = centre->AddComponent<TextArroundPlayer>();
    // The ring calls this once for each letter. The text sits on the first child, which is where
    // the check below looks for it.
    ring->TextMeshPrefab = [] {
        GameObject* letter = GameObject::Create("letter");
        GameObject::Create("text", letter)->AddComponent<engine::Text>();
        return letter;
    };
    ring->RoundText = "ABCD";
    // A request flag: the next frame builds the ring and clears it, so the following frames do not
    // build a second one.
    ring->join = true;
    frames(1);
    EXPECT_FALSE(ring->join);
    ASSERT_EQ(ring->prefabs.size(), 4u);
    // The letters stand 89 degrees apart, not 90, which leaves a gap of 93 degrees between the
    // last and the first.
    const float degrees[] = {0, 89, 178, 267};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        GameObject* letter = ring->prefabs[static_cast<size_t>(i)];
        const float a = degrees[i] * engine::Mathf::Deg2Rad;
        // The radius is 10 and the angle runs from +z towards +x. Letter 1 at 89 degrees stands at
        // about x 2 + 9.998 and z 3 + 0.175, at the height of the centre.
        expectNear(letter->transform().position(), {c.x + 10 * std::sin(a), c.y, c.z + 10 * std::cos(a)}, "place");
        EXPECT_EQ(letter->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text,
                  std::string(1, "ABCD"[i]));
        if (i > 0) {
            const Vector3 inwards = (c - letter->transform().position()).normalized();
            // A dot product above 0.9999 allows less than one degree between the letter's forward
            // and the line to the centre.
            EXPECT_GT(Vector3::Dot(letter->transform().forward(), inwards), 0.9999f);
        }
    }

    frames(2);
    EXPECT_EQ(ring->prefabs.size(), 4u) << "built once";
    // The second request flag empties the list and also removes the letters from the scene, which
    // the search by name confirms.
    ring->destroy = true;
    frames(1);
    EXPECT_TRUE(ring->prefabs.empty());
    EXPECT_FALSE(ring->destroy);
    EXPECT_EQ(GameObject::Find("letter"), nullptr);
}

TEST_F(SceneUtilitiesTest, LevelListScrollsTowardsTheCurrentLevelOnceAndThenLeavesIt) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* view = GameObject::Create("levels", canvas);
    auto& viewRect = engine::RectTransform::of(*view);
    viewRect.setAnchor({0, 0});
    viewRect.sizeDelta = {1000, 300};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* content = GameObject::Create("content", view);
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setAnchor({0, 0});
    // The content is 4000 wider than the view, so there is room to scroll; a normalized position
    // of 1 stands for that whole distance.
    contentRect.sizeDelta = {5000, 300};
    scroll->content = &contentRect;
    ASSERT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-5f);

    // For level 2 the repeats give 0.25 / 2.5 = 0.1, then (0.1 + 0.25) / 2.5 = 0.14. Level 0 has
    // no repeats and stays at 0.
    struct Case {
        int level;
        float restsAt; // ScrolValue
    };
    // Four levels: each repeat adds a quarter and divides by 2.5.
    for (const Case& c : {Case{0, 0.0f}, Case{2, (0.25f / 2.5f + 0.25f) / 2.5f}}) {
        SCOPED_TRACE(c.level);
        GameConstants::saveCurrentLevel(c.level);
        scroll->setNormalizedPosition({0, 0});
        GameObject* handlerObj = GameObject::Create("LevelHandler", canvas);
        // Inactive until the scroll rect and the four levels are set, because the handler works
        // out its target on activation: ScrolValue is checked below before a single frame has run.
        handlerObj->SetActive(false);
        auto* handler = handlerObj->AddComponent<LevelHandler>();
        handler->scrolRect = scroll;
        handler->Level = {canvas, canvas, canvas, canvas};
        handlerObj->SetActive(true);
        EXPECT_NEAR(handler->ScrolValue, c.restsAt, 1e-6f);
        frames(60);
        EXPECT_FALSE(handler->Scroll);
        const float x = scroll->normalizedPosition().x;
        if (c.level == 0) {
            EXPECT_EQ(x, 0.0f) << "level 0 never scrolls";
        } else {
            // The list stops just short of its target. For 0.14 the accepted range runs from 0.09
            // to about 0.108, which leaves room for one frame's step of 0.5 / 60 past the lower
            // bound.
            EXPECT_GE(x, c.restsAt - 0.05f);
            EXPECT_LT(x, c.restsAt - 0.05f + 0.5f / 60 + 0.01f + 1e-4f);
        }
        scroll->setNormalizedPosition({0, 0}); // the finger drags it back
        frames(10);
        EXPECT_EQ(scroll->normalizedPosition().x, 0.0f) << "the list is left to the finger";
        // The old handler has to be gone before the next round, so that only one handler can move
        // the shared scroll rect.
        GameObject::Destroy(handlerObj);
        frames(1);
    }
}

TEST_F(SceneUtilitiesTest, ResetPositionPutsTheObjectBackWhenSwitchedOff) {
    GameObject* obj = GameObject::Create("crowdCam");
    obj->transform().setPosition({1, 2, 3});
    obj->transform().setEulerAngles({0, 45, 0});
    const engine::Quaternion start = obj->transform().rotation();
    // The place is recorded as the component is added to an active object, so the moves that
    // follow are the ones to be undone.
    auto* keeper = obj->AddComponent<ResetPosition>();
    obj->transform().setPosition({9, 9, 9});
    obj->transform().setEulerAngles({30, 0, 10});
    obj->SetActive(false);
    EXPECT_EQ(obj->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(obj->transform().rotation(), start);

    obj->transform().setPosition({4, 5, 6});
    obj->SetActive(true); // a new showing records a new place
    obj->transform().setPosition({0, 0, 0});
    // Switching off the component alone restores the place too, even though the object stays
    // active.
    keeper->setEnabled(false);
    EXPECT_EQ(obj->transform().position(), Vector3(4, 5, 6));
}

TEST_F(SceneUtilitiesTest, DisableItHidesItsObjectAfterEachShowing) {
    GameObject* obj = GameObject::Create("banner");
    // Hidden while the time is filled in, so the count starts with the first showing and with the
    // right length.
    obj->SetActive(false);
    obj->AddComponent<DisableIt>()->timeToDisable = 0.5f;
    obj->SetActive(true);
    // Half a second is 30 frames at sixty a second; the checks at 27 and 33 frames lie on either
    // side of it.
    frames(27);
    EXPECT_TRUE(obj->activeSelf());
    frames(6);
    EXPECT_FALSE(obj->activeSelf());

    obj->SetActive(true);
    frames(20);
    obj->SetActive(false);
    obj->SetActive(true); // shown again before the first count ran out
    // 40 frames after the showing began, but only 20 into the new count, so the object must still
    // be visible. Another 13 make 33 and hide it.
    frames(20);
    EXPECT_TRUE(obj->activeSelf()) << "each showing counts anew";
    frames(13);
    EXPECT_FALSE(obj->activeSelf());
}
