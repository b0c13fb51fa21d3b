/*
 * Gives line-up tests a data folder of their own and helpers that read and type into the panel
 * through its object paths. SetUp redirects the application's data path before a menu is built, so
 * line-up files land in that folder. A test then builds a menu, usually with menu(), and enters
 * the line-up state before it uses the other helpers.
 */
#pragma once
#include "../menu/MenuScreenFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/lineup/UiPlayerNameListMenu.h"

#include <unistd.h>

#include <filesystem>

// The real menu scene with a data folder of the test's own for the line-up files.
class LineupScreenTest : public MenuScreenTest {
protected:
    std::filesystem::path folder, oldFolder;
    MenuManger* mm = nullptr;

    void SetUp() override {
        MenuScreenTest::SetUp();
        // Taken after the base SetUp and put back before the base TearDown, so the base class
        // finds its own path at both ends.
        oldFolder = engine::Application::persistentDataPath;
        folder =
            std::filesystem::temp_directory_path() / ("lineup-screen-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::persistentDataPath = folder;
    }
    void TearDown() override {
        engine::Application::persistentDataPath = oldFolder;
        std::filesystem::remove_all(folder);
        MenuScreenTest::TearDown();
    }
    // India (team 5 of the world-cup list) against Australia (team 2).
    MenuManger& menu() {
        mm = &freshMenu({{"mySelectedTeam", 5}, {"enemySelectedTeam", 2}});
        return *mm;
    }
    // Dereferences mm, so a menu has to be built first.
    UiPlayerNameListMenu& screen() const { return *mm->PlayerLineUpPanel->GetComponent<UiPlayerNameListMenu>(); }
    static std::string text(const std::string& path) { return object(path)->GetComponent<engine::Text>()->text; }
    static std::string field(char position) {
        // The letter names both the row and the field in it: 'c' gives
        // PlayerLineUpPanel/MyNames/Rowc/c.
        const std::string p(1, position);
        return object("PlayerLineUpPanel/MyNames/Row" + p + "/" + p)->GetComponent<engine::InputField>()->text();
    }
    // Types into a name field as a player does: press it, type, press Return.
    void type(char position, const std::string& name) {
        const std::string p(1, position);
        auto* f = object("PlayerLineUpPanel/MyNames/Row" + p + "/" + p)->GetComponent<engine::InputField>();
        f->ActivateInputField();
        frames(1);
        // Typing an empty text would press no key, so an empty name is entered by deleting the old
        // one character by character.
        if (name.empty())
            while (!f->text().empty()) f->backspace();
        else
            f->typeText(name);
        f->DeactivateInputField();
        frames(1);
    }
};
