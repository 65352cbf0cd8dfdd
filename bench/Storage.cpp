#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/storage/SaveJson.h"

namespace {

// A fresh folder under the system temp folder for one benchmark, removed afterwards. The temp
// folder should be on a real disk (not tmpfs) for the flush costs to mean anything.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sweet-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::string& Path() const { return _path; }

  private:
    std::string _path;
};

void PreferenceWrite(benchmark::State& state) {
    BenchFolder folder;
    engine::PreferenceStore store(folder.Path());
    int value = 0;
    for (auto _ : state) {
        store.SetInt("saveDressUpCount", ++value);
    }
}
BENCHMARK(PreferenceWrite);

void PreferenceRead(benchmark::State& state) {
    BenchFolder folder;
    engine::PreferenceStore store(folder.Path());
    for (int i = 0; i < 200; ++i) {
        store.SetInt("key" + std::to_string(i), i);
    }
    store.SetFloat("gem", 1250.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetFloat("gem"));
    }
}
BENCHMARK(PreferenceRead);

// About the size of the gallery file of a player with many saved couples.
nlohmann::ordered_json GalleryOf20KB() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::string code;
    for (int i = 0; i < 23; ++i) {
        code += i % 3 == 0 ? "  " : "07";
    }
    while (engine::SaveJson::Write(list).size() < std::size_t{20} * 1024) {
        nlohmann::ordered_json doll;
        doll["DollGirlData"] = code;
        doll["DollBoyData"] = code;
        doll["DollName"] = "Couple " + std::to_string(list.size() + 1);
        doll["DollFilterColor"] = "Pink";
        doll["DollFilterAlpha"] = 0.35f;
        doll["DollFlip"] = -1.0f;
        list.push_back(std::move(doll));
    }
    nlohmann::ordered_json gallery;
    gallery["_listDollGalleryData"] = std::move(list);
    return gallery;
}

void SaveFileWrite20KB(benchmark::State& state) {
    BenchFolder folder;
    engine::SaveFileStore store(folder.Path());
    const auto gallery = GalleryOf20KB();
    state.SetBytesProcessed(0);
    size_t bytes = 0;
    for (auto _ : state) {
        // Serialising is part of what the game pays for each save.
        const std::string text = engine::SaveJson::Write(gallery);
        bytes += text.size();
        if (!store.Write("galleryDataSaveName", text)) {
            state.SkipWithError("write failed");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(SaveFileWrite20KB)->Unit(benchmark::kMicrosecond);

}  // namespace
