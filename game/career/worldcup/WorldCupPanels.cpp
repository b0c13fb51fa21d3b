/*
 * Attaches the two World Cup screens to their panels and binds their fields to children found by
 * path. The painter of the result marks is registered first, because wiring the fixtures asks for
 * those textures by name. Rows and table lines are added in number order, which the screens rely
 * on when they use a match or team number as an index.
 */
#include "game/career/worldcup/WorldCupPanels.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/worldcup/CupMarks.h"
#include "game/career/worldcup/WorldCupChartListiner.h"
#include "game/career/worldcup/WorldCupListiner.h"
#include "game/core/MenuManger.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace {
// The last row matches kCupWon, the progress value after the final.
constexpr int kFixtureRows = 13; // matches 0 to 12 of the World Cup table
constexpr int kTableLines = 11; // teams 0 to 10

void wireFixtures(MenuManger& mm) {
    // The panel must be set on the menu beforehand; wireChart needs the same of its own panel.
    GameObject& p = *mm.WorldCupPanel;
    auto* w = p.AddComponent<WorldCupListiner>();
    w->team1flag = get<engine::Image>(p, "team1flag");
    w->team2flag = get<engine::Image>(p, "team2flag");
    w->team1name = get<engine::Text>(p, "team1name");
    w->team2name = get<engine::Text>(p, "team2name");
    w->description = get<engine::Text>(p, "description");
    // Pushed in order, so rows[4] is "Fixtures/4" and stands for match 4.
    for (int n = 0; n < kFixtureRows; ++n) w->rows.push_back(&at(p, "Fixtures/" + std::to_string(n)));
    // Both marks are fetched once here and shared by the rows, which just switch between them.
    w->tick = engine::Texture::named(CupMarks::tick);
    w->cross = engine::Texture::named(CupMarks::cross);
}

void wireChart(MenuManger& mm) {
    GameObject& p = *mm.WorldCupChartPanel;
    auto* c = p.AddComponent<WorldCupChartListiner>();
    c->team1flag = get<engine::Image>(p, "team1flag");
    c->team2flag = get<engine::Image>(p, "team2flag");
    c->team1name = get<engine::Text>(p, "team1name");
    c->team2name = get<engine::Text>(p, "team2name");
    for (int t = 0; t < kTableLines; ++t) {
        const std::string line = "Table/" + std::to_string(t);
        c->lines.push_back(&at(p, line));
        // Each line names its team once; the counts are the screen's to write.
        if (t < static_cast<int>(mm.WorldCup.size())) {
            const Team& team = mm.WorldCup[static_cast<size_t>(t)];
            get<engine::Image>(p, line + "/Flag")->sprite = engine::Texture::named(team.icon);
            get<engine::Text>(p, line + "/Team")->text = team.name;
        }
    }
}
} // namespace

void WorldCupPanels::wire(MenuManger& mm) {
    // Has to come before wireFixtures, which looks up the tick and the cross.
    CupMarks::install();
    wireFixtures(mm);
    wireChart(mm);
}
