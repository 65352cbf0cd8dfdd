#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GamePlay;

// A small heart bobbing over the head of the doll being dressed, so the player sees which of
// the two the catalogue dresses; it follows the session's choice every frame.
class DressedDollMarker : public engine::Component {
  public:
    static constexpr float kBobHeight = 14;
    static constexpr float kBobPeriod = 1.4f;

    engine::Ref<GamePlay> gamePlay;
    // Height of the marker above the doll's feet, in the doll's own units.
    float headHeight = 1780;

    void Update() override;

  private:
    float _time = 0;
};
