#pragma once
#include <string>

// One kit of a team: the shirt texture and the trousers/body texture, by texture name.
struct KIT {
    std::string kit;
    std::string dress;

    bool operator==(const KIT&) const = default;
};
