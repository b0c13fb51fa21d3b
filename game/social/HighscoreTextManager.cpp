/*
 * Rereads the best score on every enable, so reopening the board shows a new one.
 */
#include "game/social/HighscoreTextManager.h"

#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"

#include <string>

void HighscoreTextManager::OnEnable() {
    if (highScoreBeatYourBest) highScoreBeatYourBest->text = "High Score:  " + std::to_string(GameConstants::getBest());
}
