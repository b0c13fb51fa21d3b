#pragma once
#include <vector>

namespace engine {

// Why play runs slower than real time. Each reason holds at most one request.
enum class TimeHold {
    Pause, // a pause menu, or a question that stops play behind it
    SlowMotion, // a moment of play shown slowed down
    TutorialFreeze, // a lesson holds play until the player does the right thing
    HelpPanel, // a help panel waits for its tap
    OverInfo, // a between-rounds summary is being read
    ResultPanel, // a result or menu panel stands over play
    ItemPanel, // an item picker stands over play
    LoftOffer, // a power-up offer waits for an answer
    Replay, // a moment already played is being shown again
};

// The one owner of Time::timeScale. Requests sit on a stack; the effective scale is the scale of
// the request on top, 1 with none.
//   - hold(reason, scale) places the reason's request on top (a held reason moves up with its new
//     scale): the latest hold wins.
//   - release(reason) drops that reason's request wherever it sits; the one below takes over.
//   - resumePlay() drops every request: the screens that return to play (resume, restart, home,
//     a result panel's buttons, the end of a resume count) resume it whatever froze it, so a
//     freeze under the one they close does not outlive them. Only a hold whose release nothing
//     can come between (a help panel's tap, a lesson's step, the end of a slowed moment) is
//     released on its own.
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
