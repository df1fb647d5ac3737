// What judging a sound from outside costs: a process of its own that decodes it, once; then a look-up of its verdict.
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"
#include "support/Sandbox.h"
#include "support/Sounds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

namespace {

/// A shipped effect, the longest shipped music, and 8 KB of FLAC that decode to 295 s.
const std::string& sound(int which) {
    static const test::Sandbox sandbox;
    static const std::map<int, std::string> sounds = {
        {0, engine::files().read("popup.mp3").value_or("")},
        {1, engine::files().read("music_evening.mp3").value_or("")},
        {2, test::silence(295, test::kFlacOfFewBytes)},
    };
    return sounds.at(which);
}

void judgedApart(benchmark::State& state) {
    const std::string& bytes = sound(static_cast<int>(state.range(0)));
    std::uint64_t round = 0;
    for (auto _ : state) {
        // Bytes of their own at each round, which no verdict kept answers: a tail that the decoders skip.
        std::string distinct = bytes + std::string(reinterpret_cast<const char*>(&++round), sizeof round);
        const engine::SoundJudgement judged = engine::judgeSoundBytes(std::move(distinct));
        if (!judged.plays())
            std::abort();
    }
}
BENCHMARK(judgedApart)->DenseRange(0, 2)->ArgName("sound")->Unit(benchmark::kMillisecond)->Iterations(20);

void recalled(benchmark::State& state) {
    const std::string& bytes = sound(static_cast<int>(state.range(0)));
    engine::judgeSoundBytes(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::judgeSoundBytes(bytes));
}
BENCHMARK(recalled)->DenseRange(0, 2)->ArgName("sound")->Unit(benchmark::kMicrosecond);

} // namespace
