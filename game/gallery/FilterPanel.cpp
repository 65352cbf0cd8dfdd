/*
 * Keeps three things in step when the player picks a filter colour or strength: the slider, the
 * overlay on the capture frame and the current filter in the user data. Colour and slider changes
 * flow from the panel to the other two, while ShowCurrentFilter runs the opposite way and restores
 * the panel from the user data. The user data holds the plain slider value; only the overlay gets
 * it scaled by OverlayAlpha.
 */
#include "game/gallery/FilterPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/gallery/BtnFilterController.h"
#include "game/gallery/CaptureFrame.h"

float FilterPanel::SliderValue() const {
    engine::Slider* slider = _filterAlphaSlider.Get();
    // Without a slider the filter counts as full strength.
    return slider ? slider->Value() : 1.0f;
}

void FilterPanel::ChangeFilterColor(FilterColor filterColor) {
    _currentFilterColor = filterColor;
    if (UserData* userData = UserData::Instance()) {
        userData->currentColorFilter = filterColor;
        // The strength saved with the photo is the slider's, also when only the colour changed.
        userData->currentAlphaFilter = filterColor == FilterColor::None ? 0.0f : SliderValue();
    }
    if (CaptureFrame* frame = _captureFrame.Get()) {
        frame->ChangeFilterImageColor(
            filterColor, filterColor == FilterColor::None ? 0.0f : OverlayAlpha(SliderValue()));
    }
}

void FilterPanel::OnSliderChangeValue() {
    UserData* userData = UserData::Instance();
    CaptureFrame* frame = _captureFrame.Get();
    // With a colour chosen, a slider move changes only the strength; the colour stays as
    // ChangeFilterColor or ShowCurrentFilter left it.
    if (_currentFilterColor != FilterColor::None) {
        if (frame) {
            frame->ChangeFilterImageColor(_currentFilterColor, OverlayAlpha(SliderValue()));
        }
        if (userData) {
            userData->currentAlphaFilter = SliderValue();
        }
        return;
    }
    if (frame) {
        frame->ChangeFilterImageColor(FilterColor::None, 0);
    }
    if (userData) {
        // Moving the slider while no colour is chosen must not leave a strength behind in the user
        // data.
        userData->currentAlphaFilter = 0;
    }
}

// Clears the ticks only; the chosen colour, the user data and the overlay stay as they are.
void FilterPanel::TurnOffAllBtnFilterTick() {
    for (const auto& ref : _listBtnFilterController) {
        if (BtnFilterController* button = ref.Get()) {
            button->ShowFilterTick(false);
        }
    }
}

void FilterPanel::ShowCurrentFilter() {
    UserData* userData = UserData::Instance();
    const FilterColor color = userData ? userData->currentColorFilter : FilterColor::None;
    // Without user data the panel shows no colour, a full slider and a transparent overlay.
    const float alpha = userData ? userData->currentAlphaFilter : 1.0f;
    _currentFilterColor = color;
    if (engine::Slider* slider = _filterAlphaSlider.Get()) {
        // A colourless filter keeps the slider where the player can still see a strength.
        slider->SetValueWithoutNotify(color == FilterColor::None && alpha == 0 ? 1.0f : alpha);
    }
    DataCenter* data = DataCenter::Instance();
    for (const auto& ref : _listBtnFilterController) {
        BtnFilterController* button = ref.Get();
        if (!button) {
            continue;
        }
        button->ShowFilterTick(button->_filterColor == color);
        // The swatches take their colours from the same table as the overlay.
        const auto index = static_cast<size_t>(button->_filterColor);
        engine::Image* face = button->_btnFilterImage.Get();
        // None has no swatch colour, and a colour beyond the end of the table leaves the button's
        // face as it was.
        if (face && data && button->_filterColor != FilterColor::None &&
            index < data->ListColorFilter.size()) {
            engine::Color swatch = data->ListColorFilter[index];
            // The swatch is opaque whatever alpha the table holds.
            swatch.a = 1;
            face->color = swatch;
        }
    }
    if (CaptureFrame* frame = _captureFrame.Get()) {
        frame->ChangeFilterImageColor(color,
                                      color == FilterColor::None ? 0.0f : OverlayAlpha(alpha));
    }
}
