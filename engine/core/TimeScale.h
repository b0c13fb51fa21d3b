#pragma once
#include <vector>

namespace engine {

// Why play runs slower than real time. Each reason holds at most one request.
enum class TimeHold {
    Pause, // the pause menu and the panels that stop the match behind them
    SlowMotion, // the bowled ball running on to the keeper
    TutorialFreeze, // a lesson holds the ball until the right stroke is played
    HelpPanel, // the first-match help panel waits for its tap
    OverInfo, // the over-completed panel is being read
    ResultPanel, // a result or menu panel stands over the match
    ItemPanel, // the bat selection panel
    LoftOffer, // the loft offer waits for an answer
};

// The one owner of Time::timeScale. Requests sit on a stack; the effective scale is the scale of
// the request on top, 1 with none.
//   - hold(reason, scale) places the reason's request on top (a held reason moves up with its new
//     scale): the latest hold wins.
//   - release(reason) drops that reason's request wherever it sits; the one below takes over.
//   - resumePlay() drops every request: the screens that return to play (resume, restart, home,
//     a result panel's buttons, the end of the resume count, the next ball's splash, closing the
//     over panel or the loft offer) resume it whatever froze it, so a freeze under the one they
//     close does not outlive them. Only a hold whose release nothing can come between (the
//     help panel's tap, a lesson's stroke, the keeper taking a slow-motion ball) is released.
class TimeScale {
public:
    static void hold(TimeHold reason, float scale);
    static void release(TimeHold reason);
    static void resumePlay();
    static bool holds(TimeHold reason);
    static float effective();
    // Forgets every request (a new test, a new run).
    static void reset() { resumePlay(); }

private:
    struct Request {
        TimeHold reason;
        float scale;
    };
    static void apply();
    static inline std::vector<Request> requests_;
};

} // namespace engine
