#include "engine/input/InputTape.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct InputTapeTest : ::testing::Test {
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
};
} // namespace

// A frame taken off the tape and put back in a fresh run gives that run the same frame state:
// the primary pointer, its press and position, keys, typed text and the back key.
TEST_F(InputTapeTest, AFramePutBackPlaysAsTheOriginal) {
    Input::pressBack();
    Input::pointerDown(0, {100, 200});
    Input::pointerMove(0, {120.25f, 210.5f});
    Input::keyDown(KeyCode::LeftArrow);
    Input::textInput("Sam");
    Input::beginFrame();
    TapedFrame taped;
    ASSERT_TRUE(InputTape::capture(7, taped));
    EXPECT_EQ(taped.frame, 7u);
    EXPECT_TRUE(taped.back);
    ASSERT_EQ(taped.events.size(), 4u);

    Input::reset();
    Input::pointerDown(Input::mousePointer, {5, 5}); // a live mouse meanwhile: dropped
    InputTape::inject(&taped);
    Input::beginFrame();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::pointerPosition().x, 120.25f);
    EXPECT_EQ(Input::pointerPosition().y, 210.5f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_EQ(Input::inputString(), "Sam");
    EXPECT_EQ(Input::frameEvents().size(), 4u);
}

TEST_F(InputTapeTest, AQuietFrameIsNotTapedAndInjectingNothingSilencesTheLiveInput) {
    Input::beginFrame();
    TapedFrame taped;
    EXPECT_FALSE(InputTape::capture(0, taped));

    Input::pointerDown(Input::mousePointer, {5, 5});
    Input::pressBack();
    InputTape::inject(nullptr);
    Input::beginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::frameEvents().empty());
}
