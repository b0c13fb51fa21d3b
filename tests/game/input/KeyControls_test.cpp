#include "../support/MenuSceneFixture.h"

#include "engine/input/Input.h"
#include "game/input/KeyControls.h"
#include "game/match/MatchTags.h"
#include "game/match/SwipeManager.h"

#include <vector>

using engine::Input;
using engine::KeyCode;
using S = PlayerAnimState;
using Mode = MenuManger::GAMEMODE;

namespace {
// The swipe reader of a match, tagged as the scene tags it, with the keys beside it.
class KeyControlsTest : public MenuSceneTest {
protected:
    SwipeManager* manager = nullptr;
    std::vector<int> played;
    std::vector<float> bowled;

    void build(Mode mode) {
        loadMenu().mode = mode;
        engine::GameObject* go = engine::GameObject::Create("Swipe");
        go->tag = MatchTags::Swipe;
        manager = go->AddComponent<SwipeManager>();
        manager->links.playBatsMan = [this](int s) { played.push_back(s); };
        manager->links.doBowling = [this](float v) { bowled.push_back(v); };
        engine::GameObject::Create("KeyControls")->AddComponent<KeyControls>();
        frame();
    }
    // One frame with the platform's part: the queued keys become the frame's state.
    void frame() {
        Input::beginFrame();
        frames(1);
    }
    // Holds `held`, presses Space a frame later, lets everything go.
    void swing(std::vector<KeyCode> held) {
        for (KeyCode k : held) Input::keyDown(k);
        frame();
        Input::keyDown(KeyCode::Space);
        frame();
        Input::keyUp(KeyCode::Space);
        for (KeyCode k : held) Input::keyUp(k);
        frame();
    }
};
} // namespace

// Every arrow and diagonal plays the stroke the swipe in that direction plays, at the press of
// the timing key and not before; Space alone is the tap's straight bat.
TEST_F(KeyControlsTest, ArrowsPickTheStrokeAndSpaceSwings) {
    build(Mode::OFF);
    using K = KeyCode;
    const struct {
        std::vector<K> held;
        S stroke;
    } cases[] = {
        {{}, S::straight},
        {{K::RightArrow}, S::pull},
        {{K::LeftArrow}, S::cover},
        {{K::UpArrow}, S::reverse},
        {{K::DownArrow}, S::flick},
        {{K::UpArrow, K::RightArrow}, S::sweep},
        {{K::DownArrow, K::RightArrow}, S::drive},
        {{K::UpArrow, K::LeftArrow}, S::uper},
        {{K::DownArrow, K::LeftArrow}, S::cut},
        {{K::LeftArrow, K::RightArrow}, S::straight}, // both ways cancel out
    };
    for (const auto& c : cases) {
        played.clear();
        manager->canSwipe = true;
        for (K k : c.held) Input::keyDown(k);
        frame();
        frame();
        EXPECT_TRUE(played.empty()) << "the arrows alone swing nothing";
        swing(c.held);
        ASSERT_EQ(played.size(), 1u) << static_cast<int>(c.stroke);
        EXPECT_EQ(played[0], static_cast<int>(c.stroke));
    }
}

// The keys obey the swipe's rules: no stroke while swipes are not accepted, one per ball.
TEST_F(KeyControlsTest, NoStrokeOutsideTheSwipeWindow) {
    build(Mode::OFF);
    manager->canSwipe = false;
    swing({KeyCode::RightArrow});
    EXPECT_TRUE(played.empty());
    manager->canSwipe = true;
    swing({KeyCode::RightArrow});
    swing({KeyCode::LeftArrow});
    EXPECT_EQ(played, std::vector<int>{static_cast<int>(S::pull)});
}
