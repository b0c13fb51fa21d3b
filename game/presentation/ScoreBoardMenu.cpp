/*
 * Keeps a card of eleven batting entries and paints it onto the panel's rows. The reset methods
 * rebuild the entries from a name list held by the menu manager, while refresh only reads them,
 * together with the coins, the flags and the texts already on the HUD. Rows, entries and names
 * share one index, and markBatting runs last to highlight the pair at the crease.
 */
#include "game/presentation/ScoreBoardMenu.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/GameManager.h"
#include "game/presentation/HudManager.h"

using engine::GameObject;

namespace {
constexpr int kRowChildren = 6;

// The child must exist, so callers check the row's child count first; the result is null when that
// child has no Text.
engine::Text* cell(GameObject* row, int i) {
    return row->transform().GetChild(i)->gameObject().GetComponent<engine::Text>();
}

void setCell(GameObject* row, int i, const std::string& text, const engine::Color& colour) {
    if (engine::Text* t = cell(row, i)) {
        t->text = text;
        t->color = colour;
    }
}

// Cells 1 to 4 are the texts; children 0 and 5 are markers that are switched on and off, not
// coloured.
void paintCells(GameObject* row, const engine::Color& colour) {
    for (int i = 1; i <= 4; ++i)
        if (engine::Text* t = cell(row, i)) t->color = colour;
}

// With no team or no icon name, the image keeps the sprite it had.
void setFlag(engine::Image* image, const Team* team) {
    if (image && team && !team->icon.empty()) image->sprite = engine::Texture::named(team->icon);
}
} // namespace

// Points into the menu manager's own arrays, so nothing is copied; null without a manager. In the
// two bowling modes the opponent is the side at bat.
const std::array<std::string, 12>* ScoreBoardMenu::battingNames() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return nullptr;
    using M = MenuManger::GAMEMODE;
    const bool opponentBats = mm->mode == M::LEVELS_BALL || mm->mode == M::BOWLING;
    return opponentBats ? &mm->myEnemyPlayerNames : &mm->myTeamPlayerNames;
}

void ScoreBoardMenu::resetWith(const std::array<std::string, 12>& names) {
    // Numbers run from 1 while indices run from 0: entries[0] gets number 1. The list holds twelve
    // names for eleven entries, so the last name is not used here.
    for (size_t i = 0; i < entries.size(); ++i) entries[i] = Entry{static_cast<int>(i) + 1, names[i], 0, 0, 0};
}

void ScoreBoardMenu::refreshAllEntry() {
    if (const auto* names = battingNames()) resetWith(*names);
}

void ScoreBoardMenu::refreshAllEntryE() {
    if (MenuManger::instancee) resetWith(MenuManger::instancee->myEnemyPlayerNames);
}

void ScoreBoardMenu::refresh() {
    if (mycoins) mycoins->text = std::to_string(GameConstants::getCoin());
    if (MenuManger* mm = MenuManger::instancee) {
        setFlag(my, mm->MyTeam);
        setFlag(enemy, mm->EnemyTeam);
    }
    if (const HudManager* hud = HudManager::instance) {
        if (overs && hud->overState) overs->text = hud->overState->text;
        if (scorees && hud->score) scorees->text = hud->score->text;
    }
    const auto* names = battingNames();
    // Stops at the shorter of the two lists, so a panel may have fewer rows than there are
    // entries.
    for (size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
        GameObject* row = rows[i];
        if (!row || row->transform().childCount() < kRowChildren) continue;
        const Entry& e = entries[i];
        // Each pass clears the marker and paints the texts white, which removes the highlight of a
        // batsman who has since left the crease.
        row->transform().GetChild(0)->gameObject().SetActive(false);
        setCell(row, 1, std::to_string(e.number), engine::Color::white());
        // The manager's current name wins over the one stored in the entry, so a renamed player
        // shows correctly without resetting the card.
        setCell(row, 2, names ? (*names)[i] : e.name, engine::Color::white());
        setCell(row, 3, std::to_string(e.score), engine::Color::white());
        setCell(row, 4, std::to_string(e.nOfballs), engine::Color::white());
        row->transform().GetChild(5)->gameObject().SetActive(e.status != 0);
    }
    // Must follow the loop, which would otherwise wipe the marks.
    if (const GameManager* gm = GameManager::instance) {
        markBatting(gm->player1index);
        markBatting(gm->player2index);
    }
}

// Takes a zero-based row index: 2 marks the third row, whose number reads 3. A negative index or
// one past the rows is ignored, as is a row with too few children.
void ScoreBoardMenu::markBatting(int index) {
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    GameObject* row = rows[static_cast<size_t>(index)];
    if (!row || row->transform().childCount() < kRowChildren) return;
    row->transform().GetChild(0)->gameObject().SetActive(true);
    paintCells(row, engine::Color::black());
}
