#pragma once

class CentreStage;
class CutManager;
class EffectControll;

// Seats the match screen's middle tenants with their owner: the result banners, the splash, every
// cut-scene caption, the match panels and the score box that yields to the captions.
namespace CentreStageSeating {
CentreStage& build(const CutManager& cuts, const EffectControll& banners);
}
