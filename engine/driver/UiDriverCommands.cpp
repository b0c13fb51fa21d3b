/*
 * Drives the UI with simulated finger and key input, and describes what is visible as JSON. The
 * click, slide and type commands find an active object, check that its control is interactable and
 * that a press at the chosen point would reach it, and only then feed events to Input and step
 * frames so the UI can react. Malformed arguments throw std::invalid_argument while the script is
 * parsed. Anything that depends on live objects throws DriverFailure while it runs, since earlier
 * commands may still create, show or move them.
 */
#include "engine/driver/UiDriverCommands.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/input/Viewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
using Command = Driver::Command;
constexpr int kFinger = 0; // scripts press like the first finger on a phone
constexpr int kMoveFrames = 6; // a swipe or a slide takes this many frames from down to up

std::string fmt2(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
    return buf;
}

// The object at PATH among those made so far, inactive ones included.
GameObject* findMadeObject(const std::string& path) {
    // A leading '/' demands the full path. Otherwise a tail matches too, but only at a '/'
    // boundary: "Panel/6" finds "Canvas/Panel/6" and not "Canvas/SidePanel/6".
    const bool fromRoot = !path.empty() && path[0] == '/';
    const std::string want = fromRoot ? path.substr(1) : path;
    GameObject* inactive = nullptr;
    for (const auto& o : World::get().objects()) {
        // Objects marked as destroyed can still be in the list, so they are skipped.
        if (o->isDestroyed()) continue;
        const std::string p = o->path();
        const bool match = p == want || (!fromRoot && p.size() > want.size() &&
                                         p.compare(p.size() - want.size(), want.size(), want) == 0 &&
                                         p[p.size() - want.size() - 1] == '/');
        if (!match) continue;
        // The first active match wins, even over an inactive one met earlier; the inactive one is
        // kept as a fallback so that the caller can tell hidden from absent.
        if (o->activeInHierarchy()) return o.get();
        if (!inactive) inactive = o.get();
    }
    return inactive;
}

// The object at PATH, inactive ones included (so the failure can say it is hidden), also inside
// screens not yet made: a full path from the root, or its tail ("Panel/6").
GameObject* findObject(const std::string& path) {
    if (GameObject* found = findMadeObject(path)) return found;
    // Making all deferred content is a whole-scene step, so it happens only after the plain search
    // has found nothing, and the search is then repeated.
    World::get().makeAllDeferredContent();
    return findMadeObject(path);
}

// Active is all this promises; whether the object is on the screen or covered is left to
// expectReachable.
GameObject& visibleObject(const std::string& path) {
    GameObject* obj = findObject(path);
    if (!obj) throw DriverFailure("there is no object '" + path + "'");
    if (!obj->activeInHierarchy()) throw DriverFailure("'" + path + "' is inactive");
    return *obj;
}

bool onScreen(Vector2 p) {
    // The edges count as on the screen, as they do in point().
    return p.x >= 0 && p.y >= 0 && p.x <= Viewport::referenceWidth && p.y <= Viewport::referenceHeight;
}

// Fails unless a finger at `at` would press `target`.
void expectReachable(const std::string& path, PointerTarget& target, Vector2 at) {
    if (!onScreen(at)) throw DriverFailure("'" + path + "' is off the screen at " + fmt2(at));
    // Asks the same routing a real press would use. The raycast further down serves only to name
    // what is in the way, and no input has been sent when this fails.
    PointerTarget* hit = UiInput::targetAt(at);
    if (hit == &target) return;
    GameObject* top = UiInput::raycast(at);
    if (!top) throw DriverFailure("nothing at " + fmt2(at) + " takes a press: '" + path + "' has no raycast target");
    throw DriverFailure("'" + path + "' is covered at " + fmt2(at) + " by '" + top->path() + "'");
}

// Press and release fall in separate frames, so the UI sees the finger held down for one frame
// before it lifts.
void tap(Driver& d, Vector2 p) {
    Input::pointerDown(kFinger, p);
    d.stepFrame();
    Input::pointerUp(kFinger, p);
    d.stepFrame();
}

// With kMoveFrames at 6, the press takes one frame, five moves cover 1/6 to 5/6 of the way, and
// the last frame brings the finger to the end and lifts it: seven steps in all.
void drag(Driver& d, Vector2 from, Vector2 to) {
    Input::pointerDown(kFinger, from);
    d.stepFrame();
    for (int i = 1; i < kMoveFrames; ++i) {
        const float t = static_cast<float>(i) / kMoveFrames;
        Input::pointerMove(kFinger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        d.stepFrame();
    }
    // The final move comes before the release, so the finger has reached the exact end point when
    // it lifts.
    Input::pointerMove(kFinger, to);
    Input::pointerUp(kFinger, to);
    d.stepFrame();
}

// A point of the reference screen; one off it could only touch the bars around the picture.
Vector2 point(const Command& c, size_t i) {
    const double x = Driver::parseNumber(c.args[i], "x"), y = Driver::parseNumber(c.args[i + 1], "y");
    // Serves both as a validator, where the result is discarded and only the throw matters, and as
    // the conversion in the handler. The check is made on the doubles, before they are narrowed to
    // float.
    if (x < 0 || x > Viewport::referenceWidth || y < 0 || y > Viewport::referenceHeight)
        throw std::invalid_argument("point (" + c.args[i] + ", " + c.args[i + 1] +
                                    ") is off the 1920x1080 reference screen");
    return {static_cast<float>(x), static_cast<float>(y)};
}

Rect rectOf(GameObject& obj) { return RectTransform::frameOf(obj).worldRect(); }

void click(Driver& d, const Command& c) {
    const std::string& path = c.args[0];
    GameObject& obj = visibleObject(path);
    Button* button = obj.GetComponent<Button>();
    if (!button) throw DriverFailure("'" + path + "' is not a button");
    if (!button->IsInteractable()) throw DriverFailure("'" + path + "' is not interactable");
    const Vector2 at = rectOf(obj).center();
    expectReachable(path, *button, at);
    // Both the count and the path are compared afterwards: the count rules out an earlier click on
    // the same button, the path a click that landed on another object.
    const uint64_t before = UiInput::clickCount();
    // Copied before the tap, because the button's own action may destroy the object during the
    // frames that follow.
    const std::string full = obj.path();
    tap(d, at);
    if (UiInput::clickCount() == before || UiInput::lastClickPath() != full)
        throw DriverFailure("the press on '" + path + "' did not click it");
}

void slide(Driver& d, const Command& c) {
    const std::string& path = c.args[0];
    const float want = static_cast<float>(Driver::parseNumber(c.args[1], "value"));
    GameObject& obj = visibleObject(path);
    Slider* slider = obj.GetComponent<Slider>();
    if (!slider) throw DriverFailure("'" + path + "' is not a slider");
    if (!slider->IsInteractable()) throw DriverFailure("'" + path + "' is not interactable");
    // The limits are sorted because a slider may have minValue above maxValue.
    const float lo = std::min(slider->minValue, slider->maxValue), hi = std::max(slider->minValue, slider->maxValue);
    if (want < lo || want > hi)
        throw DriverFailure(c.args[1] + " is outside the range of '" + path + "' (" + std::to_string(lo) + " to " +
                            std::to_string(hi) + ")");
    // The drag starts at the point for the current value, where the handle is, so that is the
    // point that must be reachable.
    const Vector2 from = slider->pointForValue(slider->value());
    expectReachable(path, *slider, from);
    drag(d, from, slider->pointForValue(want));
    // A finger lands on whole pixels of the track: one pixel's worth of value is close enough.
    const Rect area = slider->dragArea();
    // The longer side is taken as the track's length, and at least 1 so that the division below
    // cannot be by zero. A range of 0 to 1 on a track of 200 allows an error of 1/200 + 0.0001 =
    // 0.0051.
    const float length = std::max(1.0f, std::max(area.width, area.height));
    // A slider of whole numbers cannot stop at 2.4, so there the expected value is 2.
    const float expected = slider->wholeNumbers ? std::round(want) : want;
    if (std::fabs(slider->value() - expected) > (hi - lo) / length + 1e-4f)
        throw DriverFailure("'" + path + "' ended at " + std::to_string(slider->value()) + ", not " + c.args[1]);
}

void type(Driver& d, const Command& c) {
    const std::string& path = c.args[0];
    GameObject& obj = visibleObject(path);
    InputField* field = obj.GetComponent<InputField>();
    if (!field) throw DriverFailure("'" + path + "' is not a text field");
    if (!field->IsInteractable()) throw DriverFailure("'" + path + "' is not interactable");
    const Vector2 at = rectOf(obj).center();
    expectReachable(path, *field, at);
    // The tap has to give the field the focus before text is sent, which the check after it
    // confirms.
    tap(d, at);
    if (!field->isFocused()) throw DriverFailure("'" + path + "' did not take the focus");
    Input::textInput(c.args[1]);
    d.stepFrame();
    // Return goes down and up in separate frames, after the text has had a frame of its own.
    Input::keyDown(KeyCode::Return);
    d.stepFrame();
    Input::keyUp(KeyCode::Return);
    d.stepFrame();
}

void expectText(const Command& c) {
    const std::string& path = c.args[0];
    GameObject& obj = visibleObject(path);
    std::string actual;
    // A field on the object itself takes precedence over any Text beneath it. The state is read as
    // it stands, without advancing a frame, and must match exactly.
    if (auto* field = obj.GetComponent<InputField>())
        actual = field->text();
    else if (auto* text = obj.GetComponentInChildren<Text>())
        actual = text->text;
    else
        throw DriverFailure("there is no text on or under '" + path + "'");
    if (actual != c.args[1])
        throw DriverFailure("'" + path + "' reads \"" + actual + "\", expected \"" + c.args[1] + "\"");
}

void key(Driver& d, const Command& c) {
    const std::string& name = c.args[0];
    // "back" is not a keyboard key: it sends the back press alone and takes one frame, where a key
    // takes two.
    if (name == "back") {
        Input::pressBack();
        d.stepFrame();
        return;
    }
    // The dereference relies on the validator, which has already refused names that keyNamed does
    // not know.
    const KeyCode k = *Input::keyNamed(name);
    // Escape is the back key on a desktop, as the window reports it.
    if (k == KeyCode::Escape) Input::pressBack();
    Input::keyDown(k);
    d.stepFrame();
    Input::keyUp(k);
    d.stepFrame();
}

// Works in double so that the JSON shows two decimals and not the long tail of a widened float:
// 12.346 becomes 1235 / 100 = 12.35.
double round2(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// A disabled component counts as absent, which lets dumpUi fall through to the next kind the
// object could be.
template <class T>
T* enabledOn(const GameObject& obj) {
    T* c = obj.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}
} // namespace

// The handlers that step frames hold a reference to this very driver, so it must stay at its
// address for as long as they can be called.
void addUiDriverCommands(Driver& d) {
    d.addCommand(
        "click", [](const Command& c) { Driver::expectArgs(c, 1, 1); }, [&d](const Command& c) { click(d, c); });
    d.addCommand(
        "tap",
        [](const Command& c) {
            Driver::expectArgs(c, 2, 2);
            // Called for its exceptions only, so a point off the screen fails the script before it
            // starts.
            point(c, 0);
        },
        [&d](const Command& c) { tap(d, point(c, 0)); });
    d.addCommand(
        "swipe",
        [](const Command& c) {
            Driver::expectArgs(c, 4, 4);
            point(c, 0);
            point(c, 2);
        },
        [&d](const Command& c) { drag(d, point(c, 0), point(c, 2)); });
    d.addCommand(
        "key",
        [](const Command& c) {
            Driver::expectArgs(c, 1, 1);
            // Keeps unknown names out of key(), which dereferences the result of the same lookup.
            if (c.args[0] != "back" && !Input::keyNamed(c.args[0]))
                throw std::invalid_argument("unknown key '" + c.args[0] + "'");
        },
        [&d](const Command& c) { key(d, c); });
    d.addCommand(
        "slide",
        [](const Command& c) {
            Driver::expectArgs(c, 2, 2);
            Driver::parseNumber(c.args[1], "value");
        },
        [&d](const Command& c) { slide(d, c); });
    d.addCommand(
        "type", [](const Command& c) { Driver::expectArgs(c, 2, 2); }, [&d](const Command& c) { type(d, c); });
    d.addCommand(
        "dump_ui", [](const Command& c) { Driver::expectArgs(c, 1, 1); },
        [](const Command& c) {
            std::FILE* f = std::fopen(c.args[0].c_str(), "w");
            if (!f) throw DriverFailure("cannot write the UI dump to " + c.args[0]);
            const std::string dump = dumpUi() + "\n";
            const bool written = std::fwrite(dump.data(), 1, dump.size(), f) == dump.size();
            // fclose comes first in the condition so that the file is closed even after a short
            // write; its result matters too, since buffered data may fail to reach the disk only
            // then.
            if (std::fclose(f) != 0 || !written) throw DriverFailure("cannot write the UI dump to " + c.args[0]);
        });
    d.addCommand(
        "expect_text", [](const Command& c) { Driver::expectArgs(c, 2, 2); }, [](const Command& c) { expectText(c); });
}

// Each visible node yields at most one entry, built in two steps: e gathers what depends on the
// kind, then entry puts the path first and the shared fields last. Key order is kept because
// ordered_json stores keys as inserted.
std::string dumpUi() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    Canvas::forEachVisibleAll([&](const UiNode& n) {
        GameObject& obj = *n.object;
        nlohmann::ordered_json e;
        const Selectable* control = nullptr;
        std::string text;
        bool hasText = false;
        // Controls are tested before plain graphics, so a button whose own graphic is an Image is
        // listed as a button and not as an image.
        if (auto* b = enabledOn<Button>(obj)) {
            e["kind"] = "button", control = b;
            if (auto* label = obj.GetComponentInChildren<Text>()) text = label->text, hasText = true;
        } else if (auto* t = enabledOn<Toggle>(obj)) {
            e["kind"] = "toggle", control = t;
            e["isOn"] = t->isOn();
        } else if (auto* s = enabledOn<Slider>(obj)) {
            e["kind"] = "slider", control = s;
            e["value"] = round2(s->value());
        } else if (auto* f = enabledOn<InputField>(obj)) {
            e["kind"] = "inputfield", control = f;
            text = f->text(), hasText = true;
        } else if (enabledOn<ScrollRect>(obj)) {
            e["kind"] = "scrollrect";
        } else if (enabledOn<SwipeArea>(obj)) {
            e["kind"] = "swipearea";
        } else if (auto* label = dynamic_cast<Text*>(n.graphic)) {
            e["kind"] = "text";
            text = label->text, hasText = true;
            // What a look at the screenshot needs to find the words and judge their contrast.
            const Color c = label->drawColor(n.alpha);
            e["fontSize"] = label->fontSize;
            e["align"] = static_cast<int>(label->alignment);
            // Channels from 0 to 1 become integers from 0 to 255; 0.5 gives 127.5, which rounds to
            // 128.
            e["color"] = {std::lround(c.r * 255.0f), std::lround(c.g * 255.0f), std::lround(c.b * 255.0f)};
            e["alpha"] = round2(c.a);
            // The sign is dropped, so a mirrored text reports the same scale as an unmirrored one.
            e["scale"] = round2(std::abs(n.frame.scale.x));
        } else if (dynamic_cast<Image*>(n.graphic)) {
            e["kind"] = "image";
        } else {
            // A node of no listed kind leaves only this callback; the walk goes on with the next
            // node.
            return;
        }
        nlohmann::ordered_json entry;
        entry["path"] = obj.path();
        entry.update(e);
        // The flag separates an empty text, written as "", from a kind that has none, where the
        // key is left out. In the same way, control stays null for kinds without an interactable
        // state.
        if (hasText) entry["text"] = text;
        if (control) entry["interactable"] = control->IsInteractable();
        entry["rect"] = {{"x", round2(n.rect.x)},
                         {"y", round2(n.rect.y)},
                         {"w", round2(n.rect.width)},
                         {"h", round2(n.rect.height)}};
        out.push_back(std::move(entry));
    });
    // Without an indent argument, dump() writes everything on one line.
    return out.dump();
}

} // namespace engine
