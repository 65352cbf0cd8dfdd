// Share codes: writing a whole couple's code (on a copy) and reading one back (on a paste) must
// stay far below a frame; the target is at most 50 µs each.

#include <benchmark/benchmark.h>

#include <string>

#include "game/data/ShareCode.h"

namespace {

// A fully dressed couple with both colour texts at their longest: the largest code there is.
ShareCode::Couple LargestCouple() {
    ShareCode::Couple couple;
    for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
        const std::string number = std::to_string(10 + c);
        couple.girl += number;
        couple.boy += number;
    }
    couple.girlColours.assign(ShareCode::kMaxColourText, 'g');
    couple.boyColours.assign(ShareCode::kMaxColourText, 'b');
    couple.filter = FilterColor::Purple;
    couple.filterAlpha = 0.625f;
    couple.flip = -1;
    return couple;
}

void BM_ShareCodeEncode(benchmark::State& state) {
    const ShareCode::Couple couple = LargestCouple();
    for (auto _ : state) {
        std::string code = ShareCode::Encode(couple);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_ShareCodeEncode)->Unit(benchmark::kMicrosecond);

void BM_ShareCodeDecode(benchmark::State& state) {
    const std::string code = ShareCode::Encode(LargestCouple());
    if (code.empty()) {
        state.SkipWithError("the couple could not be written");
        return;
    }
    for (auto _ : state) {
        ShareCode::Decoded decoded = ShareCode::Decode(code);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_ShareCodeDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
