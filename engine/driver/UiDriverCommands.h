#pragma once
#include <string>

namespace engine {

class Driver;

// The UI verbs of driver scripts; each acts as a finger would, through the normal routing:
//   click PATH          press and release the button at the centre of its rectangle
//   tap X Y             pointer down, and up a frame later (reference pixels)
//   swipe X0 Y0 X1 Y1   down at one point, moving, up at the other 6 frames later
//   key NAME            the back key ("back") or a keyboard key ("escape", "space", "a" ...)
//   slide PATH V        drag the slider from its handle to the value V
//   type PATH TEXT      press the field, type the text, press Return
//   expect_text PATH T  the field, or the Text on PATH or under it, reads T
// A command that cannot act as asked (no such object, hidden, not interactable, covered by
// something else) fails with the reason.
void addUiDriverCommands(Driver& driver);

// Every visible control as one JSON array on one line, in draw order: path, kind, text (labels,
// fields, buttons' labels), interactable (controls), rect {x, y, w, h} in reference pixels.
std::string dumpUi();

} // namespace engine
