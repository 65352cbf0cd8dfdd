#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows an object one frame late. Heavy art that starts hidden under an opaque splash (the
// loading couple's skeleton pages) is decoded when it is first drawn; showing it from the
// second frame on lets the splash reach the screen first, and the wait happens behind it.
class ShowAfterFirstFrame : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;

    explicit ShowAfterFirstFrame(engine::GameObject* hidden = nullptr) : target(hidden) {}
    void Update() override;

  private:
    int _frames = 0;
};
