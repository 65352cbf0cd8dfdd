/*
 * Builds an engine platform out of fakes and keeps plain pointers to them, so a test can steer and
 * read the fakes after ownership has passed on. Make does the wiring, and Install hands its result
 * to an engine.
 */
#include "tests/support/FakePlatform.h"

#include "engine/core/Engine.h"

namespace testing_support {

FakePlatform FakePlatform::Install(engine::Engine& engine, const engine::AppInfo& info) {
    FakePlatform fakes;
    std::unique_ptr<engine::Platform> platform = Make(info, fakes);
    fakes.platform = &engine.AddSystem(std::move(platform));
    return fakes;
}

std::unique_ptr<engine::Platform> FakePlatform::Make(const engine::AppInfo& info,
                                                     FakePlatform& fakes) {
    auto platform = std::make_unique<engine::Platform>();
    auto haptics = std::make_unique<RecordingHaptics>();
    auto album = std::make_unique<RecordingAlbum>();
    auto network = std::make_unique<SwitchableNetwork>();
    auto review = std::make_unique<RecordingReview>();
    auto display = std::make_unique<RecordingDisplay>();
    auto folderOpener = std::make_unique<engine::RecordingFolderOpener>();
    // The pointers are taken before the moves below; a moved-from unique_ptr is null, so get()
    // would then return nothing usable.
    fakes.haptics = haptics.get();
    fakes.album = album.get();
    fakes.network = network.get();
    fakes.review = review.get();
    fakes.display = display.get();
    fakes.folderOpener = folderOpener.get();
    platform->haptics = std::move(haptics);
    platform->album = std::move(album);
    platform->network = std::move(network);
    platform->review = std::move(review);
    platform->display = std::move(display);
    platform->folderOpener = std::move(folderOpener);
    platform->info = info;
    // Stays valid after the return, because moving a unique_ptr hands over the object without
    // relocating it.
    fakes.platform = platform.get();
    return platform;
}

}  // namespace testing_support
