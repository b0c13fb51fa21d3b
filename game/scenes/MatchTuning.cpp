/*
 * Runs six table loaders in turn; an exception from one skips the rest and reaches the caller,
 * leaving earlier tables loaded.
 */
#include "game/scenes/MatchTuning.h"

#include "game/match/DeliveryTable.h"
#include "game/match/OutcomeTable.h"
#include "game/match/StartLights.h"
#include "game/match/StrokeModel.h"
#include "game/presentation/LessonTable.h"
#include "game/scenes/CutScenePlacements.h"

void loadMatchTuning() {
    OutcomeTable::load();
    DeliveryTable::load();
    StrokeModel::load();
    LessonTable::load();
    StartLights::load();
    CutScenePlacements::load();
}
