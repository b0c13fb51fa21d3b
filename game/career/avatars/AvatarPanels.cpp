/*
 * Connects the avatar panel and the main menu's top bar to their widgets and to the catalogue.
 * install has to run before wire, because wire asks for the pictures by name and the generator
 * must be known by then. Both avatarSelectionPanel and MainMenuPanel must be set beforehand, as
 * wire dereferences them unchecked.
 */
#include "game/career/avatars/AvatarPanels.h"

#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/career/avatars/AvatarArt.h"
#include "game/career/avatars/AvatarCatalogue.h"
#include "game/career/avatars/AvatarSelection.h"
#include "game/career/avatars/UpperBar.h"
#include "game/career/common/CoinBalance.h"
#include "game/core/MenuManger.h"
#include "game/customisation/RewardedAdCounterForAvatars.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using PanelLookup::at;
using PanelLookup::get;

void AvatarPanels::install() { AvatarArt::registerGenerators(); }

void AvatarPanels::wire(MenuManger& mm) {
    const AvatarCatalogue catalogue = AvatarCatalogue::load();
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    // Loaded once; the panel and the bar then share the same textures.
    for (const std::string& p : catalogue.pictures) pictures.push_back(engine::Texture::named(p));

    engine::GameObject& p = *mm.avatarSelectionPanel;
    // The video counter wakes first: the panel's first ShowPic tells it the avatar on show.
    engine::GameObject& watch = at(p, "watchAdButton");
    auto* counter = watch.AddComponent<RewardedAdCounterForAvatars>();
    counter->rewardsIndex = catalogue.videos;
    // There is one label for all avatars, so every slot points to the same text.
    counter->counterTxt.assign(catalogue.videos.size(), get<engine::Text>(p, "watchAdButton/counterTxt"));

    // AvatarSelection::Awake binds the buttons in allButtons, so the fields below have to be
    // filled before the panel wakes.
    auto* a = p.AddComponent<AvatarSelection>();
    a->showAvatarPic = get<engine::Image>(p, "showAvatarPic");
    a->lockImage = &at(p, "showAvatarPic/lockImage");
    a->allAvatars = pictures;
    for (size_t i = 0; i < catalogue.prices.size(); ++i)
        a->allButtons.push_back(get<engine::Button>(p, "Avatars/" + std::to_string(i)));
    // The loop above looks buttons up by number, "Avatars/0" onwards, so the layout needs one for
    // each catalogue entry.
    a->selectButton = &at(p, "selectButton");
    a->buyButton = &at(p, "buyButton");
    a->watchAdButton = &watch;
    a->buyButtonText = get<engine::Text>(p, "buyButton/buyButtonText");
    a->prices = catalogue.prices;
    a->NotEnoughCoinsPanel = &at(p, "NotEnoughCoinsPanel");
    CoinBalance::addTo(p);

    // The bar sits at the end of the main menu's tab row, clear of the offers that cover the title.
    engine::GameObject* bar = engine::UiLayout::load("ui/upper_bar.json", &at(*mm.MainMenuPanel, "Tabs"));
    auto* u = bar->AddComponent<UpperBar>();
    u->allAvatars = pictures;
    // The coin label belongs to the menu's own TopBar, not to the loaded bar.
    u->totalCoins = get<engine::Text>(*mm.MainMenuPanel, "TopBar/CoinBox/coinText");
    u->userName = get<engine::Text>(*bar, "userName");
    u->avatarPic = get<engine::Image>(*bar, "avatarPic");
    u->avatarPanel = &p;
    // The name field likewise sits on the avatar panel, although the bar works with it.
    u->mainInputField = get<engine::InputField>(p, "NameBox/NameField");
}
