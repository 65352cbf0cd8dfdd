#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/shell/ui/SwitchButton.h"

// A switch for the settings under parent, in an object of that name: the on and off icons of
// its setting beside a track that is the button (OnSwitchButtonClicked) with its knob. It is
// initialised from the stored setting.
SwitchButton* BuildSwitchButton(engine::GameObject* parent, std::string name,
                                SwitchButton::Switch_type switchType, engine::Vec2 position);
