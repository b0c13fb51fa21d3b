#pragma once
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"

#include <string>
#include <utility>
#include <vector>

// The menu scene with the panels over a match, and a bare match controller with a bowler: enough
// of the match for the panels to read its counters and hand the next delivery on.
class MatchPanelTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    GameManager* gm = nullptr;
    Bowler* bowler = nullptr;

    void SetUp() override {
        MenuScreenTest::SetUp();
        addMatchScene(); // restarts load a stand-in match
        mm = &loadMenu();
        engine::GameObject* bowlerObject = engine::GameObject::Create("Bowler");
        bowler = bowlerObject->AddComponent<Bowler>();
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->bowler = bowlerObject;
        gm->bowlercam = engine::GameObject::Create("bowlercam");
        frames(1); // the controller's set-up
        engine::PlayerPrefs::SetInt("Tutorial", 1);
        services.calls.clear();
    }

    std::string text(const std::string& path) {
        engine::GameObject* o = object(path);
        return o ? o->GetComponent<engine::Text>()->text : "<no " + path + ">";
    }
    // Writes `prefs`, for a table of cases.
    static void setPrefs(const std::vector<std::pair<std::string, int>>& prefs) {
        for (const auto& [key, value] : prefs) engine::PlayerPrefs::SetInt(key, value);
    }
};
