// The sweets: a grid laid a row at a time, and a collector that takes only its own type and
// carries a growing stack.
#include "../support/ActivitySceneFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/activity/CandyCollector.h"
#include "game/activity/CandySpawner.h"

using engine::GameObject;

namespace {
int countTagged(engine::Transform& parent, const char* tag) {
    int n = 0;
    for (engine::Transform* c : parent.children()) n += c->gameObject().CompareTag(tag) ? 1 : 0;
    return n;
}
} // namespace

TEST_F(ActivitySceneTest, TheGridIsLaidARowAtATimeOnTheGround) {
    loadActivity(1);
    CandySpawner* spawner = CandySpawner::instance;
    ASSERT_NE(spawner, nullptr);
    const int rows = spawner->NumberOfRows;
    auto laid = [&] { return static_cast<int>(spawner->transform().childCount()); };
    EXPECT_EQ(laid(), rows); // the first row at once
    seconds(spawner->DelayInSpawning + 0.02f);
    EXPECT_EQ(laid(), 2 * rows);
    seconds(spawner->DelayInSpawning * static_cast<float>(rows));
    ASSERT_EQ(laid(), rows * rows);
    const engine::Vector3 origin = spawner->transform().position();
    const engine::Vector3 last = spawner->transform().GetChild(rows * rows - 1)->position();
    EXPECT_FLOAT_EQ(last.x, origin.x + static_cast<float>(rows - 1));
    EXPECT_FLOAT_EQ(last.y, 0.125f);
    EXPECT_FLOAT_EQ(last.z, origin.z + static_cast<float>(rows - 1));
    int all = 0;
    for (const char* tag : {"Candy", "Candy1", "Candy2"}) {
        const int n = countTagged(spawner->transform(), tag);
        EXPECT_GT(n, rows * rows / 6) << tag; // each template is drawn
        all += n;
    }
    EXPECT_EQ(all, rows * rows);
}

TEST_F(ActivitySceneTest, TheCollectorTakesItsOwnTypeAndStacksIt) {
    GamePlayManager& gp = loadActivity(1);
    seconds(0.5f);
    auto* collector = gp.joystickPlayer->GetComponent<CandyCollector>();
    ASSERT_NE(collector, nullptr);
    engine::Transform& spawned = CandySpawner::instance->transform();
    auto firstTagged = [&](const char* tag) -> engine::Collider* {
        for (engine::Transform* c : spawned.children())
            if (c->gameObject().CompareTag(tag) && !c->gameObject().isDestroyed())
                return c->gameObject().GetComponent<engine::SphereCollider>();
        return nullptr;
    };
    engine::Collider* other = firstTagged("Candy1");
    ASSERT_NE(other, nullptr);
    collector->OnTriggerEnter(*other);
    EXPECT_EQ(collector->Count, 0);
    const float base = collector->CandyContainer->transform().localPosition.y;
    for (int i = 1; i <= 2; ++i) {
        engine::Collider* mine = firstTagged("Candy");
        ASSERT_NE(mine, nullptr);
        collector->OnTriggerEnter(*mine);
        frames(1); // the sweet is gone at the end of the frame
        EXPECT_EQ(collector->Count, i);
        engine::Transform& stack = collector->CandyContainer->transform();
        ASSERT_EQ(stack.childCount(), i);
        EXPECT_FLOAT_EQ(stack.GetChild(i - 1)->localPosition.y, base + collector->Candy.height * static_cast<float>(i));
        // A stacked sweet is only drawn: nothing can collect it again.
        EXPECT_EQ(stack.GetChild(i - 1)->gameObject().GetComponent<engine::SphereCollider>(), nullptr);
    }
    // Running through the grid collects by contact too, once its rows are down.
    seconds(4.5f);
    const int before = collector->Count;
    gp.joystickPlayer->transform().setPosition({-30, 0, 18.5f});
    frames(2);
    for (int i = 0; i < 60; ++i) {
        gp.joystickPlayer->transform().setPosition({-30, 0, 18.5f + 0.25f * static_cast<float>(i)});
        frames(1);
    }
    EXPECT_GT(collector->Count, before);
    EXPECT_EQ(nlohmann::json::parse(CricketGame::stateLine())["activity"]["score"], collector->Count);
}
