/*
 * Builds the league's draw panel and its franchise-choice panel. The league JSON is read into the
 * draw component's public lists, and each tie is bound to its object in the bracket layout on the
 * way. The choice component then receives a pointer to that same draw component, so the draw has
 * to be added first.
 */
#include "game/career/league/LeaguePanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/league/IPLTeamSelection.h"
#include "game/career/league/KnockoutPanelManager.h"
#include "game/core/MenuManger.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using engine::GameObject;
using engine::JsonNode;
using PanelLookup::at;
using PanelLookup::get;

namespace {
constexpr size_t kFranchises = 8;

// Pairs JSON targets with layout objects by position. Prefix "SemiFinal" with count 2 gives
// Bracket/SemiFinal0 and Bracket/SemiFinal1, while a count of 1 drops the number and gives
// Bracket/Final. Reordering the targets in the JSON therefore moves them to other ties.
std::vector<IPL> ties(GameObject& panel, const JsonNode& targets, const std::string& prefix, size_t count) {
    std::vector<IPL> out;
    for (size_t i = 0; i < targets.arraySize("targets", count, true); ++i) {
        IPL tie;
        tie.targetScore = targets[i].integer(1, 1000);
        tie.matchesButtons = &at(panel, "Bracket/" + prefix + (count > 1 ? std::to_string(i) : ""));
        out.push_back(tie);
    }
    return out;
}

// Franchises are appended while the three tie lists are replaced, so a second call on the same
// component would double the franchise list.
void readLeague(KnockoutPanelManager& k, GameObject& panel) {
    const engine::JsonFile doc = engine::JsonFile::load("data/league.json");
    const JsonNode root = doc.root();
    root.allowOnly({"notes", "franchises", "undecided", "targets"});
    const JsonNode list = root["franchises"];
    for (size_t i = 0; i < list.arraySize("franchises", kFranchises, true); ++i) {
        const JsonNode n = list[i];
        n.allowOnly({"name", "shortName", "logo", "shirt"});
        // The values are matched by position (logo, name, short name, shirt), so they must stay in
        // step with IPLTeam. A franchise's place in the JSON becomes its index in the list.
        k.iPLTeamList.push_back({engine::Texture::named(n["logo"].nonEmptyString()), n["name"].nonEmptyString(),
                                 n["shortName"].nonEmptyString(), engine::Texture::named(n["shirt"].nonEmptyString())});
    }
    const JsonNode undecided = root["undecided"];
    undecided.allowOnly({"name", "logo"});
    k.unDecidedName = undecided["name"].nonEmptyString();
    k.unDecidedLogo = engine::Texture::named(undecided["logo"].nonEmptyString());
    const JsonNode targets = root["targets"];
    targets.allowOnly({"quarterFinals", "semiFinals", "final"});
    k.quarterFinals = ties(panel, targets["quarterFinals"], "QuarterFinal", 4);
    k.semiFinal_IPL = ties(panel, targets["semiFinals"], "SemiFinal", 2);
    k.final_IPL = ties(panel, targets["final"], "Final", 1);
}
} // namespace

void LeaguePanels::wire(MenuManger& mm) {
    auto* draw = mm.knockout->AddComponent<KnockoutPanelManager>();
    readLeague(*draw, *mm.knockout);

    auto* choice = mm.IPLTeamSelection->AddComponent<IPLTeamSelection>();
    choice->knockdownPanelManager = draw;
    choice->logoImage = get<engine::Image>(*mm.IPLTeamSelection, "logoImage");
    choice->teamName = get<engine::Text>(*mm.IPLTeamSelection, "teamName");
}
