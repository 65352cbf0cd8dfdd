/*
 * Checks how the pacer turns one frame's report into the time of the next frame, and how the
 * demand object gathers such reports. Times are plain numbers handed in, so no real clock is
 * involved. NextFrameAt has to run before FullRate is read, as the rate is the outcome of that
 * call. The demand tests read back the earliest announced time and step two paced animations over
 * simulated frames.
 */
#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

#include <string>

using engine::FrameDemand;
using engine::FramePacer;

namespace {

constexpr double kFull = 1.0 / 60.0;
constexpr double kIdle = 0.25;  // a coarse grid, so that it is told apart from the full rate

struct PacerCase {
    std::string name;
    FramePacer::Frame frame;
    double expectedAt;
    bool fullRate;
};

// Fields other than the time keep their defaults, which stand for a frame with nothing to report;
// each case then sets only what it is about.
FramePacer::Frame At(double now) {
    FramePacer::Frame frame;
    frame.now = now;
    return frame;
}

}  // namespace

TEST(FramePacer, ChoosesTheNextFrameFromWhatTheFrameReported) {
    auto moving = At(10.0);
    moving.moving = true;
    auto input = At(10.0);
    input.input = true;
    auto changed = At(10.0);
    changed.changed = true;
    auto blink = At(10.0);
    blink.nextChange = 10.1;
    auto lateTimer = At(10.0);
    lateTimer.nextChange = 12.0;
    auto soonTimer = At(10.0);
    soonTimer.nextChange = 10.005;
    auto overdue = At(10.0);
    overdue.nextChange = 9.5;
    auto pacedChange = At(10.0);
    pacedChange.changed = true;
    // A paced time replaces the full rate that a bare change asks for: 10.2 instead of 10.0 +
    // 1/60. Movement still wins over it, and so does an earlier timer at 10.1.
    pacedChange.nextPaced = 10.2;
    auto pacedAndMoving = pacedChange;
    pacedAndMoving.moving = true;
    auto pacedAndBlink = pacedChange;
    pacedAndBlink.nextChange = 10.1;
    // The idle grid lies at multiples of 0.25 s and is not counted from the frame: from 10.1 the
    // next point is 10.25, not 10.35.
    const PacerCase cases[] = {
        {"a tween running: the next frame at the full rate", moving, 10.0 + kFull, true},
        {"input: drawn and answered at the full rate", input, 10.0 + kFull, true},
        {"a changed frame: whatever changed it may go on", changed, 10.0 + kFull, true},
        {"nothing moving: asleep until the next blink", blink, 10.1, false},
        {"nothing moving, a far timer: asleep until the idle grid", lateTimer, 10.25, false},
        {"a timer before the next full frame: at that time", soonTimer, 10.005, true},
        {"a timer already over: at once", overdue, 10.0, true},
        {"a paced animation changed the frame: at its own time", pacedChange, 10.2, false},
        {"paced, and a tween running: the full rate", pacedAndMoving, 10.0 + kFull, true},
        {"paced, and a blink before it: the blink", pacedAndBlink, 10.1, false},
        {"nothing at all: the idle grid", At(10.1), 10.25, false},
    };
    for (const PacerCase& c : cases) {
        // A new pacer for each case, since input can hold a pacer at the full rate and so spill
        // into the next case.
        FramePacer pacer(kFull, kIdle);
        EXPECT_NEAR(pacer.NextFrameAt(c.frame), c.expectedAt, 1e-9) << c.name;
        EXPECT_EQ(pacer.FullRate(), c.fullRate) << c.name;
    }
}

TEST(FramePacer, StaysAtTheFullRateForAMomentAfterInput) {
    FramePacer pacer(kFull, kIdle, 0.5);
    auto press = At(3.0);
    press.input = true;
    // Input at 3.0 with a hold of 0.5 s lasts until 3.5. The empty frame at 3.3 is still inside
    // it; the one at 3.6 is past it and falls back to the grid point 3.75.
    pacer.NextFrameAt(press);
    // A drag's answer or a button's reaction may need a few frames nobody announces.
    EXPECT_NEAR(pacer.NextFrameAt(At(3.3)), 3.3 + kFull, 1e-9);
    EXPECT_TRUE(pacer.FullRate());
    EXPECT_NEAR(pacer.NextFrameAt(At(3.6)), 3.75, 1e-9);
    EXPECT_FALSE(pacer.FullRate());
}

TEST(FrameDemand, KeepsTheEarliestAnnouncedChangeUntilReset) {
    FrameDemand demand;
    EXPECT_FALSE(demand.IsMoving());
    EXPECT_EQ(demand.NextChange(), FrameDemand::kNever);
    demand.ChangeAt(5.0);
    demand.ChangeAt(4.0);
    demand.ChangeAt(6.0);
    demand.Paced(7.0);
    demand.Paced(6.5);
    demand.Moving();
    EXPECT_EQ(demand.NextChange(), 4.0);
    EXPECT_EQ(demand.NextPaced(), 6.5);
    EXPECT_TRUE(demand.IsMoving());
    demand.SetReducedRates(true);
    demand.Reset();
    EXPECT_FALSE(demand.IsMoving());
    EXPECT_EQ(demand.NextChange(), FrameDemand::kNever);
    EXPECT_FALSE(demand.IsPaced());
    EXPECT_TRUE(demand.ReducedRates()) << "the window's choice outlives a frame";
}

TEST(FrameDemand, PacedStepsShowOncePerSlotOfTheSharedGrid) {
    FrameDemand headless;
    double next = 0;
    for (double t : {0.0, 0.01, 0.02}) {
        EXPECT_TRUE(headless.PacedStep(next, t, 4)) << "every frame shows without reduced rates";
    }
    EXPECT_FALSE(headless.IsPaced());

    FrameDemand window;
    window.SetReducedRates(true);
    double a = 0, b = 0;
    int shownA = 0, shownB = 0;
    // 60 frames a second for two seconds; two animations of the same rate started apart.
    for (int i = 0; i < 120; ++i) {
        const double t = 1.0 + i / 60.0;
        // The earliest announcement is kept until a reset, so without this a time from a past
        // frame would stay and NextPaced would no longer lie after t.
        window.Reset();
        const bool showA = window.PacedStep(a, t, 4);
        if (showA) ++shownA;
        if (i >= 7) {
            const bool showB = window.PacedStep(b, t, 4);
            if (showB) ++shownB;
            // Once both run, they show in the same frames.
            if (i > 15) {
                EXPECT_EQ(showB, showA) << "frame " << i;
            }
        }
        EXPECT_GT(window.NextPaced(), t);
        EXPECT_LE(window.NextPaced(), t + 0.25 + 1e-9);
    }
    // Four slots a second from 1.0 to just under 3.0 make 8. The second animation joins at frame
    // 7, in the middle of the first slot, so it may show 7 or 8 times.
    EXPECT_EQ(shownA, 8);
    EXPECT_GE(shownB, 7);
    EXPECT_LE(shownB, 8);
    EXPECT_DOUBLE_EQ(FrameDemand::NextOnGrid(1.3, 4), 1.5);
    // A time already on the grid gives the following point, never itself.
    EXPECT_DOUBLE_EQ(FrameDemand::NextOnGrid(1.5, 4), 1.75);
}
