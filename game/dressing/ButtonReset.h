#pragma once
#include "engine/core/Component.h"

// The dress-up screen's redo button: puts the dressed doll back in its default outfit.
class ButtonReset : public engine::Component {
  public:
    void OnClickUseReset();
};
