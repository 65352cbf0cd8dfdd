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
    // The object's own space to target pixels.
    Affine ToTarget(const RectTransform& rt) const;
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
    // Whether a world point hits this graphic; the object's rectangle by default.
    virtual bool Raycast(Vec2 worldPoint) const;
};

}  // namespace engine
