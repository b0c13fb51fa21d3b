#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// A loading overlay for a screen that waits for a rewarded video: it shows the video once the
// controller reports one loaded, turns a load failure or ten real seconds without news into the
// no-video dialog, and removes itself after its first result.
class RewardLoadingMenuListiner : public engine::Behaviour {
public:
    static inline RewardLoadingMenuListiner* instance = nullptr;
    static constexpr float kWaitSeconds = 10.0f; // real time: a frozen match still times out
    static constexpr float kRemoveAfterSeconds = 0.5f;

    bool isCalled = false; // a result was already handled

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void onReweardedAdLoaded();
    void failedToLoad();
    void destroyMe();
    void RewardedAdClosed() {} // the video's own close needs nothing of the overlay

private:
    engine::Routine waitForNews();
    engine::Routine removeSoon();

    int loadedHandler_ = 0, failedHandler_ = 0;
    engine::Coroutine waiting_;
};
