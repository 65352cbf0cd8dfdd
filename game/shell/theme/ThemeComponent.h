#pragma once
#include "engine/core/Component.h"

// The common part of the seasonal theme's components: each time one becomes active it applies
// the remote switch "ui_theme_christmas" at once when the remote values are in, or waits for
// them (checking once per frame) and applies it then. An element already shown is not changed
// when the value changes; its next activation reads the switch afresh.
class ThemeComponent : public engine::Component {
  public:
    static constexpr const char* kRemoteThemeChristmas = "ui_theme_christmas";

    // The first activation is applied at Start, once the layout has set the fields.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual void ApplyTheme(bool christmas) = 0;

  private:
    void Activate();
    engine::Routine WaitForRemote();
    void ReadAndApply();

    engine::RoutineId _waiting = 0;
};
