#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;
class Canvas;
class FingerprintRenderer;

// What a graphic needs to draw itself: the renderer, the canvas-to-pixel transform and the
// alpha of the canvas groups above it.
struct DrawContext {
    Renderer& renderer;
    Affine canvasToTarget;
    float alpha = 1;
    // The player's text size (1 = as laid out); texts grow by it as far as their boxes allow.
    float textScale = 1;
    // Upright areas of the target (target pixels) that graphics drawn later this frame paint
    // solid: a part of a graphic lying wholly inside one need not be drawn.
    const Rect* hiddenAreas = nullptr;
    size_t hiddenAreaCount = 0;
    // The object's own space to target pixels.
    Affine ToTarget(const RectTransform& rt) const;
    // Whether `area` (target pixels) lies wholly inside one of the hidden areas.
    bool Hidden(const Rect& area) const;
};

// Base of everything drawn in the UI tree (images, texts, skeletons, particles). Drawn in
// hierarchy order: parents before children, earlier siblings first.
class Graphic : public Component {
  public:
    Color color = Color::White();
    // Only raycast targets receive pointer events.
    bool raycastTarget = true;

    virtual void Draw(DrawContext& context) = 0;
    // Adds this frame's look to `fingerprint` (also context.renderer) so that a window can tell
    // whether the frame changed: by default the draw itself. A graphic may fold in less, as long
    // as every visible change still changes what it folds in.
    virtual void DrawFingerprint(DrawContext& context, FingerprintRenderer& fingerprint);
    // True when this frame's draw would paint every pixel of `target` (target pixels) with no
    // see-through pixel, so that nothing drawn before it can show.
    virtual bool HidesTarget(const DrawContext& context, const Rect& target) const;
    // An upright rectangle of the target (target pixels) that this frame's draw paints with no
    // see-through pixel; false when there is none known. A graphic drawn before it that lies
    // wholly inside it is not drawn (and its pictures are not needed that frame).
    virtual bool OpaqueArea(const DrawContext& context, Rect& area) const;
    // The upright rectangle of the target (target pixels) this frame's draw can touch; false when
    // it is not known, and then the graphic is always drawn. Given by graphics worth leaving out
    // when something opaque covers them (dolls: large pictures, many triangles).
    virtual bool AreaOnTarget(const DrawContext& context, Rect& area) const;
    // Whether a world point hits this graphic; the object's rectangle by default.
    virtual bool Raycast(Vec2 worldPoint) const;
};

}  // namespace engine
