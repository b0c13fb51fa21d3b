#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The director of everything the match shows rather than plays: the stadium entrance, the batsmen
// walking out, the VS screen, the walk-in, a batsman walking off or in, celebrations, the bowler's
// dismay at a boundary, the cheerleaders, the fielder and the runners of a two, and the two
// end-of-match celebrations that open the result panel.
//
// One cut-scene shows at a time. changeState closes every scene, hides the HUD and shows the new
// one; its end, by the director's timer or at once by the skip control, restores the HUD and runs
// the scene's consequence: the next scene, a score update, a splash or a result panel. Every start
// and every end cancel the pending timer first, so a skip tap and the timer never both advance and
// a scene never ends on the timer of the one before.
class CutManager : public engine::Behaviour {
public:
    enum class CutState : int32_t {
        OFF = 0,
        BATOUT,
        BATIN,
        BATENTRACE,
        BATMANCELB,
        BOWLERCELBWIN,
        BOWLERCELB,
        BOWLERDISSIX,
        BOWLERDISFOUR,
        ENTRACE,
        BOWLERWARMUP,
        CHERR4,
        CHERR6,
        FIELDERONE,
        RUNNER,
        HANDSHAKE,
        PLAYERSWEAT,
        VSSHOW,
        WALKIN,
        TOSS,
        BATMAN_50_100,
    };

    static inline CutManager* instance = nullptr;

    CutState state = CutState::OFF;

    // The scenes, each a hidden object shown while it plays
    engine::GameObject *batEntrace = nullptr, *enterance = nullptr, *BowlerWarmUp = nullptr, *batout = nullptr,
                       *batin = nullptr, *batmancel = nullptr, *bowlerCelb = nullptr, *bowlerDisSIX = nullptr,
                       *bowlerDisfour = nullptr;
    engine::GameObject* oldDetail = nullptr; // out-batsman card: child 0 image, 1 name, 2 score
    engine::GameObject *cheerleader = nullptr, *FakeOneFielder = nullptr;
    engine::GameObject* Runners = nullptr; // its Running children cross the pitch
    engine::GameObject *HandShake = nullptr, *PlayerSweat = nullptr, *VSshow = nullptr, *WalkIn = nullptr;
    engine::GameObject* CutCanvas = nullptr; // the overlay with the skip control
    engine::GameObject* VS = nullptr;
    engine::Image *mylogo = nullptr, *enemylogo = nullptr;
    int clickCount = 1;
    engine::GameObject* Map = nullptr; // hidden while a scene plays
    engine::Text* cheerLeaderSkip = nullptr;
    // The bowler's celebration says whether it marks a wicket or the end of the match.
    engine::Text* bowlerCelbCaption = nullptr;

    // Lifecycle
    void Awake() override; // the first director becomes the instance; a second removes itself
    void Start() override;
    void OnDestroy() override;

    // Plays cut-scene `target` (a CutState value); any value without a scene only closes them all.
    void changeState(int target);
    void changeState(CutState target) { changeState(static_cast<int>(target)); }
    // Ends the current scene now and runs its consequence.
    void skip();
    // Runs the end of scene `temp` without showing it (boundaries before the tutorial is done).
    void SkipFunction(int temp);
    void closeAllCUt();
    void ShowAd();

private:
    void startScene(CutState target);
    void endScene();
    void fillOutCard();
    void battingWin();
};
