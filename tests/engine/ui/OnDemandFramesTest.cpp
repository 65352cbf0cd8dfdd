/*
 * Checks that a UI drawing on demand skips frames when nothing changes and still draws each change
 * in time. PacedLoop stands in for a window's loop: it ticks the engine by the time the pacer
 * chose, passes the pacer what the frame did and what the engine expects next, and returns whether
 * a frame was drawn and how long the wait is. No real time passes, so a long sleep is just one
 * large tick. The last test looks at the fingerprint by which frames are compared, and at what it
 * costs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/HeadlessUi.h"

using engine::Color;
using engine::FramePacer;
using testing_support::HeadlessUi;

namespace {

class Timer : public engine::Component {
  public:
    bool rang = false;
    // The lambda captures nothing and takes self and s as parameters. A coroutine copies its
    // parameters into its own frame, but captures stay in the lambda object, which is gone by the
    // time the wait ends.
    void Ring(double seconds) {
        StartRoutine([](Timer* self, double s) -> engine::Routine {
            co_await engine::WaitRealSeconds(s);
            self->rang = true;
        }(this, seconds));
    }
};

// A window's loop as the executable runs it, on a clock of its own: each step runs one frame
// at the time the pacer chose for it, and reports what it decided.
class PacedLoop {
  public:
    // Continuous and on-demand drawing are both switched on, along with reduced rates, before the
    // first step. Pass 0 as inputLinger where a test needs a long wait soon after an input.
    explicit PacedLoop(HeadlessUi& ui, double inputLinger = 0.5)
        : _ui(ui), _pacer(1.0 / 60.0, 0.25, inputLinger) {
        _ui.ui->SetContinuous(true);
        _ui.ui->SetOnDemand(true);
        Engine().Demand().SetReducedRates(true);
    }
    engine::Engine& Engine() { return _ui.world->Engine(); }

    struct Step {
        bool drawn;
        double waited;  // from this frame to the next
    };
    // Runs one frame and plans the next. The order matters: the request comes before the tick so
    // that this tick can answer it, and the pacer is asked afterwards because it needs the frame's
    // outcome.
    Step Run(bool input = false) {
        const double now = Engine().Time().unscaledTime;
        // If the pacer chose 1.25 at time 1.0, this tick is 0.25 s long. On the first step _next
        // is still 0, so an ordinary 1/60 s frame is used, as it is whenever the chosen time isn't
        // ahead.
        const double dt = _next > now ? _next - now : 1.0 / 60.0;
        if (input) _ui.ui->RequestFrame();
        const uint64_t drawnBefore = _ui.ui->FramesDrawn();
        Engine().Tick(static_cast<float>(dt));
        FramePacer::Frame frame;
        // Read again after the tick, which has moved the clock on. The earlier now would make the
        // wait too long by one dt.
        frame.now = Engine().Time().unscaledTime;
        frame.input = input;
        frame.changed = _ui.ui->LastFrameChanged();
        frame.moving = Engine().Demand().IsMoving();
        frame.nextChange = Engine().Demand().NextChange();
        frame.nextPaced = Engine().Demand().NextPaced();
        _next = _pacer.NextFrameAt(frame);
        return {_ui.ui->FramesDrawn() > drawnBefore, _next - frame.now};
    }

  private:
    HeadlessUi& _ui;
    FramePacer _pacer;
    double _next = 0;
};

}  // namespace

TEST(OnDemandFrames, AStillScreenSleepsATweenDrawsEveryFrameAndInputIsDrawn) {
    HeadlessUi ui;
    auto* box = ui.Box("Box", {0, 0}, {40, 40});
    box->AddComponent<engine::Image>()->color = Color(1, 0, 0, 1);
    PacedLoop loop(ui);
    EXPECT_TRUE(loop.Run().drawn) << "the first frame is drawn";
    // A little while at the full rate after the change, then nothing moves.
    PacedLoop::Step still{};
    for (int i = 0; i < 5; ++i) still = loop.Run();
    EXPECT_FALSE(still.drawn);
    EXPECT_GT(still.waited, 0.1) << "asleep until the idle grid";

    // Made in a frame that answers a tap, as tweens are: the next frame comes at once.
    loop.Run(true);
    // 20 frames of 1/60 s take 0.33 s, so the loop below stays within the 0.5 s tween.
    engine::tweens::DOAnchorPos(box, {150, 0}, 0.5f);
    int drawn = 0, frames = 0;
    for (; frames < 20; ++frames) {
        const auto step = loop.Run();
        drawn += step.drawn ? 1 : 0;
        EXPECT_NEAR(step.waited, 1.0 / 60.0, 1e-6) << "frame " << frames;
    }
    EXPECT_EQ(drawn, frames) << "every frame of a moving box is drawn";

    // Even at 1/60 s a step these 40 frames take 0.67 s, while the tween has about 0.17 s left.
    for (int i = 0; i < 40; ++i) loop.Run();  // past the tween's end
    const auto settled = loop.Run();
    EXPECT_FALSE(settled.drawn);
    EXPECT_GT(settled.waited, 0.1);

    const auto pressed = loop.Run(true);
    EXPECT_TRUE(pressed.drawn) << "an input is answered with a frame";
    EXPECT_NEAR(pressed.waited, 1.0 / 60.0, 1e-6);
}

TEST(OnDemandFrames, NothingMovingSleepsUntilTheTimerAndDrawsWhatItChanged) {
    HeadlessUi ui;
    auto* box = ui.Box("Box", {0, 0}, {40, 40});
    auto* image = box->AddComponent<engine::Image>();
    image->color = Color(1, 0, 0, 1);
    auto* timer = box->AddComponent<Timer>();
    // No linger, so that the tap below doesn't hold the loop at the full rate while the timer
    // runs.
    PacedLoop loop(ui, 0);
    for (int i = 0; i < 3; ++i) loop.Run();
    loop.Run(true);  // the tap that sets the timer
    timer->Ring(0.1);
    const auto waiting = loop.Run();
    EXPECT_FALSE(waiting.drawn);
    EXPECT_GT(waiting.waited, 1.0 / 60.0 + 1e-6) << "no frames while the timer runs";
    // The bound is also below the pacer's 0.25 s, so it is the timer that sets the wake-up and not
    // the idle step.
    EXPECT_LE(waiting.waited, 0.1 + 1e-6) << "but awake when it ends";
    while (!timer->rang) loop.Run();
    EXPECT_FALSE(loop.Run().drawn) << "the timer ended, nothing on screen changed";
    // Set between two frames without RequestFrame: the loop must notice the new colour by itself.
    image->color = Color(0, 1, 0, 1);  // what a timer's end usually does
    EXPECT_TRUE(loop.Run().drawn);
}

TEST(OnDemandFrames, TheFingerprintNeitherRasterisesTextNorHidesItsChanges) {
    HeadlessUi ui;
    auto* text = ui.Box("Text", {0, 0}, {180, 40})->AddComponent<engine::Text>();
    text->SetText("Loading... 10%");
    text->fontSize = 20;
    ui.Frame();
    ASSERT_EQ(text->RasterizeCount(), 1);
    // Taken after a drawn frame, when the text already has its picture, so that any further
    // rasterising shows in the count.
    const uint64_t first = ui.ui->FrameFingerprint();
    EXPECT_EQ(ui.ui->FrameFingerprint(), first);
    EXPECT_EQ(text->RasterizeCount(), 1) << "the fingerprint reuses the drawn picture";
    text->SetText("Loading... 11%");
    // The fingerprint differs while the count is still 1, so a change of text shows up before the
    // new picture exists.
    EXPECT_NE(ui.ui->FrameFingerprint(), first);
    EXPECT_EQ(text->RasterizeCount(), 1) << "the new picture is made when the frame is drawn";
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 2);
}
