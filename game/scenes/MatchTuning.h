#pragma once

// Reads every tuning file of the match (outcomes, deliveries, strokes, lessons, start lights, the
// cut-scenes' placements) from the asset folder, so a broken one stops the game at start with the
// file and field named (engine::JsonError) rather than in the middle of a match.
void loadMatchTuning();
