#include "game/data/SaveFailureNotice.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/PerRun.h"
#include "game/data/DataLinks.h"

namespace SaveFailureNotice {
namespace {

// When the player was last told, in this run's unscaled time.
PerRun<double> gToldAt{-std::numeric_limits<double>::infinity()};

}  // namespace

void Note(std::optional<bool> written) {
    if (!written || *written) {
        return;
    }
    engine::Engine* engine = engine::Engine::Current();
    const double now = engine ? engine->Time().unscaledTime : 0;
    if (now - gToldAt.Get() < kBurstSeconds) {
        return;  // the notice of this burst is still on screen
    }
    gToldAt.Set(now);
    DataLinks* links = DataLinks::Get();
    if (links && links->saveFailed) {
        links->saveFailed();
    }
}

}  // namespace SaveFailureNotice
