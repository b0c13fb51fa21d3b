#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The bat panel: the list of bats, a preview of the bat on show, buying it with coins or with a
// rewarded video. Showing an owned bat puts it in the batsmen's hands at once ("Item"<i> = 1
// marks an owned bat; bat 0 is always owned). Open from the main menu and over the match.
class ItemSelectionUIManager : public engine::Behaviour {
public:
    struct ItemInfo {
        int32_t item_Index = 0;
        int32_t item_Price = 0;
        std::string item_Name;
        std::shared_ptr<engine::Texture> item_Sprite; // the list's and the preview's picture
        std::shared_ptr<engine::Texture> item_Texture; // the bat material's surface
    };

    engine::Button *buyButton = nullptr, *watchAdButton = nullptr;
    std::vector<int32_t> priceOfItems; // the balance buying bat i asks for
    engine::Image *imageToShow = nullptr, *imageToShowOnWatchAdPanel = nullptr;
    engine::Text *nameText = nullptr, *coinText = nullptr; // the bat on show's name; the balance
    std::shared_ptr<engine::Texture> lockedSprite, unlockedSprite;
    // The bat every figure of the player's side holds, in the match and its cut-scenes.
    std::shared_ptr<engine::Material> item_Material;
    // One per bat: child 0 holds the picture (with the price text under it), child 1 is the
    // in-use border, child 2 the lock.
    std::vector<engine::Button*> allButtons;
    engine::GameObject* watchAdPanel = nullptr; // offered when the coins are short
    std::vector<ItemInfo> itemInfo;
    int32_t item_Index = 0; // the bat on show
    int32_t previous_item_Index = 0; // the last owned bat that was on show

    // Lifecycle: at creation bat 0 goes on; each showing refreshes the list from the store.
    void Awake() override;
    void OnEnable() override;

    // Buttons
    void ShowItem(int32_t index);
    void BuyButtonPressed();
    void WatchAd();
    void CloseWatchAdPanel();
    // Leaves the panel; over the match, play goes on.
    void Close();

    // A rewarded video for the bat on show was watched (reward FREEBAT).
    void GaveRewardToUser();
    void ChangeTexture();
    void BorderUnlockedItem(int32_t index);
    void AssignMethods();
    // Freezes (0) or frees (1) play under the panel.
    void TimeScaleSetter(float time);
    // Each button's picture and price from itemInfo.
    void OnValidate11();

private:
    void ResetUIList(bool full);
    void refreshSingle();
    void showPreview();
    void showCoins();
    void showState(int32_t index, bool owned);
    const ItemInfo* info(int32_t index) const;
    engine::GameObject* part(int32_t button, int child) const;
};
