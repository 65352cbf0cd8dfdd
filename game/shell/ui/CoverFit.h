#pragma once
#include "engine/core/Component.h"

// Keeps a picture covering its parent's rectangle without stretching it: the rectangle is
// sized to the picture's aspect, as small as covers the parent, and centred. The canvas can
// change shape (a resized window, another screen), so it is redone whenever the parent's size
// changes.
class CoverFit : public engine::Component {
  public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

  private:
    float _fittedW = -1, _fittedH = -1;
};
