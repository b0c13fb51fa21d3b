#pragma once
#include <string>
#include <vector>

namespace engine {

// The platform's app store: store pages, the review flow and the installed packages.
// Package ids are data, never passed to a shell.
class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void openStorePage(const std::string& packageId) = 0;
    virtual void requestReview() = 0;
    virtual std::vector<std::string> installedPackages() const = 0;
};

} // namespace engine
