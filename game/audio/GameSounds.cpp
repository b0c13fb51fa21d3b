#include "game/audio/GameSounds.h"

#include "engine/audio/SynthDsp.h"
#include "game/audio/CrowdSynth.h"
#include "game/audio/MusicSynth.h"
#include "game/audio/SfxSynth.h"

#include <iterator>

std::string GameSounds::anthemName(int team) { return "anthem_" + std::to_string(team); }

engine::AudioLibrary GameSounds::synthesise(unsigned threads) {
    using Recipe = engine::AudioLibrary::Recipe;
    // Longest first, so the threads finish together.
    std::vector<Recipe> recipes = {
        {kMenuMusic, sounds::menuMusic},
        {kMatchAmbience, sounds::matchAmbience},
    };
    for (int team = 0; team < kAnthemCount; ++team)
        recipes.push_back({anthemName(team), [team] { return sounds::anthem(team); }});
    for (int v = 0; v < sounds::kCheerVariants; ++v)
        recipes.push_back({kCrowdCheers[v], [v] { return sounds::crowdCheer(v); }});
    const Recipe rest[] = {
        {kCrowdRoar, sounds::crowdRoar},
        {kSixSting, sounds::sixSting},
        {kCheerleaderTune, sounds::cheerleaderTune},
        {kOutHorn, sounds::outHorn},
        {kFourSting, sounds::fourSting},
        {kBallBounce, sounds::ballBounce},
        {kBallRelease, sounds::ballRelease},
        {kBatHit, sounds::batHit},
        {kUiClick, sounds::uiClick},
    };
    recipes.insert(recipes.end(), std::begin(rest), std::end(rest));
    return engine::AudioLibrary::synthesise(recipes, engine::synth::kRate, threads);
}

const engine::AudioLibrary& GameSounds::library() {
    static const engine::AudioLibrary library = synthesise();
    return library;
}
