#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Fixed layout sizes for its object, overriding what its other components would say. A negative
// value leaves that one to them. With ignoreLayout the object is left out of its parent's group.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    float MinWidth() const override { return minWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredWidth() const override { return preferredWidth; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float FlexibleHeight() const override { return flexibleHeight; }
};

}  // namespace engine
