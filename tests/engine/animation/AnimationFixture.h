#pragma once
#include "../core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Records the messages clip events send to its object, with their arguments.
class EventLog : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void listen(const std::string& name) {
        exposeMessage(name, [this, name](const engine::MessageArg& arg) {
            std::string entry = name;
            if (auto* i = std::get_if<int>(&arg)) entry += "(" + std::to_string(*i) + ")";
            if (auto* s = std::get_if<std::string>(&arg)) entry += "(" + *s + ")";
            calls.push_back(entry);
        });
    }
};

// Animation tests write their controllers and clips into a fresh folder each, so the load
// caches never hand one test another's file.
class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("anim_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir / "clips");
        engine::Animator::install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = dir / name;
        std::ofstream(file) << text;
        return file;
    }
    // A clip of `length` seconds with optional extra fields (events, tracks) as JSON text.
    std::string clip(const std::string& name, float length, bool loop, const std::string& extra = "") const {
        write("clips/" + name + ".json", "{ \"length\": " + std::to_string(length) + ", \"loop\": " +
                                             (loop ? "true" : "false") + (extra.empty() ? "" : ", " + extra) + " }");
        return "clips/" + name + ".json";
    }
    // A figure object with one child part "Part" and an animator running `controllerText`.
    engine::Animator* figure(const std::string& controllerText, const std::string& file = "controller.json") {
        obj = engine::GameObject::Create("figure");
        part = engine::GameObject::Create("Part", obj);
        log = obj->AddComponent<EventLog>();
        auto* a = obj->AddComponent<engine::Animator>();
        a->setController(engine::AnimatorController::load(write(file, controllerText)));
        return a;
    }

    std::filesystem::path dir;
    engine::GameObject* obj = nullptr;
    engine::GameObject* part = nullptr;
    EventLog* log = nullptr;
};
