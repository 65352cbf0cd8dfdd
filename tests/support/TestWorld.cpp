/*
 * Builds a seeded engine with its own data folder, steps it by frames, and on destruction drops
 * the engine before deleting the folder.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>
#include <atomic>
#include <cmath>

namespace testing_support {
namespace {
std::atomic<int> gWorldCounter{0};
}

TestWorld::TestWorld(engine::DateTime now, uint64_t seed)
    : _engine(std::make_unique<engine::Engine>()) {
    _engine->SetCalendar(engine::CalendarClock(now));
    _engine->Rng().Seed(seed);
    // The process id separates test processes running side by side, the counter separates worlds
    // within one.
    _dataDir =
        std::filesystem::temp_directory_path() /
        ("sweetduo-test-" + std::to_string(::getpid()) + "-" + std::to_string(gWorldCounter++));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
}

TestWorld::~TestWorld() {
    _engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void TestWorld::Advance(double seconds) {
    // Rounds because kFrame is a float: 0.5 / kFrame falls just under 30 and would truncate to 29.
    const int frames = static_cast<int>(std::llround(seconds / kFrame));
    Frames(frames);
}

void TestWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) _engine->Tick(dt);
}

}  // namespace testing_support
