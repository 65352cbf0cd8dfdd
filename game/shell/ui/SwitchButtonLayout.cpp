/*
 * Assembles a settings switch from images and wires it to a SwitchButton on the root object. The
 * parts come first, then the widget's references to them, then the click handler, and Init last,
 * since it shows the stored setting through those fields.
 */
#include "game/shell/ui/SwitchButtonLayout.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/shell/ui/UiParts.h"

namespace {
// With its centre 40 in from an end of the track, the knob of 62 leaves 40 - 31 = 9 units of track
// beyond it.
constexpr engine::Vec2 kTrackSize{156, 84};
constexpr engine::Vec2 kKnobSize{62, 62};
constexpr float kKnobOffset = 40;
}  // namespace

SwitchButton* BuildSwitchButton(engine::GameObject* parent, std::string name,
                                SwitchButton::Switch_type switchType, engine::Vec2 position) {
    engine::GameObject* root = engine::GameObject::Create(std::move(name), parent);
    root->Transform().anchoredPosition = position;
    root->Transform().sizeDelta = {300, 110};

    const bool music = switchType == SwitchButton::Switch_type::music;
    // Both icons sit at the same spot, as the widget shows one of them at a time.
    engine::Image* off =
        UiParts::MakeImage(root, "StatusOff", music ? "Ui/Icon/MusicOff" : "Ui/Icon/SoundOff",
                           UiParts::kGray, {-100, 0}, {96, 96});
    engine::Image* on =
        UiParts::MakeImage(root, "StatusOn", music ? "Ui/Icon/MusicOn" : "Ui/Icon/SoundOn",
                           UiParts::kPink, {-100, 0}, {96, 96});
    off->raycastTarget = false;
    on->raycastTarget = false;

    engine::Image* track = UiParts::MakeImage(root, "OnSwitchButtonClicked", "Ui/Switch/TrackOn",
                                              UiParts::kPink, {50, 0}, kTrackSize);
    auto* button = track->Object().AddComponent<engine::Button>();
    engine::Image* knob = UiParts::MakeImage(&track->Object(), "Knob", "Ui/Switch/Knob",
                                             engine::Color::White(), {0, 0}, kKnobSize);
    // The knob lies over the track, so it lets taps through to the track, which carries the
    // button.
    knob->raycastTarget = false;

    auto* widget = root->AddComponent<SwitchButton>();
    widget->switchBtn = &knob->Object();
    widget->switchBG = track;
    // Off comes first here and in status, because the widget indexes both by 0 for off and 1 for
    // on. An entry is null when the content lacks that picture.
    widget->bgList = {UiParts::FindSprite("Ui/Switch/TrackOff"),
                      UiParts::FindSprite("Ui/Switch/TrackOn")};
    widget->switchType = switchType;
    widget->status = {engine::Ref<engine::GameObject>(&off->Object()),
                      engine::Ref<engine::GameObject>(&on->Object())};
    widget->offset = kKnobOffset;
    button->onClick.Add([widget] { widget->OnSwitchButtonClicked(); });
    // Needs switchType set above: left at its default, a sound switch would show the music
    // setting.
    widget->Init();
    return widget;
}
