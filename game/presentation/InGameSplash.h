#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The short splash after each ball. Its refresh reads the match controller's splash code,
// shows the picture for it, counts the ball and sets the next delivery going, or after the
// start-of-play and new-batsman pictures starts play itself.
class InGameSplash : public engine::Behaviour, public MenuPanel {
public:
    // Backdrops: b1 for boundaries, b2 for the rest
    engine::GameObject *b1 = nullptr, *b2 = nullptr;
    // Result pictures: 1, 2, 3 (s7), 4, 6 runs, WIDE (s3), a spare (ss), OUT (s0)
    engine::GameObject *s1 = nullptr, *s2 = nullptr, *s7 = nullptr, *s4 = nullptr, *s6 = nullptr, *s3 = nullptr,
                       *ss = nullptr, *s0 = nullptr;
    // Captions: start of play, next batsman, tutorial match
    engine::GameObject *start = nullptr, *next = nullptr, *train = nullptr;
    engine::Image* bg = nullptr;
    engine::Text* name = nullptr; // the incoming batsman, written by the cut-scene director
    bool showin = false; // an OUT splash is up: the next batsman walks in after it

    // Entry of menu state SPLASH. A failure inside ends it quietly where it happened.
    void refresh() override;
    void doManager();
    void startGame();
    // Beat-your-best: the single wicket has fallen, the result follows.
    void showWin();
    void splashdone();

private:
    void showPictures(int code);
};
