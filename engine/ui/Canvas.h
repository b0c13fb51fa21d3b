#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class GameObject;

// One object of a UI tree as it is drawn this frame.
struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    Graphic* graphic = nullptr; // the object's enabled Image or Text, if any
    UiFrame frame;
    Rect rect; // reference pixels
    Rect clip; // drawing and presses are cut to this (scroll views)
    float alpha = 1.0f; // product of the CanvasGroup alphas down to here
    bool interactable = true; // no CanvasGroup above forbids interaction
    bool blocksRaycasts = true; // no CanvasGroup above lets presses through
    int depth = 0; // 0 for the canvas object
};
using UiVisitor = std::function<void(const UiNode&)>;
// Whether a node stops a press (it has already been found to block raycasts and hold the point).
using UiHitTest = bool (*)(const UiNode&);

// The root of a UI tree, covering the 1920x1080 reference screen (the Viewport fits that to the
// window). Trees draw in sortingOrder, lowest first (equal orders in creation order); inside a
// tree parents draw before their children and later siblings over earlier ones. A canvas under
// another canvas is part of that tree.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;

    // Every active object of this tree in draw order (skipped when the canvas is hidden).
    void forEachVisible(const UiVisitor& visit) const;
    // Every root canvas's tree, back to front: what the renderer draws and presses hit.
    static void forEachVisibleAll(const UiVisitor& visit);
    // The last node in that order that blocks raycasts, holds `point` (reference pixels) in its
    // rect and clip and passes `catches`, or nullptr; without walking what cannot be hit.
    static GameObject* topmostAt(Vector2 point, UiHitTest catches);

private:
    uint64_t serial_;

    UiNode rootNode() const;
    // Every canvas, sorted in draw order (nested ones too).
    static std::vector<Canvas*>& inDrawOrder();
};

} // namespace engine
