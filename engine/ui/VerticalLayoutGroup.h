#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children one below the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
