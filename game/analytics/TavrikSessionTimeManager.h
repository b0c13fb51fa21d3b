/*
 * Holds the session clock's state: the ordered marks, the index of the next one to report and the
 * times last computed. startSession gates both ways of looking at the clock and turns false once
 * the index has run past the last mark.
 */
#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

// Reports how long the app has been running, once at each minute mark (2, 5, 10, ... 50).
class TavrikSessionTimeManager : public engine::Behaviour {
public:
    enum class SessionTimeMethods { POLL_EVERY_SECOND = 0, EVERY_FRAME = 1 };
    // The values run on from 0 without gaps, since name() uses them as indexes and Awake counts
    // through them.
    enum class SessionThreshold {
        Session_2_Minutes = 0,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes,
        Session_25_Minutes,
        Session_30_Minutes,
        Session_35_Minutes,
        Session_40_Minutes,
        Session_45_Minutes,
        Session_50_Plus
    };
    struct SessionThresholdProperity {
        SessionThreshold threshold = SessionThreshold::Session_2_Minutes;
        int thresholdsState = 0; // minutes
        bool isDone = false;
    };
    static const char* name(SessionThreshold t);

    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::POLL_EVERY_SECOND;
    bool startSession = true;
    float sessionTime = 0, sessionMinutes = 0, sessionSeconds = 0;
    int32_t maxSessionThreshold = 50;
    std::vector<SessionThresholdProperity> sessionThresholds;
    // Marks before this index are done; it only moves forward, so no mark is reported twice.
    size_t currentThresholdIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // One look at the clock: sends every mark it has passed.
    void computeSessionTime(double secondsSinceStart);

private:
    engine::Routine pollEverySecond();
};
