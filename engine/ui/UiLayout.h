#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A layout file that cannot be built; the message names the file and the place (line:column
// for bad JSON, the JSON path for bad content).
struct UiLayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds a control tree from a JSON layout, so panels are authored as data (assets/ui/). A node:
//   {"name": "Resume", "active": true, "tag": "...", "scale": [1, 1],
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "anchor": [x, y] (both anchors and the
//             pivot), "pivot": [x, y], "pos": [x, y], "size": [w, h]},
//    <controls>, "children": [nodes, in drawing order]}
// Controls, each an object of its properties:
//   "canvas": {sortingOrder}           "canvasGroup": {alpha, interactable, blocksRaycasts}
//   "image": {color, sprite, raycastTarget, preserveAspect,
//             fill: {method: horizontal|vertical|radial360, origin: left|right|bottom|top,
//                    amount, clockwise}}
//   "text": {text, fontSize, color, alignment: upperLeft ... lowerRight, bold, wrap, raycastTarget}
//   "button": {<selectable>, onClick: message or [messages]}
//   "toggle": {<selectable>, isOn, checkmark: path, onValueChanged: message}
//   "slider": {<selectable>, min, max, value, wholeNumbers,
//              direction: leftToRight|rightToLeft|bottomToTop|topToBottom, fillRect: path,
//              handleRect: path, onValueChanged: message}
//   "inputField": {<selectable>, text, characterLimit, textComponent: path, placeholder: path,
//                  onEndEdit: message}
//   "scrollRect": {content: path, viewport: path, horizontal, vertical}
//   "row": {items: [child names], spacing}: the shown ones centred side by side
//   "swipeArea": {}
// <selectable>: interactable, transition: colorTint|none, colors: {normal, pressed, disabled},
//   pressedScale, targetGraphic: path. Paths lead from the control's object to an object below it.
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
// A message: {"target": object name or path, "message": name, "arg": value}; it is sent with
// SendMessage when the control fires, to the target found then; without "arg" a value control
// sends its value (toggle 0/1, slider number, field text). Each control keeps its bindings in a
// UiBindings component; a target that does not take its message is an error when it fires.
// Unknown control kinds and unknown properties are errors, so a typo cannot pass unnoticed.
class UiLayout {
public:
    // Relative paths are read from the asset folder. Returns the root of the new tree.
    static GameObject* load(const std::filesystem::path& file, Transform* parent = nullptr);
    static GameObject* load(const std::filesystem::path& file, GameObject* parent);
    // Builds the file's root node into `root`, an object of the same name made beforehand (a panel
    // whose content waits for its first showing): its controls and children. Whether it shows is
    // its owner's to say, so the root's "active" is not applied. On an error `root` is left as it was.
    static void fill(const std::filesystem::path& file, GameObject& root);
    // The same from text already read; `sourceName` is used in messages.
    static GameObject* parse(const std::string& json, const std::string& sourceName, Transform* parent = nullptr);
};

} // namespace engine
