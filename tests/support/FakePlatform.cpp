#include "tests/support/FakePlatform.h"

#include "engine/core/Engine.h"

namespace testing_support {

FakePlatform FakePlatform::Install(engine::Engine& engine, const engine::AppInfo& info) {
    auto platform = std::make_unique<engine::Platform>();
    FakePlatform fakes;
    auto haptics = std::make_unique<RecordingHaptics>();
    auto album = std::make_unique<RecordingAlbum>();
    auto network = std::make_unique<SwitchableNetwork>();
    auto review = std::make_unique<RecordingReview>();
    fakes.haptics = haptics.get();
    fakes.album = album.get();
    fakes.network = network.get();
    fakes.review = review.get();
    platform->haptics = std::move(haptics);
    platform->album = std::move(album);
    platform->network = std::move(network);
    platform->review = std::move(review);
    platform->info = info;
    fakes.platform = &engine.AddSystem(std::move(platform));
    return fakes;
}

}  // namespace testing_support
