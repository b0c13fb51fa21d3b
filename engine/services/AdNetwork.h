#pragma once
#include <string>

namespace engine {

// The advertising side as the game sees it: formats are requested by name and the
// network answers later on the main thread. The local implementation only logs.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool isOnline() const = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void hideNativeBanner() = 0;
    virtual void showRatePrompt() = 0;
    // A rewarded video for `placement`; the reward arrives through the game's reward router.
    virtual void requestRewarded(const std::string& placement) = 0;
};

} // namespace engine
