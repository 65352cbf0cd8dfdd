#pragma once
#include "engine/core/Component.h"

// The dress-up screen's mix button: dresses the dressed doll from a random item set.
class ButtonMix : public engine::Component {
  public:
    void OnClickUseMix();
};
