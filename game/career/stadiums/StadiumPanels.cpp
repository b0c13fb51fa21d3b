/*
 * Builds the stadium screen by adding components to an existing panel and filling their fields
 * from the catalogue and from children looked up by path. The carousel sits on the panel itself,
 * the list on "Grounds" and the video counter on the unlock button inside it.
 */
#include "game/career/stadiums/StadiumPanels.h"

#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/stadiums/EnvSelectionListiner.h"
#include "game/career/stadiums/EnvironmentSelection.h"
#include "game/career/stadiums/StadiumCatalogue.h"
#include "game/core/MenuManger.h"
#include "game/customisation/RewardedAdCounter.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using PanelLookup::at;
using PanelLookup::get;

void StadiumPanels::wire(MenuManger& mm) {
    const StadiumCatalogue catalogue = StadiumCatalogue::load();
    // EnrSelectionPanel must be set before this runs, since the reference is taken straight from
    // it.
    engine::GameObject& p = *mm.EnrSelectionPanel;

    auto* carousel = p.AddComponent<EnvSelectionListiner>();
    carousel->unlockbutton = &at(p, "Carousel/unlockbutton");
    carousel->options = mm.enviromentOptions;
    carousel->ShowImage = get<engine::Image>(p, "Carousel/ShowImage");
    carousel->GameHeader = get<engine::Text>(p, "Carousel/GameHeader");
    carousel->coinText = get<engine::Text>(p, "TopBar/CoinBox/coins");
    carousel->names = catalogue.names;
    carousel->unlockPrice = catalogue.carouselPrice;

    engine::GameObject& grounds = at(p, "Grounds");
    auto* list = grounds.AddComponent<EnvironmentSelection>();
    // Tiles are named by stadium number: catalogue entry 2 binds "Grounds/List/2" and its "Buy"
    // child, so buttons and prices share one index.
    for (size_t i = 0; i < catalogue.price.size(); ++i) {
        const std::string tile = "Grounds/List/" + std::to_string(i);
        list->allButtons.push_back(get<engine::Button>(p, tile));
        list->buyButton.push_back(&at(p, tile + "/Buy"));
        // No ad button is bound for a tile; the null keeps this list as long as the others.
        list->watchAdButton.push_back(nullptr);
    }
    list->price = catalogue.price;

    // The all-stadiums videos; the reward router pays them to this counter.
    engine::GameObject& all = at(p, "Grounds/unlockALLStadium");
    list->unlockALLStadium = &all;
    auto* counter = all.AddComponent<RewardedAdCounter>();
    counter->isStadiumsUnlock = true;
    counter->prefName = "RewardForStadiums";
    counter->rewardsIndex = {catalogue.unlockAllVideos};
    counter->counterTxt = {get<engine::Text>(p, "Grounds/unlockALLStadium/counterTxt")};
    // The handler holds the bare counter pointer, which works while the counter lives on the same
    // object as the button.
    get<engine::Button>(p, "Grounds/unlockALLStadium")->onClick.push_back([counter] { counter->WatchRewardedAd(); });
    mm.rewardedAdCounter = &all;
}
