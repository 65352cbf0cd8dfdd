#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// A two-state switch of the settings: a knob that slides along a track, the track's picture and
// an on and an off mark. It shows and writes the music or the sound setting; it does not start
// or stop the music itself. The last one created is kept in Instance().
class SwitchButton : public engine::Component {
  public:
    enum class Switch_type : int32_t { music = 0, sound = 1 };
    static constexpr float kSlideTime = 0.2f;

    static SwitchButton* Instance();

    engine::Ref<engine::GameObject> switchBtn;              // the knob
    engine::Ref<engine::Image> switchBG;                    // the track
    std::array<std::shared_ptr<engine::Sprite>, 2> bgList;  // track when off [0], on [1]
    Switch_type switchType = Switch_type::music;
    std::array<engine::Ref<engine::GameObject>, 2> status;  // shown when off [0], on [1]
    float offset = 0;                                       // knob inset from the track's ends
    int switchState = 1;                                    // 1 on, -1 off

    void Awake() override;
    // Shows the state stored in the user data store.
    void Init();
    // Slides the knob to the other end and stores the new state.
    void OnSwitchButtonClicked();

  private:
    void ShowState(int state);
    bool ReadSetting() const;
    void WriteSetting(bool on) const;
    float TrackHalfWidth() const;

    engine::Tween _slide;
};
