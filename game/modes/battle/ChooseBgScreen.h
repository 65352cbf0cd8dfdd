#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/ISceneScreen.h"

class ChooseBgController;

// The battle background chooser as home opens it through the screen registry.
class ChooseBgScreen : public engine::Component, public ISceneScreen {
  public:
    engine::Ref<ChooseBgController> chooser;

    void Show(bool isShow) override;
    bool IsShown() const override;
    void Init() override;
};
