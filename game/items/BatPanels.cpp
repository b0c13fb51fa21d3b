/*
 * Connects the bat screens, already laid out as object trees, to the code that runs them. It adds
 * the managing components, fills them with catalogue data and with widgets found by path, and
 * hangs click handlers on the buttons. install registers the texture painters whose names wire
 * asks for, so it belongs before wire.
 */
#include "game/items/BatPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/core/MenuManger.h"
#include "game/items/AllBatsOffer.h"
#include "game/items/BatArt.h"
#include "game/items/BatCatalog.h"
#include "game/items/ItemFillManager.h"
#include "game/items/ItemSelectionUIManager.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/PanelLookup.h"

#include <stdexcept>
#include <string>

using engine::Button;
using engine::GameObject;
using engine::Texture;
using PanelLookup::at;
using PanelLookup::get;

namespace {
// Handlers are appended, not replaced, so wiring the same button twice would run its action twice.
void onClick(GameObject& root, const std::string& path, std::function<void()> fn) {
    get<Button>(root, path)->onClick.push_back(std::move(fn));
}

// The figures' bat starts as bat 0; a later load of the menu scene leaves the bat in hand alone.
void dressBat(engine::Material& bat) {
    // A texture already set means a bat is in hand, and the shared material must keep it.
    if (bat.mainTexture) return;
    bat.color = engine::Color::white();
    bat.mainTexture = Texture::named(BatCatalog::texture(0));
}

ItemSelectionUIManager* wireBatPanel(GameObject& p) {
    const auto& bats = BatCatalog::bats();
    auto* s = p.AddComponent<ItemSelectionUIManager>();
    // itemInfo, priceOfItems and allButtons are filled in step, so index i means the same bat in
    // all three.
    for (int i = 0; i < static_cast<int>(bats.size()); ++i) {
        const BatDescription& b = bats[static_cast<size_t>(i)];
        s->itemInfo.push_back(
            {i, b.price, b.name, Texture::named(BatCatalog::picture(i)), Texture::named(BatCatalog::texture(i))});
        // Despite its name, this list receives the balance a purchase asks for; the price itself
        // went into itemInfo above.
        s->priceOfItems.push_back(b.balanceNeeded);
        const std::string tile = "Card/List/" + std::to_string(i);
        if (!p.transform().Find(tile))
            throw std::runtime_error(std::string(BatCatalog::file) + " lists " + std::to_string(bats.size()) +
                                     " bats; the bat panel has no tile '" + tile + "'");
        s->allButtons.push_back(get<Button>(p, tile));
    }
    // Together with the check in the loop this ties the layout to the catalogue: five bats need
    // tiles 0 to 4 and no tile 5.
    if (p.transform().Find("Card/List/" + std::to_string(bats.size())))
        throw std::runtime_error("the bat panel has more tiles than " + std::string(BatCatalog::file) + " has bats");
    s->buyButton = get<Button>(p, "Card/BuyButton");
    s->watchAdButton = get<Button>(p, "Card/WatchAdButton");
    s->imageToShow = get<engine::Image>(p, "Card/Preview/imageToShow");
    s->nameText = get<engine::Text>(p, "Card/Preview/batName");
    s->coinText = get<engine::Text>(p, "Card/CoinBox/coinText");
    s->watchAdPanel = &at(p, "Card/watchAdPanel");
    s->imageToShowOnWatchAdPanel = get<engine::Image>(p, "Card/watchAdPanel/Card/imageToShowOnWatchAdPanel");
    s->lockedSprite = Texture::named("reward/tile_locked");
    s->unlockedSprite = Texture::named("reward/tile_open");
    // This is the material the figures' bats share, so a texture set on it shows on them as well.
    s->item_Material = FigureBuilder::sharedMaterial("bat");
    dressBat(*s->item_Material);
    onClick(p, "Card/CloseButton", [s] { s->Close(); });
    onClick(p, "Card/watchAdPanel/Card/WatchButton", [s] { s->WatchAd(); });
    onClick(p, "Card/watchAdPanel/Card/NoThanks", [s] { s->CloseWatchAdPanel(); });
    return s;
}

void wireProgress(GameObject& resultPanel) {
    // Woken with its panel, so each showing of the panel counts a match.
    GameObject* bar = engine::UiLayout::load("ui/bat_progress.json", &at(resultPanel, "Card"));
    auto* f = bar->AddComponent<ItemFillManager>();
    f->currentBat = get<engine::Image>(*bar, "batIcon/currentBat");
    f->percentageText = get<engine::Text>(*bar, "percentageText");
    // Pictures go in by catalogue order, which keeps a bat's number usable as an index here.
    for (size_t i = 0; i < BatCatalog::bats().size(); ++i)
        f->allBats.push_back(Texture::named(BatCatalog::picture(static_cast<int>(i))));
    f->congratulationsPanel = &at(*bar, "congratulationsPanel");
    f->infoPanel = &at(*bar, "infoPanel");
    f->useIt = &at(*bar, "useIt");
    f->simpleIcon = &at(*bar, "simpleIcon");
    f->batIcon = &at(*bar, "batIcon");
    onClick(*bar, "congratulationsPanel/WatchButton", [f] { f->WatchAd(); });
    onClick(*bar, "congratulationsPanel/NoThanks", [f] { f->NoThanks(); });
    onClick(*bar, "useIt/UseItButton", [f] { f->ChangeMaterial(); });
}

void wireOffer(MenuManger& mm) {
    GameObject& offer = *mm.allBatsUnlockingPanel;
    offer.AddComponent<AllBatsOffer>()->card = &at(offer, "Card");
    // The handlers hold a reference to the menu manager, so it must outlive these buttons.
    onClick(offer, "Card/WatchButton", [&mm] { mm.WatchAdToUnlockAllBats(); });
    onClick(offer, "Card/CloseButton", [&mm] { mm.CloseButtonClickedOnAllBatUnlockPanel(); });
}
} // namespace

void BatPanels::install() { BatArt::registerGenerators(); }

// The panels are used without a null check, so the manager's panel pointers must be set before
// this call. The win and beat panels each get a progress bar and ItemFillManager of their own.
void BatPanels::wire(MenuManger& mm) {
    wireBatPanel(*mm.ItemSelectionPanel);
    wireProgress(*mm.WinPanel);
    wireProgress(*mm.beatPanel);
    wireOffer(mm);
    GameObject* bats = mm.ItemSelectionPanel;
    onClick(*mm.MainMenuPanel, "ModeContent/customObject/BatsButton", [bats] { bats->SetActive(true); });
}
