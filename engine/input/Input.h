#pragma once
#include "engine/core/Vector3.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The keys a desktop player uses; the device back key is apart (backKeyDown).
enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

// Per-frame input state the game polls. The platform layer (window events, driver commands)
// queues events; at the start of a frame they become that frame's state and are routed to the
// UI in order. Pointer positions are reference pixels (1920x1080, y up) whatever the window.
//
// Pointers are tracked by id: the mouse is `mousePointer`, fingers count from 0. The first
// pointer to go down while none is down is the primary one: it drives the UI and the
// mouse-button queries, so a second finger on the glass changes nothing.
class Input {
public:
    static constexpr int mousePointer = -1;

    struct Event {
        enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
        Type type = Type::PointerMove;
        int pointer = 0;
        bool primary = false; // decided when the frame begins
        Vector2 position; // reference pixels
        KeyCode key = KeyCode::None;
        std::string text; // UTF-8, typed text
    };

    // Game side: this frame
    // The device back key (Escape on desktop, the back key on Android) went down this frame.
    static bool backKeyDown();
    // The primary pointer, else the last place a pointer (or the hovering mouse) was.
    static Vector2 pointerPosition();
    // Button 0 is the primary pointer (left mouse button or first finger); no other is tracked.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Fingers on the glass now.
    static int touchCount();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // Platform side: queued for the next frame
    static void pressBack();
    static void pointerDown(int pointer, Vector2 position);
    static void pointerMove(int pointer, Vector2 position);
    static void pointerUp(int pointer, Vector2 position);
    static void keyDown(KeyCode key);
    static void keyUp(KeyCode key);
    static void textInput(const std::string& utf8);
    // Makes the queued events this frame's state. Called once per frame before the loop runs.
    static void beginFrame();
    // Whether a text field has the focus (the platform shows the on-screen keyboard).
    static bool textInputActive();

    // UI side
    // This frame's events, in order; begins the frame first when the platform has not (tests and
    // scripts that step the loop directly).
    static const std::vector<Event>& takeFrameEvents();
    // This frame's events without taking them (recording).
    static const std::vector<Event>& frameEvents();
    // Drops what the platform queued for the next frame, the back key included (replays).
    static void discardPending();
    static void setTextInputActive(bool on);

    // Key names used by scripts: "escape", "space", "return", "up", "a", "7" ...
    static std::optional<KeyCode> keyNamed(std::string_view name);

    // Forgets every pointer, key and queued event (tests, start-up).
    static void reset();
};

} // namespace engine
