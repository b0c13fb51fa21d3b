/*
 * Plays driver scripts against a small canvas and checks both their effects and their error
 * messages. The fixture registers the UI commands, builds the controls and records what their
 * callbacks report; the run helper parses a script and plays it through the real game loop.
 * Commands find objects by path and act through the normal input routing, so disabled, hidden or
 * covered controls refuse a click. Faults visible in the script text are thrown while parsing,
 * while those that depend on the scene appear at run time. The last tests read the JSON dump of
 * the UI.
 */
#include "../ui/UiFixture.h"
#include "engine/core/GameLoop.h"
#include "engine/driver/Driver.h"
#include "engine/driver/UiDriverCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Text.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using ::testing::HasSubstr;

namespace {
// Polls once per frame, so a back key reported as down for two frames would count twice.
struct BackWatcher : Behaviour {
    int backs = 0;
    void Update() override { backs += Input::backKeyDown() ? 1 : 0; }
};
} // namespace

class UiDriverTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addUiDriverCommands(driver);
        GameObject* root = canvas();
        // Created before Menu and so lying beneath it: it receives the presses that nothing above
        // takes.
        GameObject* swipe = GameObject::Create("Swipe", root);
        auto* area = swipe->AddComponent<SwipeArea>();
        area->onPointerDown.push_back([this](Vector2 p) { downs.push_back(p); });
        area->onPointerUp.push_back([this](Vector2 p) { ups.push_back(p); });
        area->onDrag.push_back([this](Vector2) { ++drags; });

        // Positions are relative to the parent: Play at (50, 550) inside Menu at (600, 200) ends
        // up at (650, 750) on the canvas.
        GameObject* menu = box("Menu", root, 600, 200, 700, 700);
        button(menu, "Play", 50, 550, "PLAY")->onClick.push_back([this] { ++plays; });
        button(menu, "Locked", 50, 450, "LOCKED")->interactable = false;
        button(menu, "Hidden", 50, 350, "HIDDEN")->gameObject().SetActive(false);
        // A screen whose content waits for its first showing.
        GameObject* later = GameObject::Create("Later", menu);
        // Switched off before the content is handed over, so Go is not built yet. A click on its
        // path must still be answered with "inactive" and not with "no object".
        later->SetActive(false);
        later->deferContent([this](GameObject& p) { button(&p, "Go", 50, 450, "GO"); });
        button(menu, "Covered", 50, 250, "COVERED");
        // Comes after Covered and so lies above it. It spans 200 to 350 in height within Menu,
        // which takes in the whole button at 250 to 330.
        box("Popup", menu, 0, 200, 700, 150);
        GameObject* title = GameObject::Create("Title", menu);
        title->AddComponent<Text>()->text = "MENU";
        GameObject* score = box("Score", root, 0, 1000, 200, 80);
        GameObject::Create("Value", score)->AddComponent<Text>()->text = "42";

        GameObject* power = box("Power", menu, 50, 100, 600, 40);
        slider = power->AddComponent<Slider>();
        // The upper limit of 10 is what makes the scripted value 11 fail.
        slider->maxValue = 10;
        slider->wholeNumbers = true;
        GameObject* name = box("Name", menu, 50, 20, 600, 60);
        field = name->AddComponent<InputField>();
        field->textComponent = GameObject::Create("Text", name)->AddComponent<Text>();
        field->onEndEdit.push_back([this](const std::string& s) { edits.push_back(s); });
        watcher = GameObject::Create("watcher")->AddComponent<BackWatcher>();
    }

    // The label sits on a child object, so reading a button's text by its path means searching
    // below that path.
    Button* button(GameObject* parent, const std::string& name, float x, float y, const std::string& label) {
        GameObject* o = box(name, parent, x, y, 300, 80);
        GameObject::Create("Label", o)->AddComponent<Text>()->text = label;
        return o->AddComponent<Button>();
    }

    // Runs a script; returns the failure message, or "" when it passed.
    std::string run(const std::string& script) {
        // Only DriverFailure becomes a returned message; any other exception leaves this helper
        // and fails the test. A new script replaces the previous one, while counters and frames
        // carry on between calls.
        try {
            driver.parse(script, "ui.txt");
            driver.run();
        } catch (const DriverFailure& e) {
            return e.what();
        }
        return "";
    }

    // A fixed step of 1/60 second keeps frame counts the same on any machine.
    Driver driver{[] { GameLoop::runFrame(1.0f / 60.0f); }};
    int plays = 0, drags = 0;
    std::vector<Vector2> downs, ups;
    std::vector<std::string> edits;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    BackWatcher* watcher = nullptr;
};

TEST_F(UiDriverTest, ClickPressesTheButtonLikeAFinger) {
    const uint64_t before = Time::frameCount;
    EXPECT_EQ(run("click Menu/Play\nclick Canvas/Menu/Play\nexpect_text Menu/Play PLAY"), "");
    EXPECT_EQ(plays, 2);
    // Two clicks of two frames each make four, so expect_text uses no frame. The short path and
    // the one starting at Canvas reach the same button.
    EXPECT_EQ(Time::frameCount - before, 4u) << "down, then up a frame later";
    EXPECT_TRUE(downs.empty()) << "the button took the press, not the swipe area under it";
}

TEST_F(UiDriverTest, ClickFailsWithTheReason) {
    // The point in the last message is the centre of Covered on the canvas: 600 + 50 + 150 = 800
    // across and 200 + 250 + 40 = 490 up.
    const std::pair<const char*, const char*> cases[] = {
        {"click Menu/Nope", "there is no object 'Menu/Nope'"},
        {"click Menu/Hidden", "'Menu/Hidden' is inactive"},
        {"click Menu/Later/Go", "'Menu/Later/Go' is inactive"},
        {"click Menu/Locked", "'Menu/Locked' is not interactable"},
        {"click Menu/Title", "'Menu/Title' is not a button"},
        {"click Menu/Covered", "'Menu/Covered' is covered at (800.0, 490.0) by 'Canvas/Menu/Popup'"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(run(line), HasSubstr(std::string("ui.txt:1: '") + line + "': " + reason));
    }
    EXPECT_EQ(plays, 0);
}

TEST_F(UiDriverTest, ExpectTextReadsTheLabelOnOrUnderThePath) {
    EXPECT_EQ(run("expect_text Score 42\nexpect_text Menu/Title MENU"), "");
    // The script names Score, yet the text is read from its child Value as it stands when the
    // command runs.
    GameObject::Find("Score/Value")->GetComponent<Text>()->text = "Score:";
    EXPECT_THAT(run("expect_text Score 42"), HasSubstr("'Score' reads \"Score:\", expected \"42\""));
    EXPECT_THAT(run("expect_text Swipe x"), HasSubstr("there is no text on or under 'Swipe'"));
}

TEST_F(UiDriverTest, SwipeTapSlideTypeAndBackActThroughTheRouting) {
    const uint64_t before = Time::frameCount;
    EXPECT_EQ(run("swipe 100 100 400 700"), "");
    // One frame for the down and six more that each drag, with the up on the last of them.
    EXPECT_EQ(Time::frameCount - before, 7u) << "the up comes 6 frames after the down";
    EXPECT_EQ(downs, std::vector<Vector2>{Vector2(100, 100)});
    EXPECT_EQ(ups, std::vector<Vector2>{Vector2(400, 700)});
    EXPECT_EQ(drags, 6);

    // Menu ends at x = 1300, so this point meets the swipe area and adds a second up.
    EXPECT_EQ(run("tap 1500 50"), "");
    EXPECT_EQ(ups.size(), 2u);

    // Both paths name the same slider, so the later value is the one that remains.
    EXPECT_EQ(run("slide Power 7\nslide Menu/Power 2"), "");
    EXPECT_EQ(slider->value(), 2.0f);
    EXPECT_THAT(run("slide Power 11"), HasSubstr("outside the range"));

    // Starting with text in the field shows that typing replaces it and does not append. One entry
    // in edits means the edit was ended once, after which the field gives up its focus.
    field->setText("Old");
    EXPECT_EQ(run("type Name \"Sam Lee\"\nexpect_text Name \"Sam Lee\""), "");
    EXPECT_EQ(edits, std::vector<std::string>{"Sam Lee"});
    EXPECT_FALSE(field->isFocused());

    EXPECT_EQ(run("key back"), "");
    EXPECT_EQ(watcher->backs, 1);
}

TEST_F(UiDriverTest, BadArgumentsFailAtParseTime) {
    // These faults show in the line itself, such as a word in place of a number or a missing
    // argument, so no scene is needed to refuse them.
    for (const char* line : {"tap 1 x", "swipe 1 2 3", "key hyperspace", "slide Power", "click"})
        EXPECT_THROW(driver.parse(line, "ui.txt"), std::invalid_argument) << line;
    // Points must lie on the reference screen, its edges included.
    for (const char* line : {"tap -1 500", "tap 1921 500", "tap 500 1080.5", "swipe 0 0 1920 -0.1"}) {
        try {
            driver.parse(std::string("# a second line\n") + line, "ui.txt");
            ADD_FAILURE() << line << " parsed";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr("ui.txt:2:")) << line;
            EXPECT_THAT(e.what(), HasSubstr("off the 1920x1080 reference screen")) << line;
        }
    }
    // Corner points are accepted, because 0, 1920 and 1080 themselves still belong to the screen.
    EXPECT_NO_THROW(driver.parse("tap 0 0\nswipe 1920 1080 960 540", "ui.txt"));
}

TEST_F(UiDriverTest, DumpListsVisibleControlsWithTheirRects) {
    const auto dump = nlohmann::json::parse(dumpUi());
    ASSERT_TRUE(dump.is_array());
    // Gives a null value when the dump has no such path, which is how the checks below tell that
    // an object was left out.
    auto entry = [&](const std::string& path) {
        for (const auto& e : dump)
            if (e["path"] == path) return e;
        return nlohmann::json();
    };
    const auto play = entry("Canvas/Menu/Play");
    EXPECT_EQ(play["kind"], "button");
    EXPECT_EQ(play["text"], "PLAY");
    EXPECT_EQ(play["interactable"], true);
    // The rectangle is in canvas coordinates, with Menu's offset of (600, 200) already added to
    // the button's own (50, 550).
    EXPECT_EQ(play["rect"], (nlohmann::json{{"x", 650}, {"y", 750}, {"w", 300}, {"h", 80}}));
    EXPECT_EQ(entry("Canvas/Menu/Locked")["interactable"], false);
    EXPECT_EQ(entry("Canvas/Swipe")["kind"], "swipearea");
    EXPECT_EQ(entry("Canvas/Menu/Power")["kind"], "slider");
    EXPECT_EQ(entry("Canvas/Score/Value")["text"], "42");
    EXPECT_TRUE(entry("Canvas/Menu/Hidden").is_null()) << "inactive objects are left out";
    EXPECT_TRUE(entry("watcher").is_null());
}

// The window tests read the words' size, colour and how far they have faded in from the dump
// written at the moment of a screenshot.
TEST_F(UiDriverTest, DumpUiWritesTheTextsLookAtThatMoment) {
    Text* value = GameObject::Find("Value")->GetComponent<Text>();
    value->color = {1, 0.8f, 0, 0.5f};
    value->fontSize = 48;
    const std::string path = ::testing::TempDir() + "ui_dump.json";
    ASSERT_EQ(run("dump_ui " + path), "");
    std::ifstream in(path);
    const auto dump = nlohmann::json::parse(in);
    const auto it =
        std::find_if(dump.begin(), dump.end(), [](const auto& e) { return e["path"] == "Canvas/Score/Value"; });
    ASSERT_NE(it, dump.end());
    EXPECT_EQ((*it)["fontSize"], 48);
    // Colour channels are written as whole numbers up to 255, so 0.8 becomes 204. Alpha stays a
    // fraction in a field of its own, and 0.5 is exact in binary, so comparing for equality is
    // sound.
    EXPECT_EQ((*it)["color"], (nlohmann::json{255, 204, 0}));
    EXPECT_EQ((*it)["alpha"], 0.5);
    // The missing folder is noticed when the command runs, so it arrives as a driver failure that
    // run returns.
    EXPECT_THAT(run("dump_ui /no/such/folder/x.json"), HasSubstr("cannot write the UI dump"));
}
