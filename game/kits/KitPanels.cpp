/*
 * Adds the choosers, home/away cards, team picker and uniform row to panels already built from
 * their layouts, and fills them with widgets, prices and pictures. wire loads the catalogue once
 * and hands it down, and each card gets a pointer to the chooser of its own panel. Widgets are
 * found by path, so a renamed layout element must be renamed here too. In the vectors the place is
 * the team, kit or uniform number, which is why gaps are filled with null.
 */
#include "game/kits/KitPanels.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/core/MenuManger.h"
#include "game/kits/CustomKitSelection.h"
#include "game/kits/CustumKitSelectionListiner.h"
#include "game/kits/KitCatalogue.h"
#include "game/kits/KitSelection.h"
#include "game/kits/KitSelectionListiner.h"
#include "game/kits/UniformListiner.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using engine::Button;
using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace {
// The chooser on a panel whose layout holds the row "Kits/0".."Kits/2" and "counterTxt".
KitSelection* chooser(MenuManger& mm, GameObject& panel, const KitCatalogue& catalogue) {
    auto* k = panel.AddComponent<KitSelection>();
    // Button, picture and price label all go by i, the kit number that KitSelection later uses to
    // look up its table, so the rows must be added in the order 0 to 2.
    for (int i = 0; i < KitSelection::kKits; ++i) {
        const std::string kit = "Kits/" + std::to_string(i);
        k->allButtons.push_back(get<Button>(panel, kit));
        k->allKitsImagesToShow.push_back(get<engine::Image>(panel, kit + "/Icon"));
        // The label is written once, at wiring, and depends on the kit's place alone: kit 1 shows
        // the same price whichever team is chosen.
        get<engine::Text>(panel, kit + "/LockInfo/Buy/Price")->text =
            std::to_string(catalogue.PriceToUnlock[static_cast<size_t>(i)]);
    }
    k->counterTxt = get<engine::Text>(panel, "counterTxt");
    k->coinText = get<engine::Text>(panel, "TopBar/CoinBox/coins");
    k->priceForKit = catalogue.priceForKit;
    k->requiredAdsToUnlock = catalogue.requiredAdsToUnlock;
    k->MyTeamInfo = catalogue.teams(mm.WorldCup);
    return k;
}

// A home/away card, loaded over `panel`; leaving it goes through the panel's chooser.
void wireHomeAway(MenuManger& mm, GameObject& panel, HomeAwayKits& h, KitSelection* chooser, int32_t price) {
    // The paths start at the panel and not at the card's own root, so the card's layout must
    // already be loaded under the panel when this runs.
    h.card = &at(panel, "HomeAway/Card");
    h.homeSelected = &at(panel, "HomeAway/Card/Box/HomeTab/homeSelected");
    h.awaySelected = &at(panel, "HomeAway/Card/Box/AwayTab/awaySelected");
    h.unlock = &at(panel, "HomeAway/Card/Box/unlock");
    h.lockdescription = &at(panel, "HomeAway/Card/Box/lockdescription");
    h.home = get<engine::Image>(panel, "HomeAway/Card/Box/HomeTab/home");
    h.Away = get<engine::Image>(panel, "HomeAway/Card/Box/AwayTab/Away");
    get<engine::Text>(panel, "HomeAway/Card/Box/unlock/Label")->text = "UNLOCK " + std::to_string(price);
    // The pictures by team number are the world-cup teams' home and away shirts.
    for (const Team& t : mm.WorldCup) {
        // Each team adds one entry to both lists even if it lacks the kit, since the place is the
        // team number. If team 3 has a single kit, awaykits[3] is null and team 4 still finds its
        // own shirt at 4.
        h.homekits.push_back(t.kits.empty() ? nullptr : engine::Texture::named(t.kits[0].kit));
        h.awaykits.push_back(t.kits.size() < 2 ? nullptr : engine::Texture::named(t.kits[1].kit));
    }
    // The preview works on the same two materials that KitDressing dresses for the player's side.
    h.previewkit = mm.mykit;
    h.previewDress = mm.mydress;
    h.chooser = chooser;
    h.awayKitPrice = price;
}

void wireKitHomeAway(MenuManger& mm, KitSelection* chooser, const KitCatalogue& catalogue) {
    GameObject& panel = *mm.kitSelectionPanel;
    // The layout is loaded before wireHomeAway, whose lookups go through the panel and would not
    // find the card otherwise.
    GameObject* root = engine::UiLayout::load("ui/home_away_kit.json", &panel);
    wireHomeAway(mm, panel, *root->AddComponent<KitSelectionListiner>(), chooser, catalogue.awayKitPrice);
}

void wireCustomHomeAway(MenuManger& mm, KitSelection* chooser, const KitCatalogue& catalogue) {
    GameObject& panel = *mm.CustumKitSelectionPanel;
    GameObject* root = engine::UiLayout::load("ui/custom_home_away.json", &panel);
    auto* c = root->AddComponent<CustumKitSelectionListiner>();
    wireHomeAway(mm, panel, *c, chooser, catalogue.awayKitPrice);
    c->myteamname = get<engine::Text>(panel, "HomeAway/Card/Box/myteamname");
    c->GameHeader = &at(panel, "HomeAway/Card/Box/Title");
    c->myteams.push_back(nullptr); // team numbers start at 1
    for (int t = KitSelection::kFirstTeam; t <= KitSelection::kLastTeam; ++t) {
        const std::string path = "HomeAway/Card/Box/Teams/" + std::to_string(t);
        c->myteams.push_back(get<Button>(panel, path));
        // There must be a button for each number from 1 to 10, but flag and label are filled only
        // for numbers the world-cup list reaches. With 9 entries, numbers 0 to 8, buttons 9 and 10
        // keep what the layout gave them.
        if (t < static_cast<int>(mm.WorldCup.size())) {
            const Team& team = mm.WorldCup[static_cast<size_t>(t)];
            get<engine::Image>(panel, path + "/Flag")->sprite = engine::Texture::named(team.icon);
            get<engine::Text>(panel, path + "/Label")->text = team.shortName;
        }
    }
    // Copied after the loop, so that this list too holds the null at place 0 and the ten buttons
    // behind it.
    c->allButtons = c->myteams;
}

void wireCustomPicker(MenuManger& mm, GameObject& panel) {
    auto* c = panel.AddComponent<CustomKitSelection>();
    c->allButtons.push_back(nullptr); // team numbers start at 1
    for (int t = KitSelection::kFirstTeam; t <= KitSelection::kLastTeam; ++t) {
        const std::string path = "Teams/" + std::to_string(t);
        c->allButtons.push_back(get<Button>(panel, path));
        if (t < static_cast<int>(mm.WorldCup.size())) {
            const Team& team = mm.WorldCup[static_cast<size_t>(t)];
            get<engine::Image>(panel, path + "/Flag")->sprite = engine::Texture::named(team.icon);
            get<engine::Text>(panel, path + "/Label")->text = team.shortName;
        }
    }
    c->dressMaterial = mm.mykit;
    c->allKitsTextures = mm.allKitsTextures;
}

void wireUniforms(MenuManger& mm, GameObject& panel, const KitCatalogue& catalogue) {
    auto* u = panel.AddComponent<UniformListiner>();
    u->Team_ = get<engine::Image>(panel, "Team_");
    u->teamName = get<engine::Text>(panel, "teamName");
    u->mycoins = get<engine::Text>(panel, "TopBar/CoinBox/mycoins");
    u->myPlayer = get<engine::Image>(panel, "PreviewBack/myPlayer");
    u->buy = &at(panel, "buy");
    u->price = catalogue.uniformPrice;
    const engine::Transform& row = at(panel, "Uniforms").transform();
    // The row decides how many uniforms there are. Its children must be named 0, 1, 2 and so on
    // without a gap, because each button is looked up by its number.
    for (int i = 0; i < row.childCount(); ++i) {
        u->buttons.push_back(get<Button>(panel, "Uniforms/" + std::to_string(i)));
        // Uniform i is the second kit of team i, the one "KIT<i>" unlocks on the home/away panel.
        const size_t t = static_cast<size_t>(i);
        // A number past the end of the list, or a team with fewer than two kits, adds a null
        // picture, which keeps playerImages as long as buttons.
        u->playerImages.push_back(t < mm.WorldCup.size() && mm.WorldCup[t].kits.size() > 1
                                      ? engine::Texture::named(mm.WorldCup[t].kits[1].kit)
                                      : nullptr);
    }
}
} // namespace

void KitPanels::wire(MenuManger& mm) {
    // Bad kit data makes this throw, and nothing here catches it. As it comes first, no panel has
    // been given a component by then.
    const KitCatalogue catalogue = KitCatalogue::load();
    // The chooser is built as an argument, so it is on the panel before the card is loaded and can
    // be handed to it.
    wireKitHomeAway(mm, chooser(mm, *mm.kitSelectionPanel, catalogue), catalogue);
    // The picker first: when the panel opens it settles the team before the chooser shows it.
    wireCustomPicker(mm, *mm.CustumKitSelectionPanel);
    wireCustomHomeAway(mm, chooser(mm, *mm.CustumKitSelectionPanel, catalogue), catalogue);
    wireUniforms(mm, *mm.UniformPanel, catalogue);
}
