#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows a sprite in the object's rectangle, tinted by its colour; without a sprite it is a plain
// rectangle of the colour.
// - Simple: the sprite stretched over the rectangle (or fitted inside it with preserveAspect).
// - Sliced: a nine-slice; the sprite's borders keep their size (one pixel per canvas unit) and
//   shrink only when the rectangle is smaller than both borders together.
// - Filled: the part given by fillAmount (0..1), growing from fillOrigin: horizontally, vertically
//   or as a full turn around the centre.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Values of fillOrigin per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Start360Bottom = 0, Start360Right = 1, Start360Top = 2, Start360Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    BlendMode blend = BlendMode::Blend;
    // The maker's word that the sliced sprite has no see-through pixel from this many of its
    // pixels in from its left and right edges (x) and its top and bottom ones (y), no more than
    // its borders; negative: nothing known. What lies wholly under that part is not drawn (the
    // screen below a popup's panel).
    Vec2 solidInset{-1, -1};

    // Sizes the rectangle to the sprite's pixel size (one pixel per canvas unit).
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    // A plain colour or an opaque picture, simply stretched over a rectangle that, upright,
    // covers the target, at full alpha.
    bool HidesTarget(const DrawContext& context, const Rect& target) const override;
    // The whole rectangle for those; for a sliced sprite with a solid inset, the part inside it.
    bool OpaqueArea(const DrawContext& context, Rect& area) const override;

  private:
    void DrawSliced(DrawContext& context, const Rect& rect, const Affine& toTarget, const Color& c);
    // The borders of the sliced sprite as drawn in `rect`: left, top, right, bottom.
    void SlicedBorders(const Rect& rect, float (&out)[4]) const;
    void DrawFilled(DrawContext& context, const Rect& rect, const Affine& toTarget, const Color& c);
    void DrawRadial(DrawContext& context, const Rect& rect, const Affine& toTarget, const Color& c);
};

}  // namespace engine
