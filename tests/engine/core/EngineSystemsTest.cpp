#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectPool.h"
#include "engine/skeleton/GreyPageCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestLog.h"

namespace {

// Reads a value in the Late phase, as a system added by a run's set-up would.
class LateReader : public engine::EngineSystem {
  public:
    explicit LateReader(const float* value) : _value(value) {}
    void OnFrame(engine::Engine&, engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Late) {
            seen.push_back(*_value);
        }
    }
    std::vector<float> seen;

  private:
    const float* _value;
};

TEST(EngineSystems, TheEngineInstallsItsOwnSystemsWhenMade) {
    engine::Engine engine;
    EXPECT_NE(engine.GetSystem<engine::TweenManager>(), nullptr);
    EXPECT_NE(engine.GetSystem<engine::ObjectPool>(), nullptr);
    EXPECT_NE(engine.GetSystem<engine::GreyPageCache>(), nullptr);
    EXPECT_EQ(&engine::TweenManager::Get(), engine.GetSystem<engine::TweenManager>());
    EXPECT_EQ(&engine::ObjectPool::Get(), engine.GetSystem<engine::ObjectPool>());
    EXPECT_EQ(engine::GreyPageCache::Current(), engine.GetSystem<engine::GreyPageCache>());
}

// Were the tween manager made by the first tween, a system added before that tween would run
// before the tweens and see every value a frame late.
TEST(EngineSystems, TweensStepBeforeLaterSystemsWhateverTheRunUsesFirst) {
    engine::Engine engine;
    float value = 0;
    auto& reader = engine.AddSystem(std::make_unique<LateReader>(&value));
    engine::tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(engine::Ease::Linear);
    for (int frame = 0; frame < 3; ++frame) {
        engine.Tick(0.25f);
    }
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_EQ(reader.seen, (std::vector<float>{0.25f, 0.5f, 0.75f}));
}

TEST(EngineSystems, ALookupThatFindsNothingIsReportedWithTheTypesName) {
    struct Case {
        std::string type;
        // Looks up without an engine; true when the caller got its safe result.
        std::function<bool()> lookUp;
    };
    const std::vector<Case> cases = {
        {"TweenManager",
         [] {
             // Made as game code makes a tween: it is held, never stepped, nothing breaks.
             float value = 0;
             const size_t held = engine::TweenManager::Get().Count();
             engine::tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
             return value == 0 && engine::TweenManager::Get().Count() == held + 1;
         }},
        {"ObjectPool", [] { return engine::ObjectPool::Get().FreeCount("Heart") == 0; }},
        {"GreyPageCache", [] { return engine::GreyPageCache::Current() == nullptr; }},
    };
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
#ifdef NDEBUG
        testing_support::ScopedLogCapture capture;
        EXPECT_TRUE(c.lookUp());
        EXPECT_TRUE(capture.Sink().Contains(c.type + " is not installed"));
#else
        EXPECT_DEATH(c.lookUp(), c.type + " is not installed");
#endif
    }
}

}  // namespace
