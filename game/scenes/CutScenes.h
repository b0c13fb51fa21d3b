#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class CutManager;
class EffectControll;

// Builds every cut-scene of the match scene, the director that plays them, the overlay with the
// skip control ("CutCanvas") and the result banners. Each scene is a hidden object with its own
// camera, figures and caption, set on the director's fields.
class CutScenes {
public:
    struct Objects {
        engine::GameObject* root = nullptr; // "CutScenes"
        CutManager* cutManager = nullptr; // on "CutScenes/CutManager"
        EffectControll* effectControll = nullptr; // on "CutScenes/EffectCanvas": the match controller's banners
    };

    static Objects build(engine::Transform* parent = nullptr);
};
