#pragma once
#include "../support/MenuSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MenuRemoteValues.h"

#include <string>

// Menu screens driven as a player drives them: presses land through the UI routing, so a test
// also catches a layout whose button is hidden, covered, locked or bound to the wrong message.
// The match scene is left out; a test that starts a match adds a stand-in for it.
class MenuScreenTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::SceneManager::clearRegistry();
        CricketGame::registerMenuScenes();
        engine::Input::reset();
        engine::UiInput::install();
    }
    void TearDown() override {
        engine::Input::reset();
        MenuRemoteValues::setSource({});
        GameConstants::boundaryCount = 0;
        GameConstants::boundaryCount_Ad = 4;
        GameConstants::ballCounter_Jason = 0;
        MenuSceneTest::TearDown();
    }

    // A fresh game: empty store with `prefs` written first, then the menu scene.
    MenuManger& freshMenu(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        reset();
        engine::Input::reset();
        engine::UiInput::install();
        CricketGame::registerMenuScenes();
        for (const auto& [key, value] : prefs) engine::PlayerPrefs::SetInt(key, value);
        return loadMenu();
    }

    // A stand-in for the match scene, for the paths that start a match.
    static void addMatchScene() {
        engine::SceneManager::registerScene(MatchSceneLoader::sceneName, [] {});
    }

    static engine::GameObject* object(const std::string& path) { return engine::GameObject::Find(path); }

    // Presses and releases the button at `path` at its centre; fails unless it was clicked.
    ::testing::AssertionResult click(const std::string& path) {
        engine::GameObject* obj = object(path);
        if (!obj) return ::testing::AssertionFailure() << "no active object " << path;
        auto* button = obj->GetComponent<engine::Button>();
        if (!button) return ::testing::AssertionFailure() << path << " is not a button";
        if (!button->IsInteractable()) return ::testing::AssertionFailure() << path << " is not interactable";
        const engine::Vector2 at = engine::RectTransform::frameOf(*obj).worldRect().center();
        const uint64_t before = engine::UiInput::clickCount();
        engine::Input::pointerDown(0, at);
        frames(1);
        engine::Input::pointerUp(0, at);
        frames(1);
        if (engine::UiInput::clickCount() == before || engine::UiInput::lastClickPath() != obj->path())
            return ::testing::AssertionFailure() << "the press on " << path << " did not click it";
        return ::testing::AssertionSuccess();
    }

    static bool active(const std::string& path) {
        engine::GameObject* obj = object(path);
        return obj && obj->activeInHierarchy();
    }
    static int pref(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -99); }
};
