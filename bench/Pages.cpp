// One 2048 x 2048 atlas page from disk to a texture, against its floors measured in the same
// run: reading the same pixels raw (an uncompressed copy kept in the page cache) and copying
// them in memory. Also the PNG the page replaces, decoded and uploaded as before.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TexturePageFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The densest page of the built content: the girl's first skeleton page.
constexpr const char* kPage = "Skeleton/Girl/Girl_0.png";

fs::path PagePng() {
    return fs::path(SWEET_CONTENT_DIR) / kPage;
}

// The page's pixels, uncompressed, in a file of their own: what "reading the pixels raw" reads.
const fs::path& RawCopy() {
    static const fs::path raw = [] {
        const fs::path file = fs::temp_directory_path() / "sweetduo-bench-page.raw";
        const engine::Bitmap image = engine::LoadPng(PagePng());
        if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
            std::fwrite(image.rgba.data(), 1, image.rgba.size(), f);
            std::fclose(f);
        }
        return file;
    }();
    return raw;
}

double ReadRaw(std::vector<uint8_t>& into) {
    const auto start = Clock::now();
    if (std::FILE* f = std::fopen(RawCopy().c_str(), "rb")) {
        const size_t got = std::fread(into.data(), 1, into.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(got);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool Skip(benchmark::State& state) {
    if (!fs::exists(PagePng())) {
        state.SkipWithError("the build's content has no skeleton page");
        return true;
    }
    return false;
}

// Disk to drawable texture through the resources, as the game does on a page's first draw,
// each iteration paired with a raw read of the same pixels.
void BM_PageFromDiskToTexture(benchmark::State& state) {
    if (Skip(state)) return;
    engine::Log::ClearSinks();
    auto renderer = engine::SdlRenderer::CreateHeadless(16, 16);
    std::vector<uint8_t> raw(static_cast<size_t>(2048) * 2048 * 4);
    ReadRaw(raw);  // into the page cache
    double pageSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        engine::Resources resources(SWEET_CONTENT_DIR, *renderer);
        const auto start = Clock::now();
        auto texture = resources.LoadTexture(kPage);
        benchmark::DoNotOptimize(texture->Backing());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        pageSeconds += seconds;
        rawSeconds += ReadRaw(raw);
    }
    state.counters["raw_read_ms"] = 1000.0 * rawSeconds / static_cast<double>(state.iterations());
    state.counters["x_raw_read"] = pageSeconds / rawSeconds;
}
BENCHMARK(BM_PageFromDiskToTexture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The floor of the floors: the pixels copied from memory into a texture-sized buffer.
void BM_PageMemcpy(benchmark::State& state) {
    std::vector<uint8_t> from(static_cast<size_t>(2048) * 2048 * 4, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageMemcpy)->Unit(benchmark::kMillisecond)->Iterations(30);

// Raw read alone, for the table.
void BM_PageRawRead(benchmark::State& state) {
    if (Skip(state)) return;
    std::vector<uint8_t> raw(static_cast<size_t>(2048) * 2048 * 4);
    ReadRaw(raw);
    for (auto _ : state) state.SetIterationTime(ReadRaw(raw));
}
BENCHMARK(BM_PageRawRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The page file decoded into a buffer that already exists (no texture made).
void BM_PageDecodeOnly(benchmark::State& state) {
    if (Skip(state)) return;
    const engine::PictureSource source = engine::ProbePicture(PagePng());
    if (source.page.empty()) {
        state.SkipWithError("the page has no texture page file");
        return;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(source.width) * source.height * 4);
    std::string error;
    for (auto _ : state) {
        if (!engine::DecodeTexturePage(source.page, source.width, source.height,
                                       engine::PixelLayout::BGRA8, pixels.data(), source.width * 4,
                                       error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageDecodeOnly)->Unit(benchmark::kMillisecond)->Iterations(30);

// What the page replaces: the PNG decoded, converted and uploaded.
void BM_PagePngToTexture(benchmark::State& state) {
    if (Skip(state)) return;
    engine::Log::ClearSinks();
    auto renderer = engine::SdlRenderer::CreateHeadless(16, 16);
    for (auto _ : state) {
        const engine::Bitmap image = engine::LoadPng(PagePng());
        benchmark::DoNotOptimize(renderer->CreateTexture(image, kPage));
    }
}
BENCHMARK(BM_PagePngToTexture)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
