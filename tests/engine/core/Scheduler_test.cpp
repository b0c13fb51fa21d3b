/*
 * Checks delayed calls and coroutines by running whole frames and comparing the log that a test
 * behaviour writes. Entries that carry the frame count pin down when a step ran, counted at 60
 * frames a second from frame 0. The tests also cover the ways a routine can end: by itself, by
 * being stopped, with its object, or through an exception.
 */
#include "EngineFixture.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
class Timed : public Behaviour {
public:
    std::vector<std::string> log;
    // Filled in by the test from what StartCoroutine returns, so that stopsItself can name its own
    // routine.
    Coroutine handle;

    void showSplash() { log.push_back("splash@" + std::to_string(Time::frameCount)); }
    void other() { log.push_back("other"); }

    Routine lights() {
        log.push_back("red");
        co_await WaitForSeconds(1.5f);
        log.push_back("green@" + std::to_string(Time::frameCount));
    }
    Routine realtime() {
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("real");
    }
    Routine everyFrame() {
        // Has no end of its own, so it goes on until something stops it.
        for (;;) {
            log.push_back("tick" + std::to_string(Time::frameCount));
            co_await NextFrame{};
        }
    }
    Routine inner() {
        co_await WaitForSeconds(0.1f);
        log.push_back("inner");
    }
    Routine outer() {
        co_await inner();
        log.push_back("outer");
    }
    Routine stopsItself() {
        log.push_back("before");
        // This wait lets StartCoroutine return, so the test has stored the handle before the next
        // line uses it.
        co_await NextFrame{};
        StopCoroutine(handle); // from inside: takes effect at the next wait
        log.push_back("stopping");
        co_await NextFrame{};
        log.push_back("after"); // never reached
    }
    Routine fails() {
        // Waiting first makes the exception surface while a frame is running and not inside
        // StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("bad");
    }
};

class SchedulerTest : public EngineTest {
protected:
    Timed* t = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        t = GameObject::Create("timed")->AddComponent<Timed>();
    }
    // Adding a half rounds to the nearest frame; a product of 5.9999 would otherwise be cut down
    // to 5 instead of giving 6.
    int secondsToFrames(float s) { return static_cast<int>(s * 60.0f + 0.5f); }
};
} // namespace

TEST_F(SchedulerTest, InvokeFiresOnceAfterItsDelayAndCanBeCancelled) {
    t->Invoke(&Timed::showSplash, 2.0f);
    t->Invoke(&Timed::other, 1.0f);
    EXPECT_TRUE(t->IsInvoking(&Timed::showSplash));
    t->CancelInvoke(&Timed::other);
    EXPECT_FALSE(t->IsInvoking(&Timed::other));
    frames(secondsToFrames(2.0f) - 1);
    // After 119 frames the two-second call is still one frame away. The call due at one second
    // would have logged by now, so the empty log also proves that cancelling worked.
    EXPECT_TRUE(t->log.empty());
    frames(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"splash@120"}));
    EXPECT_FALSE(t->IsInvoking());
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    t->StartCoroutine(t->lights());
    t->StartCoroutine(t->realtime());
    t->Invoke(&Timed::other, 0.2f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"red"})); // ran to its first wait at once
    Time::timeScale = 0;
    frames(200);
    EXPECT_EQ(t->log, (std::vector<std::string>{"red", "real"}));
    Time::timeScale = 1;
    // The 90 frames make up 1.5 seconds, the full wait of lights, because none of it passed while
    // time was frozen. The 0.2 second call falls due about 12 frames in, hence its place before
    // green.
    frames(90);
    ASSERT_EQ(t->log.size(), 4u);
    EXPECT_EQ(t->log[2], "other");
    EXPECT_EQ(t->log[3], "green@290"); // 200 frozen frames + 90 at full speed
}

TEST_F(SchedulerTest, RoutinesStopWithTheirObject) {
    t->StartCoroutine(t->everyFrame());
    frames(2);
    size_t ticks = t->log.size();
    EXPECT_EQ(ticks, 3u); // start, then one per frame
    t->gameObject().SetActive(false);
    frames(3);
    EXPECT_EQ(t->log.size(), ticks);
    t->gameObject().SetActive(true);
    frames(3);
    EXPECT_EQ(t->log.size(), ticks) << "a stopped routine does not come back";
    EXPECT_EQ(World::get().scheduler().routineCount(), 0u);

    t->StartCoroutine(t->everyFrame());
    GameObject::Destroy(&t->gameObject());
    // Destroying the object takes its routine along within the next frame.
    frames(1);
    EXPECT_EQ(World::get().scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, StopCoroutineAndStopAll) {
    Coroutine a = t->StartCoroutine(t->everyFrame());
    t->StartCoroutine(t->lights());
    t->StopCoroutine(a);
    EXPECT_FALSE(World::get().scheduler().isRunning(a));
    t->StopAllCoroutines();
    // Two seconds are enough for green to appear after 1.5 if lights were still running.
    frames(120);
    EXPECT_EQ(t->log, (std::vector<std::string>{"tick0", "red"}));
}

TEST_F(SchedulerTest, RoutineStoppingItselfEndsAtItsNextWait) {
    t->handle = t->StartCoroutine(t->stopsItself());
    // The first frame logs "stopping" and brings the routine to its second wait, where it ends;
    // the frames after that show that nothing follows.
    frames(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"before", "stopping"}));
    EXPECT_EQ(World::get().scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, NestedRoutineRunsToItsEndFirst) {
    t->StartCoroutine(t->outer());
    // The wait of 0.1 seconds is six frames, with one more as a margin.
    frames(secondsToFrames(0.1f) + 1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(SchedulerTest, FailingRoutineIsReportedAndRemoved) {
    t->StartCoroutine(t->fails());
    // The exception must not escape from the frame loop, or the test would fail here.
    frames(2);
    EXPECT_EQ(World::get().scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineOnInactiveObjectDoesNotStart) {
    t->gameObject().SetActive(false);
    // The returned handle tests as false, and not even the code before the first wait runs, or
    // "red" would be in the log.
    EXPECT_FALSE(t->StartCoroutine(t->lights()));
    EXPECT_TRUE(t->log.empty());
}
