#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace QuillmereSDK {

// The local network's rewarded video: a full-screen sponsor break over everything, with a
// countdown in game seconds, the reward when it reaches zero, and a close button
// ("OnClickCloseAd") that ends the break at any time (before zero: no reward).
class SponsorBreak : public engine::Component {
  public:
    enum class Mode {
        PlayerCloses,       // stays until the close button is tapped
        ClosesAfterReward,  // closes itself a moment after the reward (scripted runs)
        ClosesEarly,        // closes itself before the reward (scripted runs)
    };
    static constexpr int kSortingOrder = 5000;
    static constexpr double kAutoCloseSeconds = 0.8;

    // Builds the break on its own top-level canvas, kept across scene loads, and starts it.
    static SponsorBreak* Open(double seconds, Mode mode);

    void Setup(engine::Text* countdown, engine::Text* status, engine::Button* close, double seconds,
               Mode mode);
    void Start() override;
    void OnClickCloseAd();

    bool IsRewarded() const { return _rewarded; }

  private:
    engine::Routine Countdown();
    engine::Routine CloseLater(double seconds);
    void ShowRemaining(int seconds);
    void Close();

    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Button> _close;
    double _seconds = 5;
    Mode _mode = Mode::PlayerCloses;
    bool _rewarded = false;
    bool _closed = false;
};

}  // namespace QuillmereSDK
