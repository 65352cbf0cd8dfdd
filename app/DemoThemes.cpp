/*
 * Plays a short second run with the Christmas look switched on and joins its home picture with the
 * one the tour took. Run() writes a values file and a script into the demo folder, hands both to a
 * fresh Application through changed options, and calls SideBySide() once that run has succeeded.
 * The tour must have finished first, as its home screenshot is the left half.
 */
#include "app/DemoThemes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Application.h"
#include "engine/render/Png.h"

namespace app {
namespace {
constexpr int kGap = 16;
}  // namespace

bool DemoThemes::SideBySide(const std::string& left, const std::string& right,
                            const std::string& out) {
    const engine::Bitmap a = engine::LoadPng(left);
    const engine::Bitmap b = engine::LoadPng(right);
    if (a.Empty() || b.Empty()) {
        return false;
    }
    // Two 540x960 pictures give 540 + 16 + 540 = 1096 by 960. Filling with 255 makes opaque white,
    // which remains in the gap and below the shorter picture.
    engine::Bitmap both;
    both.width = a.width + kGap + b.width;
    both.height = std::max(a.height, b.height);
    both.rgba.assign(static_cast<size_t>(both.width) * both.height * 4, 255);
    auto paste = [&both](const engine::Bitmap& image, int x0) {
        for (int y = 0; y < image.height; ++y) {
            // Rows are copied one by one because the two bitmaps differ in width; x0 counts
            // pixels, four bytes each.
            std::copy_n(image.rgba.begin() + static_cast<long>(y) * image.width * 4,
                        image.width * 4,
                        both.rgba.begin() + (static_cast<long>(y) * both.width + x0) * 4);
        }
    };
    paste(a, 0);
    paste(b, a.width + kGap);
    return engine::SavePng(both, out, false);
}

int DemoThemes::Run(const Options& tour) {
    const std::filesystem::path dir = tour.demoDir;
    const std::filesystem::path values = dir / "christmas-values.json";
    const std::filesystem::path script = dir / "christmas-home.txt";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // run reads it.
    std::ofstream(values) << "{\"ui_theme_christmas\": true}\n";
    // The same wait as the tour's first home shot, so the two pictures match but for the look.
    std::ofstream(script) << "wait 12\nscreenshot " << (dir / kChristmasShot).string()
                          << "\ntap OnClickDressUp\nwait 3\nscreenshot "
                          << (dir / kChristmasStudioShot).string()
                          << "\ntap OnClickCapture\nwait 1.2\nscreenshot "
                          << (dir / kChristmasPhotoShot).string() << "\nquit\n";

    Options christmas = tour;
    // Without a demo folder, Run() neither forces headless nor makes temporary folders. Both must
    // already be settled in `tour`, as RunOptions() gives them after a demo run.
    christmas.demoDir.clear();
    christmas.scriptFile = script.string();
    christmas.remoteConfigFile = values.string();
    christmas.offline = false;
    // A data folder of its own: the tour's first run is what the Christmas run repeats.
    christmas.dataDir = (dir / "christmas-data").string();
    // Clears what an earlier demo in the same folder left, or this would not be a first run.
    std::filesystem::remove_all(christmas.dataDir);
    int code = 0;
    {
        // The block destroys the whole run, log sinks included, before its picture is read back.
        Application run(christmas);
        code = run.Run();
    }
    if (code != 0) {
        return code;
    }
    if (!SideBySide((dir / kEverydayShot).string(), (dir / kChristmasShot).string(),
                    (dir / kSideBySide).string())) {
        std::fprintf(stderr, "Could not put the two home looks side by side in %s\n",
                     dir.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
