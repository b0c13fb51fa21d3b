#include "engine/input/Input.h"
#include "engine/sdl/SdlInput.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct SdlInputControllerTest : ::testing::Test {
    SdlInput input;
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }

    void button(Uint8 which, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = which;
        EXPECT_TRUE(input.translate(e, nullptr));
    }
    void stick(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        EXPECT_TRUE(input.translate(e, nullptr));
    }
};
} // namespace

// The pad plays as the keyboard: the d-pad is the arrows, A the timing key, B the back key.
TEST_F(SdlInputControllerTest, ButtonsAreTheKeysTheyStandFor) {
    const struct {
        Uint8 button;
        KeyCode key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
        {SDL_CONTROLLER_BUTTON_A, KeyCode::Space},
    };
    for (const auto& c : cases) {
        button(c.button, true);
        Input::beginFrame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << static_cast<int>(c.button);
        EXPECT_FALSE(Input::backKeyDown());
        button(c.button, false);
        Input::beginFrame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << static_cast<int>(c.button);
    }
    button(SDL_CONTROLLER_BUTTON_B, true);
    Input::beginFrame();
    EXPECT_TRUE(Input::backKeyDown());
}

// The stick holds an arrow past half its travel and lets go only below a quarter, so a thumb
// resting near the threshold does not press and release the arrow over and over.
TEST_F(SdlInputControllerTest, TheStickHoldsArrowsWithHysteresis) {
    const struct {
        Uint8 axis;
        Sint16 value;
        bool right, left, down;
    } steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, false, false, false}, // not far enough
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, true, false, false},
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, true, false, false}, // still held
        {SDL_CONTROLLER_AXIS_LEFTX, 7000, false, false, false}, // let go
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, true, false, false},
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, false, true, false}, // straight across
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, false, true, true}, // SDL's y grows downwards
        {SDL_CONTROLLER_AXIS_LEFTX, 0, false, false, true},
    };
    int i = 0;
    for (const auto& s : steps) {
        stick(s.axis, s.value);
        Input::beginFrame();
        EXPECT_EQ(Input::GetKey(KeyCode::RightArrow), s.right) << "step " << i;
        EXPECT_EQ(Input::GetKey(KeyCode::LeftArrow), s.left) << "step " << i;
        EXPECT_EQ(Input::GetKey(KeyCode::DownArrow), s.down) << "step " << i;
        EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow)) << "step " << i;
        ++i;
    }
}
