#pragma once
#include <cmath>
#include <limits>

namespace engine {

// What the things on screen said about their future during one frame: something moves now
// (a tween, a live particle, a routine waiting for the next frame), or the earliest time, on the
// unscaled clock, at which something will change (a routine's timer, a doll's next blink).
// Reset at the start of every frame.
class FrameDemand {
  public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // The rate at which a window shows slow continuous animations (a doll's idle sway, a
    // button's breathing, a loading bar): one drawn frame costs a whole frame of the software
    // rasteriser, and these move a pixel or two per frame at this rate. They share the grid
    // of PacedStep, so together they still draw this many frames a second.
    static constexpr double kSlowFramesPerSecond = 6;

    void Reset() {
        _moving = false;
        _nextChange = kNever;
        _nextPaced = kNever;
    }
    void Moving() { _moving = true; }
    // Something that moves all the time but slowly enough to be shown at a reduced rate (a
    // button's breathing, a loading bar) wants its next frame at that time: a frame it changed
    // does not bring the loop to the full rate.
    void Paced(double unscaledTime) {
        if (unscaledTime < _nextPaced) _nextPaced = unscaledTime;
    }
    // A time in the past or now counts as moving.
    void ChangeAt(double unscaledTime) {
        if (unscaledTime < _nextChange) _nextChange = unscaledTime;
    }

    // Whether frames are shown at reduced rates (a window's loop that sleeps); headless runs
    // and tests show every frame, so what they draw does not depend on it. Kept across frames.
    void SetReducedRates(bool reduced) { _reducedRates = reduced; }
    bool ReducedRates() const { return _reducedRates; }
    // For an animation shown at `framesPerSecond`: true when it should show its new state in
    // this frame (always without reduced rates); `nextShow` is its own, starting at 0. Asks
    // for the frame of its next showing.
    // Showings fall on a grid of the clock (multiples of 1 / framesPerSecond), so that
    // animations of one rate share their frames instead of each drawing its own.
    bool PacedStep(double& nextShow, double now, double framesPerSecond) {
        if (!_reducedRates) return true;
        const bool show = now >= nextShow;
        if (show) nextShow = NextOnGrid(now, framesPerSecond);
        Paced(nextShow);
        return show;
    }
    // The first multiple of 1 / framesPerSecond after `now`.
    static double NextOnGrid(double now, double framesPerSecond) {
        return (std::floor(now * framesPerSecond) + 1) / framesPerSecond;
    }

    bool IsMoving() const { return _moving; }
    double NextChange() const { return _nextChange; }
    bool IsPaced() const { return _nextPaced != kNever; }
    double NextPaced() const { return _nextPaced; }

  private:
    bool _moving = false;
    double _nextChange = kNever;
    double _nextPaced = kNever;
    bool _reducedRates = false;
};

// Decides, after each frame of a window, when the next frame should run. Logic still advances
// by the real time that passed; the pacer only chooses how long the loop may sleep in between:
//  - something moving, input just handled, or a frame that changed what is on screen: the next
//    frame comes at the full rate (a change usually starts an animation that nobody reported,
//    an input gets its answer drawn);
//  - a changed frame while something paced runs: the next frame comes when the paced thing
//    asked for it (its own change is what most likely changed the frame);
//  - otherwise the loop sleeps until the earliest announced change, at most until the next
//    multiple of `idleTick` (the grid the slow animations share), so that what nobody announces
//    (a countdown label) is still noticed soon.
// Times are seconds on the game's unscaled clock.
class FramePacer {
  public:
    struct Frame {
        double now = 0;
        // Input events were handled in this frame.
        bool input = false;
        // This frame drew something different from the frame before.
        bool changed = false;
        bool moving = false;
        double nextChange = FrameDemand::kNever;
        // The earliest frame a paced animation asked for; kNever when none runs.
        double nextPaced = FrameDemand::kNever;
    };

    explicit FramePacer(double frameInterval = 1.0 / 60.0,
                        double idleTick = 1.0 / FrameDemand::kSlowFramesPerSecond,
                        double inputLinger = 0.5)
        : _frameInterval(frameInterval), _idleTick(idleTick), _inputLinger(inputLinger) {}

    // The time at which the loop should run its next frame (never before `frame.now`).
    double NextFrameAt(const Frame& frame);
    // True when the frame at `NextFrameAt` was chosen for the full rate.
    bool FullRate() const { return _fullRate; }

    double FrameInterval() const { return _frameInterval; }
    double IdleTick() const { return _idleTick; }

  private:
    double _frameInterval;
    double _idleTick;
    double _inputLinger;
    double _lastInput = -std::numeric_limits<double>::infinity();
    bool _fullRate = true;
};

}  // namespace engine
