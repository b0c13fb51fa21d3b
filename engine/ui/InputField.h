#pragma once
#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class Text;

// A one-line text field. Pressing it gives it the focus; while focused, typed text goes into it
// (the first typing replaces what was there), Backspace removes the last character, Return or
// Escape or a press elsewhere ends the edit and calls onEndEdit with the text. Control
// characters never get in; characterLimit (0: none) counts characters, not bytes.
class InputField : public Selectable {
public:
    int characterLimit = 0;
    Text* textComponent = nullptr; // shows the text
    Graphic* placeholder = nullptr; // shown while the text is empty
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    // Stripped and cut to the limit like typed text; calls onValueChanged when it changes.
    void setText(const std::string& utf8);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // Editing, while focused (UiInput routes keys and text here)
    void typeText(const std::string& utf8);
    void backspace();

    // Lifecycle
    void OnEnable() override;

    // Routing
    void pointerPressed(const PointerEvent& e) override;

    // `utf8` without control characters (C0, DEL, C1) and cut to `limit` characters (0: no cut).
    static std::string sanitize(const std::string& utf8, int limit);

private:
    friend class UiInput;
    void focusGained();
    void focusLost(); // ends the edit
    void showText();

    std::string text_;
    bool replaceOnType_ = false;
};

} // namespace engine
