#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The input blocker, delayed calls and the minutes-and-seconds countdown. One instance, kept in
// Instance() from the moment the component is created.
class Kurumi : public engine::Component {
  public:
    static Kurumi* Instance();

    void Awake() override;

    // Shows or hides the full-screen panel that swallows every touch.
    void BlockUI(bool isBlock);
    // Waits delayTime seconds of scaled time, then calls callback; run it on the caller's own
    // component.
    static engine::Routine DelayRoutine(float delayTime, std::function<void()> callback);
    // Stops the running countdown and starts a new one on this component.
    void StartCD(int totalTime, engine::Text* timeRemainingText, std::string textBonus,
                 std::function<void()> callback);
    // textBonus + MM:SS once a second until zero; callback (if any) when it reaches zero.
    engine::Routine StartCountdown(int totalTime, engine::Ref<engine::Text> timeRemainingText,
                                   std::string textBonus, std::function<void()> callback);
    void StopTimerRoutine();

    // textBonus followed by minutes and seconds, each at least two digits, joined by ':'.
    static std::string FormatCountdown(const std::string& textBonus, int minutes, int seconds);

    // Wiring from the layout.
    void SetBlockScreen(engine::GameObject* blockScreen);
    engine::GameObject* BlockScreen() const { return _blockScreen.Get(); }
    int TimeRemaining() const { return _timeRemaining; }
    // The countdown started by StartCD, or 0.
    engine::RoutineId myRoutine = 0;

  private:
    engine::Ref<engine::GameObject> _blockScreen;
    int _timeRemaining = 0;
};
