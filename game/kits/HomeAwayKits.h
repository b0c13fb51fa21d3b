#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
struct Material;
class Texture;
} // namespace engine
class KitSelection;

// What the two home/away panels share: the player team's ("mySelectedTeam") home and away kits
// side by side, the away kit of each team bought once for coins ("KIT<team>"). The panel is a
// card over a kit panel; its refresh brings the card up and leaving the screen puts it away.
class HomeAwayKits : public engine::Behaviour {
public:
    // Authored
    engine::GameObject* homeSelected = nullptr;
    engine::GameObject* awaySelected = nullptr;
    engine::GameObject* unlock = nullptr;
    engine::GameObject* lockdescription = nullptr;
    engine::Image* home = nullptr;
    engine::Image* Away = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> homekits, awaykits; // by team number
    std::shared_ptr<engine::Material> previewkit, previewDress;
    engine::GameObject* card = nullptr;
    KitSelection* chooser = nullptr; // the kit chooser of the panel under the card
    int32_t awayKitPrice = 250;

    void Awake() override;

    virtual void refresh() = 0;
    virtual void onClicker(int i) = 0;
    virtual void onNext() = 0;
    virtual void onback() = 0;
    void unlockkit();

    static constexpr int kDefaultTeam = 4;

protected:
    static int team();
    static bool awayOwned(int team);
    static std::shared_ptr<engine::Texture> kitOf(const std::vector<std::shared_ptr<engine::Texture>>& kits, int team);
    // The card up, play at normal speed, the lock caption and both kit pictures for the team.
    void showTeam(int team);
    // The shirts beside the names on the line-up screen.
    static void giveShirts(const std::shared_ptr<engine::Texture>& sprite);
    static void setActive(engine::GameObject* obj, bool on);
    void putAway();
};
