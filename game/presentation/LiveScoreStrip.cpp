/*
 * Keeps a compact copy of the score on screen while the full overlay is hidden. LateUpdate() asks
 * wanted() each time and, when the strip is due, copies the overlay's own texts, so the two cannot
 * word the score differently.
 */
#include "game/presentation/LiveScoreStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/match/GameManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"

namespace {
std::string textOf(const engine::Text* t) { return t ? t->text : std::string(); }
} // namespace

bool LiveScoreStrip::wanted() {
    const HudManager* hud = HudManager::instance;
    const GameManager* gm = GameManager::instance;
    const MenuManger* mm = MenuManger::instancee;
    if (!hud || !gm || !hud->fullHud || hud->fullHud->activeSelf() || !gm->isGameRunning) return false;
    if (mm && mm->mode == MenuManger::GAMEMODE::NETPRACTICE) return false; // nets keep no score
    if (hud->Manager && hud->Manager->activeSelf()) return false; // the chase summary is up
    const CutManager* cuts = CutManager::instance;
    // Without a cut-scene director no cut-scene can be running, so the strip may show.
    return !cuts || cuts->state == CutManager::CutState::OFF;
}

std::string LiveScoreStrip::lineText() {
    const HudManager* hud = HudManager::instance;
    if (!hud) return {};
    // A missing text counts as empty, but the spaces between the parts remain.
    return textOf(hud->countryname) + "  " + textOf(hud->score) + "   " + textOf(hud->overState);
}

void LiveScoreStrip::LateUpdate() {
    if (!strip) return;
    const bool show = wanted();
    // The text is set before the strip is switched on, so it does not appear with the previous
    // ball's score.
    if (show && line) {
        std::string text = lineText();
        if (line->text != text) line->text = std::move(text);
    }
    if (strip->activeSelf() != show) strip->SetActive(show);
}
