/*
 * Turns the time since start into whole minutes and reports the minute marks it has passed. Awake
 * builds the marks in rising order; then a coroutine or Update, as sessionTimeMethod says, calls
 * computeSessionTime until the last mark is passed and startSession turns false.
 */
#include "game/analytics/TavrikSessionTimeManager.h"

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsManager.h"

#include <cmath>

// The array must follow the order of SessionThreshold.
const char* TavrikSessionTimeManager::name(SessionThreshold t) {
    static const char* names[] = {"Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes",
                                  "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes",
                                  "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes",
                                  "Session_45_Minutes", "Session_50_Plus"};
    return names[static_cast<int>(t)];
}

void TavrikSessionTimeManager::Awake() {
    maxSessionThreshold = 50;
    sessionThresholds.clear();
    sessionThresholds.push_back({SessionThreshold::Session_2_Minutes, 2, false});
    int next = static_cast<int>(SessionThreshold::Session_5_Minutes);
    // Multiples of 5 from 5 to 50 take the enum's values in turn: ten marks, the last being
    // Session_50_Plus. The bound on next keeps the cast within the enum.
    for (int m = 2; m <= maxSessionThreshold && next <= static_cast<int>(SessionThreshold::Session_50_Plus); ++m)
        if (m % 5 == 0) sessionThresholds.push_back({static_cast<SessionThreshold>(next++), m, false});
}

void TavrikSessionTimeManager::Start() {
    if (sessionTimeMethod == SessionTimeMethods::POLL_EVERY_SECOND) StartCoroutine(pollEverySecond());
}

void TavrikSessionTimeManager::Update() {
    if (sessionTimeMethod == SessionTimeMethods::EVERY_FRAME && startSession)
        computeSessionTime(engine::Time::realtimeSinceStartup);
}

engine::Routine TavrikSessionTimeManager::pollEverySecond() {
    while (startSession) {
        computeSessionTime(engine::Time::realtimeSinceStartup);
        engine::WaitForSecondsRealtime second(1.0f);
        co_await second;
    }
}

// At 125.7 seconds this gives 125 whole seconds, so 2 minutes and 5 seconds, which passes the
// 2-minute mark.
void TavrikSessionTimeManager::computeSessionTime(double secondsSinceStart) {
    sessionTime = std::floor(static_cast<float>(secondsSinceStart));
    sessionMinutes = std::floor(sessionTime / 60.0f);
    sessionSeconds = std::fmod(sessionTime, 60.0f);
    // A loop, so that a long gap catches up: a first look at 11 minutes passes the marks 2, 5 and
    // 10 together.
    while (currentThresholdIndex < sessionThresholds.size() &&
           sessionMinutes >= static_cast<float>(sessionThresholds[currentThresholdIndex].thresholdsState)) {
        SessionThresholdProperity& mark = sessionThresholds[currentThresholdIndex++];
        mark.isDone = true;
        // Instance() would create a manager where there is none; asking exists() first avoids
        // that.
        if (AnalyticsManager::exists()) AnalyticsManager::Instance()->SessionTime_Event(name(mark.threshold));
    }
    if (currentThresholdIndex >= sessionThresholds.size()) startSession = false;
}
