#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and gates a whole subtree: its alpha multiplies every graphic below; when it does not
// block raycasts (or is not interactable) nothing below receives pointer events.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
