/*
 * Pairs each clip name with the function that computes its samples and hands the list to the audio
 * library. Both ways of filling the library start from the same recipes, so a clip made at start
 * and one made on first play come from the same function.
 */
#include "game/audio/GameSounds.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SynthDsp.h"
#include "game/audio/CrowdSynth.h"
#include "game/audio/MusicSynth.h"
#include "game/audio/SfxSynth.h"

#include <iterator>

std::string GameSounds::anthemName(int team) { return "anthem_" + std::to_string(team); }

std::vector<engine::AudioLibrary::Recipe> GameSounds::allRecipes() {
    using Recipe = engine::AudioLibrary::Recipe;
    // Longest first, so the threads finish together.
    std::vector<Recipe> recipes = {
        {kMenuMusic, sounds::menuMusic},
        {kMatchAmbience, sounds::matchAmbience},
    };
    // The lambdas copy the loop variable, because a recipe runs later, when the loop has ended.
    for (int team = 0; team < kAnthemCount; ++team)
        recipes.push_back({anthemName(team), [team] { return sounds::anthem(team); }});
    // kCrowdCheers is indexed by variant, so it needs at least kCheerVariants names; variant 0
    // becomes crowd_cheer_1.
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
    return recipes;
}

engine::AudioLibrary GameSounds::synthesise(unsigned threads) {
    return engine::AudioLibrary::synthesise(allRecipes(), engine::synth::kRate, threads);
}

// The static is set up on the first call, so audible() is asked once and its answer holds for the
// run.
const engine::AudioLibrary& GameSounds::library() {
    // Nothing heard (headless): a clip is made when a sound first plays it, not all at start.
    static const engine::AudioLibrary library =
        engine::Audio::audible() ? synthesise() : engine::AudioLibrary::deferred(allRecipes(), engine::synth::kRate);
    return library;
}
