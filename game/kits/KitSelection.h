#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Texture;
} // namespace engine
class UiPlayerNameListMenu;

// The kit chooser of the kit panel and of the custom-kit panel: the three kits of the team
// "SelectedTeam" (1 to 10), the first free, the others bought with coins or unlocked by a
// rewarded video. The stored choice of each team ("SelectedKitNow<t>") is what its side wears.
class KitSelection : public engine::Behaviour {
public:
    struct Team {
        struct Data {
            std::shared_ptr<engine::Texture> icon; // on the kit button and the line-up shirts
            std::string kitInfo; // second part of the unlock key
            int32_t PriceToUnlock = 0; // coins the player must hold to buy it
            std::shared_ptr<engine::Texture> allSprites; // the shirt put on the player's kit
            std::shared_ptr<engine::Texture> dress; // the trousers that go with it
        };
        std::string teamName; // first part of the unlock key
        std::string teamNameID;
        std::vector<Data> MyTeamInfo; // exactly three
    };

    // Authored
    UiPlayerNameListMenu* UPNLM = nullptr;
    // Each kit button: child "Selected" is its marker, "Lock" and "LockInfo" its lock overlays.
    std::vector<engine::Button*> allButtons;
    std::vector<engine::Image*> allKitsImagesToShow;
    int32_t priceForKit = 0;
    int32_t requiredAdsToUnlock = 0;
    std::vector<Team> MyTeamInfo; // by team number; entry 0 is never used
    int32_t _index = 0;
    engine::Text* counterTxt = nullptr;
    engine::Text* coinText = nullptr; // the balance, kept up to date as kits are bought

    // Lifecycle: the panel's work is done each time it is shown.
    void Awake() override;
    void OnEnable() override;
    // What showing the panel does: creates the missing keys and shows team "SelectedTeam".
    void PrefsInitializing();

    void SelectedKitNow(int index);
    void ChangeMaterial(int index);
    void CheckIsKitLocked(int index, int prefValue);
    void BuyButtonPressed(int index);
    void WatchRewardedAd(int index);
    void GaveRewardToUser();
    void ShowValues(int index = 0);
    void SelectedImage(int index);

    // Navigation
    void onback();
    void onNext();
    void onbackTEmp();
    void onbackForCustomPanel();
    void onNextForCustomPanel();

    // The unlock key of kit `kit` of team `team`: "Kit" + teamName + kitInfo.
    std::string kitKey(int team, int kit) const;
    static constexpr int kFirstTeam = 1, kLastTeam = 10, kKits = 3;

private:
    void SetUpShowImages();
    const Team::Data* kitOf(int team, int kit) const;
};
