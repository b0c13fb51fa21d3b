// Time to make every sound the game plays, as it does at start.
//   threads:1  one thread (the work itself)
//   threads:0  the default spread over the machine's cores (what start-up waits for)
#include "game/audio/GameSounds.h"

#include <benchmark/benchmark.h>

namespace {
void BM_SynthesiseGameClips(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        engine::AudioLibrary lib = GameSounds::synthesise(threads);
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(BM_SynthesiseGameClips)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
