/*
 * Tests building UI trees from JSON layout files. Each test writes its JSON to a scratch file,
 * hands the path to UiLayout::load or UiLayout::fill, and then inspects the objects, their
 * rectangles and the messages their controls send, or the text of the UiLayoutError thrown.
 * Messages are observed through a component on the canvas that records them in order. The fixture
 * remembers the files it wrote and deletes them when the test ends.
 */
#include "../../support/ScratchPath.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using ::testing::HasSubstr;

namespace {
// Stands in for a game component that panels call by name.
struct Receiver : Behaviour {
    // One line per message in order of arrival, prefixed by the handler that took it, so a test
    // can tell both which message was sent and with what argument.
    std::vector<std::string> got;
    void Awake() override {
        // The handlers take the argument out by its exact type, so a control that sent a number
        // where a string is expected would make std::get throw instead of recording a wrong line.
        exposeMessage("changeState_2",
                      [this](const MessageArg& a) { got.push_back("state " + std::get<std::string>(a)); });
        exposeMessage("setName", [this](const MessageArg& a) { got.push_back("name " + std::get<std::string>(a)); });
        exposeMessage("setOvers",
                      [this](const MessageArg& a) { got.push_back("overs " + std::to_string(std::get<float>(a))); });
    }
};

// The message target "Canvas" is the default name that the fixture's canvas() gives its object, so
// a test that expects messages must put the Receiver on a canvas with that name. Paths such as
// "Area/Fill" start at the node that holds the control, not at the panel.
const char* kPanel = R"({
  "name": "QuickPanel",
  "rect": {"anchor": [0.5, 0.5], "size": [800, 600]},
  "image": {"color": "#20408080"},
  "children": [
    {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 100]},
     "text": {"text": "QUICK MATCH", "fontSize": 60, "alignment": "upperCenter", "bold": true}},
    {"name": "Start", "rect": {"anchor": [0.5, 0], "pos": [0, 40], "size": [300, 100]},
     "image": {"color": [0.1, 0.8, 0.2]},
     "button": {"pressedScale": 0.95, "onClick": {"target": "Canvas", "message": "changeState_2", "arg": "quick"}},
     "children": [{"name": "Label", "text": {"text": "START"}}]},
    {"name": "Overs", "rect": {"anchor": [0, 0.5], "pos": [50, 0], "size": [400, 40]},
     "image": {},
     "slider": {"min": 1, "max": 20, "value": 5, "wholeNumbers": true, "fillRect": "Area/Fill",
                "onValueChanged": {"target": "Canvas", "message": "setOvers"}},
     "children": [{"name": "Area", "children": [{"name": "Fill", "image": {"raycastTarget": false}}]}]},
    {"name": "Name", "active": false, "rect": {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [300, 60]},
     "image": {},
     "inputField": {"text": "Sam", "characterLimit": 12, "textComponent": "Text",
                    "onEndEdit": {"target": "Canvas", "message": "setName"}},
     "children": [{"name": "Text", "text": {}}]}
  ]
})";

class UiLayoutTest : public UiTest {
protected:
    // Writing the same name again replaces the earlier text, which the reload test depends on. If
    // the file cannot be opened, nothing is reported here; the loader is left to find that it
    // cannot read the path.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::path p = scratchPath(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller passes the path to the loader.
        std::ofstream(p) << text;
        files.push_back(p);
        return p;
    }
    void TearDown() override {
        // A name written twice is listed twice, and a file that could not be created is listed
        // too. Both are harmless, since remove() just returns false for a path that does not
        // exist.
        for (const auto& p : files) std::filesystem::remove(p);
        UiTest::TearDown();
    }
    // Loads the text under a new canvas and returns the error message. Only UiLayoutError is
    // caught, so an exception of another type, such as one straight from the JSON reader, escapes
    // and fails the test.
    std::string errorOf(const std::string& name, const std::string& text) {
        try {
            UiLayout::load(write(name, text), canvas());
        } catch (const UiLayoutError& e) {
            return e.what();
        }
        // Reached when the load succeeds; this text contains none of the expected messages, so the
        // caller's check fails and shows it.
        return "no error";
    }
    std::vector<std::filesystem::path> files;
};
} // namespace

TEST_F(UiLayoutTest, BuildsTheTreeAsWrittenAndWiresMessages) {
    GameObject* root = canvas();
    auto* receiver = root->AddComponent<Receiver>();
    GameObject* panel = UiLayout::load(write("quick_panel.json", kPanel), root);

    ASSERT_EQ(panel->transform().childCount(), 4);
    const char* order[] = {"Title", "Start", "Overs", "Name"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->transform().GetChild(i)->gameObject().name, order[i]);
    EXPECT_EQ(panel->GetComponent<Image>()->color, Color::rgb8(0x20, 0x40, 0x80, 0x80));
    // Centred on the screen: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240.
    EXPECT_EQ(RectTransform::of(*panel).worldRect(), Rect(560, 240, 800, 600));

    GameObject* title = GameObject::Find("QuickPanel/Title");
    // The title hangs from the panel's top edge at 240 + 600 = 840 by its top pivot, so its bottom
    // is at 740. Its width is the full 800 of the anchor span plus a size of 0.
    EXPECT_EQ(RectTransform::of(*title).worldRect(), Rect(560, 740, 800, 100));
    EXPECT_EQ(title->GetComponent<Text>()->alignment, Text::Alignment::UpperCenter);
    EXPECT_TRUE(title->GetComponent<Text>()->bold);

    GameObject* start = GameObject::Find("QuickPanel/Start");
    // The file gives only "anchor" here, and it sets the pivot as well: with the pivot at the
    // bottom middle, x is 960 - 150 = 810 and y is 240 + 40 = 280.
    EXPECT_EQ(RectTransform::of(*start).worldRect(), Rect(810, 280, 300, 100));
    tap({960, 330});
    // Comparing the whole list also shows that loading sent nothing: the slider's starting value
    // and the field's starting text are set without a message.
    EXPECT_EQ(receiver->got, std::vector<std::string>{"state quick"});

    auto* overs = GameObject::Find("QuickPanel/Overs")->GetComponent<Slider>();
    EXPECT_EQ(overs->value(), 5.0f);
    EXPECT_EQ(overs->fillRect, &RectTransform::of(*GameObject::Find("Overs/Area/Fill")));
    overs->setValue(10);
    EXPECT_EQ(receiver->got.back(), "overs " + std::to_string(10.0f)) << "a value control sends its value";

    // Inactive as authored; its field is wired all the same.
    EXPECT_EQ(GameObject::Find("QuickPanel/Name"), nullptr);
    Transform* name = panel->transform().Find("Name");
    ASSERT_NE(name, nullptr);
    name->gameObject().SetActive(true);
    auto* field = name->gameObject().GetComponent<InputField>();
    EXPECT_EQ(field->textComponent->text, "Sam");
    field->ActivateInputField();
    field->DeactivateInputField();
    // Ending the edit sends the field's text even though nothing was typed.
    EXPECT_EQ(receiver->got.back(), "name Sam");
}

TEST_F(UiLayoutTest, BrokenFilesNameTheFileAndThePlace) {
    const std::string broken =
        "{\n  \"name\": \"Panel\",\n  \"children\": [\n    {\"name\": \"A\" \"rect\": {}}\n  ]\n}\n";
    const std::string msg = errorOf("ui_broken.json", broken);
    EXPECT_THAT(msg, HasSubstr("ui_broken.json:4:23: "));

    // Each expected text follows directly after the file name. The place is a path of keys from
    // the root, with children counted from 0, so /children/1 is the node "B".
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"name": "P", "children": [{"name": "A"}, {"name": "B", "buton": {}}]})",
         ": /children/1/buton: unknown control kind 'buton'"},
        {R"({"name": "P", "text": {"fontSize": "big"}})", ": /text/fontSize: must be a whole number"},
        {R"({"name": "P", "image": {"colour": "#fff"}})", ": /image/colour: unknown image property 'colour'"},
        {R"({"name": "P", "slider": {"fillRect": "Fill"}})", ": /slider/fillRect: no object 'Fill' under 'P'"},
        {R"({"name": "P", "text": {"alignment": "centre"}})", ": /text/alignment: 'centre' is not one of upperLeft"},
        {R"({"name": "P", "button": {"onClick": {"message": "go"}}})",
         ": /button/onClick/target: a message needs a target"},
        {R"({"rect": {}})", ": /name: every node needs a name"},
        // A number beyond a double is not a syntax error to the reader, but the file is as broken.
        {R"({"name": "P", "scale": [1e999, 1]})", ": [json.exception.out_of_range.406] number overflow"},
    };
    for (const auto& c : cases) {
        // All cases reuse one file name, so each also needs the loader to notice that the text has
        // changed.
        const std::string m = errorOf("ui_bad.json", c.text);
        EXPECT_THAT(m, HasSubstr("ui_bad.json" + std::string(c.expected))) << c.text;
    }
    EXPECT_THAT(errorOf("ui_missing_dir/none.json", "{}"), HasSubstr("cannot be read"));
}

// A layout loaded again builds a fresh, independent tree; a file whose text changed builds the
// new text, never the first one remembered.
TEST_F(UiLayoutTest, LoadingAgainBuildsAnewAndFollowsChangedFiles) {
    const std::string file = "reloaded_panel.json";
    GameObject* first = UiLayout::load(write(file, R"({"name": "Panel", "children": [{"name": "A"}]})"), canvas());
    GameObject* second = UiLayout::load(write(file, R"({"name": "Panel", "children": [{"name": "A"}]})"), canvas());
    ASSERT_NE(first, second);
    // Both trees came from identical text under the same path, so a change to one showing up in
    // the other would mean they share objects.
    second->transform().GetChild(0)->gameObject().name = "renamed";
    EXPECT_EQ(first->transform().GetChild(0)->gameObject().name, "A");

    // Only one letter differs, so the file keeps its size and is rewritten moments later; a check
    // by size alone would return the old tree.
    GameObject* changed = UiLayout::load(write(file, R"({"name": "Panel", "children": [{"name": "B"}]})"), canvas());
    ASSERT_EQ(changed->transform().childCount(), 1);
    EXPECT_EQ(changed->transform().GetChild(0)->gameObject().name, "B");
}

// A panel made beforehand is filled in place: its own controls and children as the file says,
// its showing left alone; a file for another panel, or a broken one, leaves it as it was.
TEST_F(UiLayoutTest, FillBuildsTheLayoutIntoAnObjectMadeBeforehand) {
    GameObject* root = canvas();
    root->AddComponent<Receiver>();
    GameObject* panel = GameObject::Create("QuickPanel", root);
    panel->SetActive(false);
    UiLayout::fill(write("quick_fill.json", kPanel), *panel);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_EQ(panel->transform().childCount(), 4);
    EXPECT_EQ(panel->GetComponent<Image>()->color, Color::rgb8(0x20, 0x40, 0x80, 0x80));
    // Looked up from the panel's transform because the panel is still inactive.
    EXPECT_EQ(panel->transform().Find("Overs")->gameObject().GetComponent<Slider>()->fillRect,
              &RectTransform::of(panel->transform().Find("Overs/Area/Fill")->gameObject()));

    GameObject* other = GameObject::Create("Other", root);
    // The first case fails on the root's name. The second fails at its second child, after a valid
    // image and a valid child "A", so it shows that neither of those is left behind on the object.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {kPanel, "/name: builds 'QuickPanel', not 'Other'"},
        {R"({"name": "Other", "image": {}, "children": [{"name": "A"}, {"name": "B", "buton": {}}]})",
         "/children/1/buton: unknown control kind 'buton'"},
    };
    for (const auto& c : cases) {
        try {
            UiLayout::fill(write("other_fill.json", c.text), *other);
            // Records the failure without leaving the test, so the checks below and the remaining
            // cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const UiLayoutError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.expected));
        }
        // The object is examined after a frame has run, so the test does not require it to be
        // restored at the very moment of the throw.
        frames(1);
        EXPECT_EQ(other->transform().childCount(), 0) << c.text;
        EXPECT_EQ(other->GetComponent<Image>(), nullptr) << c.text;
    }
}

// A row of buttons stays centred on its card whichever of them a panel shows; a row naming a
// child that is not there is a layout error.
TEST_F(UiLayoutTest, ARowCentresTheButtonsThatAreShown) {
    // The authored x positions of A and C are far off the card, so the checks can pass only if the
    // row replaces them.
    GameObject* card = UiLayout::load(write("row_card.json", R"({
      "name": "Card", "rect": {"anchor": [0.5, 0.5], "size": [1600, 900]},
      "row": {"items": ["A", "B", "C"], "spacing": 40},
      "children": [
        {"name": "A", "rect": {"anchor": [0.5, 0], "pos": [-999, 50], "size": [300, 150]}, "image": {}},
        {"name": "B", "rect": {"anchor": [0.5, 0], "pos": [0, 50], "size": [200, 150]}, "image": {}},
        {"name": "C", "rect": {"anchor": [0.5, 0], "pos": [999, 50], "size": [300, 150]}, "image": {}}
      ]})"),
                                      canvas());
    // Gives the centre of the button, hence the half widths in the sums below: A starts at 960 -
    // 440 = 520 and its centre is at 520 + 150 = 670.
    auto x = [card](const char* name) {
        return RectTransform::of(card->transform().Find(name)->gameObject()).worldRect().center().x;
    };
    auto y = [card](const char* name) {
        return RectTransform::of(card->transform().Find(name)->gameObject()).worldRect().y;
    };
    // All three: 300 + 40 + 200 + 40 + 300 = 880 wide about the card's middle at 960.
    EXPECT_FLOAT_EQ(x("A"), 960 - 440 + 150);
    EXPECT_FLOAT_EQ(x("B"), 960);
    EXPECT_FLOAT_EQ(x("C"), 960 + 440 - 150);
    EXPECT_FLOAT_EQ(y("A"), y("B")) << "heights stay as authored";

    card->transform().Find("C")->gameObject().SetActive(false);
    // The row is checked again only after a frame, which gives it the chance to close the gap left
    // by C.
    frames(1);
    // Two left: 300 + 40 + 200 = 540.
    EXPECT_FLOAT_EQ(x("A"), 960 - 270 + 150);
    // The right edge is now 960 + 270 = 1230, and B's centre lies half its width of 200 inside it,
    // at 1130.
    EXPECT_FLOAT_EQ(x("B"), 960 + 270 - 100);

    EXPECT_THAT(errorOf("row_bad.json", R"({"name": "Card", "row": {"items": ["Missing"]}})"),
                HasSubstr("no child 'Missing'"));
}
