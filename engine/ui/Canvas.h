#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a UI tree. The canvas scaler rule maps reference units (1080 x 1920, portrait)
// onto its area of the output: match width (0) or height (1), blended by matchWidthOrHeight.
// The area is the whole output, or the game area the UI renderer keeps inside it. The root
// object's rectangle is the canvas size in canvas units, centred on the world origin; canvas
// units are world units of the UI (y up). Canvases draw in ascending sortingOrder.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 = width, 1 = height
    // Picks matchWidthOrHeight by MatchForOutput at every fit, so a window that changes shape
    // gets the rule a start at its new shape would.
    bool matchByShape = false;
    // Covers the whole output rather than the game area (a backdrop beside the game).
    bool fillsOutput = false;
    int sortingOrder = 0;

    // Recomputes the scale factor and the root rectangle for an output of that many pixels.
    void Fit(int outputWidth, int outputHeight);
    // The same for an area of the output (pixels, y down from its top-left).
    void Fit(const Rect& area);
    // The usual portrait rule: match height on outputs wider than 9:16, width otherwise.
    static float MatchForOutput(int outputWidth, int outputHeight) {
        if (outputHeight <= 0) return 0;
        const float ratio = static_cast<float>(outputWidth) / static_cast<float>(outputHeight);
        return ratio > 0.5625f ? 1.0f : 0.0f;
    }
    // A root canvas fits itself to the UI renderer's output at once, so that layouts built
    // right after creating it see the real canvas size.
    void Awake() override;
    float ScaleFactor() const { return _scaleFactor; }
    // Size in pixels of the area the canvas covers.
    Vec2 OutputSize() const { return _output; }
    // That area on the output, in output pixels.
    Rect OutputArea() const { return {_origin.x, _origin.y, _output.x, _output.y}; }

    // Output pixels (y down from the top-left) to canvas units and back.
    Vec2 ScreenToCanvas(Vec2 pixel) const {
        return {(pixel.x - _origin.x - _output.x * 0.5f) / _scaleFactor,
                (_origin.y + _output.y * 0.5f - pixel.y) / _scaleFactor};
    }
    Vec2 CanvasToScreen(Vec2 point) const {
        return {point.x * _scaleFactor + _origin.x + _output.x * 0.5f,
                _origin.y + _output.y * 0.5f - point.y * _scaleFactor};
    }
    // The canvas-to-pixel transform as an affine map.
    Affine CanvasToScreenMatrix() const {
        return {_scaleFactor,
                0,
                0,
                -_scaleFactor,
                _origin.x + _output.x * 0.5f,
                _origin.y + _output.y * 0.5f};
    }

  private:
    float _scaleFactor = 1;
    Vec2 _output{1080, 1920};
    Vec2 _origin{0, 0};
};

}  // namespace engine
