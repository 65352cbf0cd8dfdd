#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class Slider;
}

class BtnFilterController;
class CaptureFrame;

// The photo screen's colour filter: five colour buttons and a strength slider. The overlay of
// the photo frame gets the colour's (r, g, b) at slider x MAX_CAPTURE_ALPHA; None leaves it
// fully transparent. The choice is kept in the user data store's memory (currentColorFilter,
// currentAlphaFilter) and saved with a gallery record.
class FilterPanel : public engine::Component {
  public:
    engine::Ref<engine::Slider> _filterAlphaSlider;
    std::vector<engine::Ref<BtnFilterController>> _listBtnFilterController;
    FilterColor _currentFilterColor = FilterColor::None;
    engine::Ref<CaptureFrame> _captureFrame;

    void ChangeFilterColor(FilterColor filterColor);
    void OnSliderChangeValue();
    void TurnOffAllBtnFilterTick();
    // Takes the store's current colour and strength (a couple reopened from the gallery keeps
    // its filter): ticks that colour's button, sets the slider and colours the overlay.
    void ShowCurrentFilter();

    // The overlay alpha for a slider value.
    static float OverlayAlpha(float sliderValue) {
        return sliderValue * Configs::MAX_CAPTURE_ALPHA;
    }

  private:
    float SliderValue() const;
};
