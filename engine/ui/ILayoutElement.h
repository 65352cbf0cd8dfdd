#pragma once

namespace engine {

// Something that knows how big it would like to be: layout groups (from their children),
// texts (from their words), LayoutElement (from fixed numbers). Sizes are canvas units; a
// flexible size is the share of extra room it takes (0 for none). A component whose preferred
// size is left at a negative value has no say on that axis.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleWidth() const { return 0; }
    virtual float FlexibleHeight() const { return 0; }
};

}  // namespace engine
