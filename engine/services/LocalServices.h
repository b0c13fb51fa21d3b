#pragma once
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"

namespace engine {

// Local stand-ins used until the real services land: each call is logged under "services".
class LocalAnalyticsSink : public AnalyticsSink {
public:
    void logEvent(const std::string& channel, const std::string& name, const Params& params) override;
};

class LocalStoreService : public StoreService {
public:
    void openStorePage(const std::string& packageId) override;
    void requestReview() override;
    std::vector<std::string> installedPackages() const override { return {}; }
};

} // namespace engine
