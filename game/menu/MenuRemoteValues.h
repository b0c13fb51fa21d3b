#pragma once
#include <functional>
#include <string>

// Where the main menu reads its remote values: the JSON text of a remote-configuration value by
// name, empty when the value is not available. Until a remote source is installed every text is
// empty, so the stored defaults stay in force.
class MenuRemoteValues {
public:
    using Source = std::function<std::string(const std::string& name)>;

    static std::string text(const std::string& name);
    // The remote configuration installs its reader here; an empty source means "none".
    static void setSource(Source source);
};
