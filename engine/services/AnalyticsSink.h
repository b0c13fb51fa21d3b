#pragma once
#include <map>
#include <string>

namespace engine {

// Named analytics events with string parameters, sent on a channel ("firebase", "custom", ...).
class AnalyticsSink {
public:
    using Params = std::map<std::string, std::string>;
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const std::string& channel, const std::string& name, const Params& params) = 0;
};

} // namespace engine
