#include "game/shell/ui/FxButtons.h"

#include "game/data/Configs.h"

namespace {

using Axis = SlideIn::Axis;

// Each button's way in: along which axis and from how far off its laid-out place.
struct Way {
    engine::Ref<engine::GameObject> FxButtons::*element;
    Axis axis;
    float offset;
};
constexpr Way kWays[] = {
    {&FxButtons::btnHome, Axis::Y, 420},      {&FxButtons::barDiamond, Axis::Y, 405},
    {&FxButtons::btnReset, Axis::X, 400},     {&FxButtons::btnMix, Axis::X, 400},
    {&FxButtons::btnTakePhoto, Axis::X, 440}, {&FxButtons::btnPK, Axis::X, 440},
    {&FxButtons::btnSwapDoll, Axis::X, -440}, {&FxButtons::imgBarProgress, Axis::X, 400},
    {&FxButtons::btnCosplay, Axis::X, 400},   {&FxButtons::imgDollPreview, Axis::X, -325},
};

}  // namespace

void FxButtons::RecordLayout() {
    // The buttons are where their layout put them until the first slide; later calls keep
    // the places recorded then.
    for (const Way& way : kWays) {
        _slide.Add((this->*way.element).Get(), way.axis, way.offset);
    }
}

void FxButtons::ResetButtons() {
    RecordLayout();
    _slide.PlaceAtStart();
}

void FxButtons::RunFxButtons() {
    RecordLayout();
    _slide.Run(Configs::TIME_MOVE_BUTTON, kMoveTime);
}
