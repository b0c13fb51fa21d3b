/*
 * Adds the level map's component to its panel and hands it the scroll view, content and level
 * buttons found by layout path. The number of buttons comes from mm.levelMapMode, so that table
 * must be filled before this runs.
 */
#include "game/career/levels/LevelMapPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/career/common/CoinBalance.h"
#include "game/career/levels/LevelModeMenuListiner.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using PanelLookup::at;
using PanelLookup::get;

void LevelMapPanel::wire(MenuManger& mm) {
    engine::GameObject& p = *mm.LevelMapPanel;
    auto* map = p.AddComponent<LevelModeMenuListiner>();
    CoinBalance::addTo(p);
    map->scrollRect = get<engine::ScrollRect>(p, "Map");
    map->contentPanel = &engine::RectTransform::of(at(p, "Map/Viewport/Content"));
    // One button per playable level: entry 0 of the table is never played.
    for (size_t n = 1; n < mm.levelMapMode.size(); ++n)
        map->levelButtons.push_back(get<engine::Button>(p, "Map/Viewport/Content/Levels/" + std::to_string(n)));
}
