/*
 * Collects input as it arrives and turns it into a state that holds still for one frame. The
 * platform-side calls only append to a pending queue or set a flag; beginFrame makes that queue
 * the current frame and plays each event through apply, which updates the pointers, keys and typed
 * text that the query methods read. All of it lives in one static State without locking, so the
 * calls have to come from one thread or be synchronised outside.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
// Has to differ from every real id: the mouse is -1 and fingers count from 0.
constexpr int kNoPointer = -1000;

struct PointerState {
    int id = 0;
    Vector2 position;
    bool down = false;
};

struct State {
    std::vector<Input::Event> pending;
    std::vector<Input::Event> frame;
    bool begun = false; // the frame began and its events were not taken yet
    bool backPending = false, backDown = false;
    std::vector<PointerState> pointers;
    int primary = kNoPointer;
    bool primaryDown = false, primaryUp = false;
    Vector2 position;
    std::array<bool, kKeys> held{}, down{}, up{};
    std::string typed;
    bool textInput = false;
};

State& state() {
    static State s;
    return s;
}

// Clamps so that KeyCode::Count or anything past it stays inside the arrays; such a value shares
// the slot of the last key.
size_t index(KeyCode k) { return std::min(static_cast<size_t>(k), kKeys - 1); }

// Finds the pointer or adds it, so a move or release of an unknown id is accepted too. The
// reference holds only until the vector next grows or shrinks.
PointerState& pointer(State& s, int id) {
    for (PointerState& p : s.pointers)
        if (p.id == id) return p;
    s.pointers.push_back({id, {}, false});
    return s.pointers.back();
}

void queuePointer(Input::Event::Type type, int id, Vector2 position) {
    Input::Event e;
    e.type = type;
    e.pointer = id;
    e.position = position;
    state().pending.push_back(std::move(e));
}

void queueKey(Input::Event::Type type, KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    Input::Event e;
    e.type = type;
    e.key = key;
    state().pending.push_back(std::move(e));
}

// Also writes e.primary into the stored event, so readers of the frame's events see which pointer
// led at that moment.
void apply(State& s, Input::Event& e) {
    using T = Input::Event::Type;
    switch (e.type) {
    case T::PointerDown: {
        PointerState& p = pointer(s, e.pointer);
        p.down = true;
        p.position = e.position;
        // Only a press claims the primary role. If finger 0 lifts while finger 1 stays down,
        // finger 1 is not promoted; the next press takes over.
        if (s.primary == kNoPointer) {
            s.primary = e.pointer;
            s.primaryDown = true;
        }
        e.primary = s.primary == e.pointer;
        if (e.primary) s.position = e.position;
        break;
    }
    case T::PointerMove: {
        PointerState& p = pointer(s, e.pointer);
        p.position = e.position;
        e.primary = s.primary == e.pointer;
        // A hovering mouse moves the pointer position while nothing is pressed.
        if (e.primary || s.primary == kNoPointer) s.position = e.position;
        break;
    }
    case T::PointerUp: {
        PointerState& p = pointer(s, e.pointer);
        p.down = false;
        p.position = e.position;
        // Decided before primary is cleared below, so the release still counts as the primary
        // pointer's own.
        e.primary = s.primary == e.pointer;
        if (e.primary) {
            s.position = e.position;
            s.primary = kNoPointer;
            s.primaryUp = true;
        }
        // The mouse stays listed after a release, while a finger is forgotten once it lifts. The
        // erase invalidates p, so p must not be used past this point.
        if (e.pointer != Input::mousePointer)
            std::erase_if(s.pointers, [id = e.pointer](const PointerState& q) { return q.id == id; });
        break;
    }
    case T::KeyDown:
        // held lasts across frames, down and up for one only. A key pressed and released within
        // one frame ends with down and up set and held clear, so a quick tap is still seen.
        s.held[index(e.key)] = true;
        s.down[index(e.key)] = true;
        break;
    case T::KeyUp:
        s.held[index(e.key)] = false;
        s.up[index(e.key)] = true;
        break;
    case T::Text: s.typed += e.text; break;
    }
}
} // namespace

bool Input::backKeyDown() { return state().backDown; }
Vector2 Input::pointerPosition() { return state().position; }
bool Input::GetMouseButton(int button) { return button == 0 && state().primary != kNoPointer; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && state().primaryDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().primaryUp; }

int Input::touchCount() {
    const State& s = state();
    return static_cast<int>(std::count_if(s.pointers.begin(), s.pointers.end(),
                                          [](const PointerState& p) { return p.down && p.id != mousePointer; }));
}

bool Input::GetKey(KeyCode key) { return state().held[index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return state().down[index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return state().up[index(key)]; }
const std::string& Input::inputString() { return state().typed; }

// A flag, not a queue entry: several presses before a frame count as one.
void Input::pressBack() { state().backPending = true; }
void Input::pointerDown(int pointer, Vector2 position) { queuePointer(Event::Type::PointerDown, pointer, position); }
void Input::pointerMove(int pointer, Vector2 position) { queuePointer(Event::Type::PointerMove, pointer, position); }
void Input::pointerUp(int pointer, Vector2 position) { queuePointer(Event::Type::PointerUp, pointer, position); }
void Input::keyDown(KeyCode key) { queueKey(Event::Type::KeyDown, key); }
void Input::keyUp(KeyCode key) { queueKey(Event::Type::KeyUp, key); }

void Input::textInput(const std::string& utf8) {
    if (utf8.empty()) return;
    Event e;
    e.type = Event::Type::Text;
    e.text = utf8;
    state().pending.push_back(std::move(e));
}

void Input::beginFrame() {
    State& s = state();
    s.frame.swap(s.pending);
    s.pending.clear();
    s.backDown = s.backPending;
    s.backPending = false;
    // The one-frame flags are cleared before the events are applied; held, primary and position
    // carry over from the last frame.
    s.primaryDown = s.primaryUp = false;
    s.down.fill(false);
    s.up.fill(false);
    s.typed.clear();
    for (Event& e : s.frame) apply(s, e);
    s.begun = true;
}

const std::vector<Input::Event>& Input::takeFrameEvents() {
    State& s = state();
    // A second take with no beginFrame in between starts another frame, which clears the one-frame
    // flags and refills the list returned earlier.
    if (!s.begun) beginFrame();
    s.begun = false;
    return s.frame;
}

const std::vector<Input::Event>& Input::frameEvents() { return state().frame; }

void Input::discardPending() {
    State& s = state();
    s.pending.clear();
    s.backPending = false;
}

bool Input::textInputActive() { return state().textInput; }
void Input::setTextInputActive(bool on) { state().textInput = on; }

std::optional<KeyCode> Input::keyNamed(std::string_view name) {
    std::string n(name);
    // tolower needs a value in the unsigned char range, hence the parameter type; a negative char
    // would be undefined behaviour.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, KeyCode> named[] = {
        {"escape", KeyCode::Escape},  {"space", KeyCode::Space},         {"return", KeyCode::Return},
        {"enter", KeyCode::Return},   {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
        {"delete", KeyCode::Delete},  {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
    };
    for (const auto& [word, key] : named)
        if (n == word) return key;
    // Letters and digits are computed as offsets, so A..Z and Alpha0..Alpha9 have to stay
    // contiguous in KeyCode: "c" is A + 2.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    return std::nullopt;
}

void Input::reset() { state() = State{}; }

} // namespace engine
