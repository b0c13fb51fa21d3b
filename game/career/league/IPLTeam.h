#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// One franchise of the league knock-out, as authored in franchises.json.
struct IPLTeam {
    std::shared_ptr<engine::Texture> teamLogo;
    std::string name;
    std::string shortName;
    std::shared_ptr<engine::Texture> texture; // shirt
};
