#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The loading screen: a cover that hides it at first, a couple dressed from a home item set
// and a progress bar. The bar starts once the cover has gone, runs for _loadingTime seconds
// of scaled time (paused while IsStart is false), has the user data store read its tables at
// 75 % and, when full, ends the loading and destroys the screen.
class LoadingUI : public engine::Component {
  public:
    static constexpr float kCoverHold = 0.5f;
    static constexpr float kCoverFade = 0.3f;
    static constexpr float kDataLoadAt = 0.75f;
    // How often a window shows the bar and its percentage grow: a bar that creeps a pixel at a
    // time need not redraw the whole screen every frame.
    static constexpr double kProgressFramesPerSecond = engine::FrameDemand::kSlowFramesPerSecond;
    static constexpr float kTimeLoadingOffline = 3.0f;

    // The loading screen, set when it is created; null once it has been destroyed.
    static LoadingUI* Instance();

    bool IsLoadingComplete = false;

    // Scene wiring.
    engine::Ref<engine::Image> _fadeAwayBackground;
    engine::Ref<engine::Image> _loadingProgress;
    // Dresses the screen's couple from a home item set once the remote values are in. The
    // couple is a doll of the dressing layer, above the shell, so its layout sets this.
    std::function<void()> dressCoupleForHome;
    // "Loading... 42%" under the bar; optional.
    engine::Ref<engine::Text> _loadingText;

    float _loadingTime = 10;
    float _loadingTimeTracking = 0;
    double _nextProgressShow = 0;
    float _loadingThemeConfigTracking = 0;
    float _loadingThemeConfigMaxTime = 1;
    bool _isStart = false;
    bool _isLoadDataDone = false;
    bool _isLoadThemeConfigDone = false;
    // Once the services have settled with no app-open ad to show, the latest end of the bar
    // (on _loadingTimeTracking); no later call moves the end past it.
    std::optional<float> _loadingTimeLimit;

    bool IsStart() const { return _isStart; }
    void SetIsStart(bool value) { _isStart = value; }

    // Arms the screen: empty bar, clock running, cosplay table loaded, shorter without network.
    void LoadingScreen();
    // Moves the end of the bar to timeAdd seconds after the time already run. Unforced, only
    // the first call of the run does so.
    void DecreaseTimeLoading(float timeAdd, bool ignoreCheck);
    // Ends the bar at most `seconds` after the time already run, for good: it never lengthens
    // the bar, spends the unforced shortening, and later calls (the consent resume's forced
    // ten seconds among them) cannot move the end past this.
    void EndWithin(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Routine CoverRoutine();
    void ShowProgress();
    void FinishLoading();
};
