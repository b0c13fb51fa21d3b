#pragma once
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/services/SocialService.h"
#include "engine/services/StoreService.h"

#include <memory>

namespace engine {

// Service locator: the game reaches every platform service through here. Each slot holds a
// local implementation until something better is installed (tests install recorders).
class Services {
public:
    static AdNetwork& ads();
    static AnalyticsSink& analytics();
    static SocialService& social();
    static StoreService& store();
    // Remote values; the local source has no document, so the defaults hold.
    static RemoteConfigSource& remoteConfig();

    static void setAds(std::unique_ptr<AdNetwork> s);
    static void setAnalytics(std::unique_ptr<AnalyticsSink> s);
    static void setSocial(std::unique_ptr<SocialService> s);
    static void setStore(std::unique_ptr<StoreService> s);
    static void setRemoteConfig(std::unique_ptr<RemoteConfigSource> s);
    // Back to the local implementations.
    static void resetToLocal();
};

} // namespace engine
