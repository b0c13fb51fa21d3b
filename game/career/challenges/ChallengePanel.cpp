/*
 * Sets up the challenge list on mm.challangePanel, which must exist: it adds the list component
 * and the coin count, then finds the scroll view and the cards by their layout paths.
 */
#include "game/career/challenges/ChallengePanel.h"

#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/career/challenges/ChallangeMenuListiner.h"
#include "game/career/common/CoinBalance.h"
#include "game/core/MenuManger.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using PanelLookup::at;
using PanelLookup::get;

void ChallengePanel::wire(MenuManger& mm) {
    engine::GameObject& p = *mm.challangePanel;
    auto* list = p.AddComponent<ChallangeMenuListiner>();
    CoinBalance::addTo(p);
    list->scrollRect = get<engine::ScrollRect>(p, "List");
    list->contentPanel = &engine::RectTransform::of(at(p, "List/Viewport/Content"));
    list->one = engine::Texture::named("reward/tile_open");
    list->two = engine::Texture::named("reward/tile_locked");
    // Pushed in level order, so Buttons[l] matches allLevels[l]; three levels use the children
    // named 0, 1 and 2.
    for (size_t l = 0; l < mm.allLevels.size(); ++l)
        list->Buttons.push_back(get<engine::Button>(p, "List/Viewport/Content/" + std::to_string(l)));
}
