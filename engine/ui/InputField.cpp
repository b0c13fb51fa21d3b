/*
 * Holds the edited text of a field and keeps its display in step. Typing, backspace and outside
 * callers all go through setText, which sanitizes, stores, refreshes the shown text and then
 * notifies. Focus itself is kept by UiInput; here it only decides whether the next edit replaces
 * the old text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCallbacks.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

std::string InputField::sanitize(const std::string& in, int limit) {
    std::string out;
    out.reserve(in.size());
    int count = 0;
    for (size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the length of the UTF-8 sequence; a stray continuation byte gets
        // length 1 and then fails the check below.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > in.size()) len = in.size() - i;
        bool valid = len == 1 ? c < 0x80 : true;
        for (size_t k = 1; k < len && valid; ++k) valid = isContinuation(static_cast<unsigned char>(in[i + k]));
        // C1 controls are two bytes in UTF-8, 0xC2 followed by 0x80 to 0x9F, so a single-byte test
        // would miss them.
        const bool control =
            c < 0x20 || c == 0x7F || (c == 0xC2 && len == 2 && static_cast<unsigned char>(in[i + 1]) < 0xA0);
        if (valid && !control) {
            if (limit > 0 && count >= limit) break;
            out.append(in, i, len);
            ++count;
        }
        i += valid ? len : 1; // a stray byte is dropped on its own
    }
    return out;
}

void InputField::setText(const std::string& utf8) {
    std::string clean = sanitize(utf8, characterLimit);
    // Compared before the move, on sanitized text, so input that is stripped back to the current
    // text notifies nobody.
    const bool changed = clean != text_;
    text_ = std::move(clean);
    showText();
    // Listeners get a copy, so one that calls setText does not alter the string being passed.
    if (changed) callListeners(onValueChanged, *this, std::string(text_));
}

bool InputField::isFocused() const { return UiInput::focusedField() == this; }

void InputField::ActivateInputField() {
    if (IsInteractable()) UiInput::focus(this);
}

void InputField::DeactivateInputField() {
    if (isFocused()) UiInput::focus(nullptr);
}

void InputField::typeText(const std::string& utf8) {
    if (replaceOnType_) {
        replaceOnType_ = false;
        setText(utf8);
    } else {
        setText(text_ + utf8);
    }
}

void InputField::backspace() {
    if (replaceOnType_) {
        replaceOnType_ = false;
        setText("");
        return;
    }
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character is removed
    // whole.
    size_t cut = text_.size() - 1;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    setText(text_.substr(0, cut));
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    showText();
}

void InputField::pointerPressed(const PointerEvent& e) {
    Selectable::pointerPressed(e);
    ActivateInputField();
}

// An empty field has nothing to replace, so typing simply appends.
void InputField::focusGained() { replaceOnType_ = !text_.empty(); }

void InputField::focusLost() {
    replaceOnType_ = false;
    callListeners(onEndEdit, *this, std::string(text_));
}

void InputField::showText() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->setEnabled(text_.empty());
}

} // namespace engine
