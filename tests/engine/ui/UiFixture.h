#pragma once
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

// A UI test: an empty world with the input routing installed and no pointer or key pending.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::reset();
        engine::UiInput::install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Input::reset();
    }

    static engine::GameObject* canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* c = engine::GameObject::Create(name);
        c->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return c;
    }
    // A box at (x, y) of its parent's rectangle, (0,0) bottom-left, w by h, with an Image.
    static engine::GameObject* box(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                   float h) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        auto& rt = engine::RectTransform::of(*o);
        rt.setAnchor({0, 0});
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        o->AddComponent<engine::Image>();
        return o;
    }
    static void press(engine::Vector2 p, int finger = 0) {
        engine::Input::pointerDown(finger, p);
        frames(1);
    }
    static void release(engine::Vector2 p, int finger = 0) {
        engine::Input::pointerUp(finger, p);
        frames(1);
    }
    static void tap(engine::Vector2 p) {
        press(p);
        release(p);
    }
};
