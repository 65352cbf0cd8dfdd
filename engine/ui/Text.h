#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Texture;

// A UTF-8 text in the object's rectangle: font size in canvas units, regular or bold, aligned
// both ways, wrapped to the rectangle's width, optionally shrunk to fit, with an optional
// outline and drop shadow. Glyphs are rasterised at the size they appear on the target and kept
// until something that changes them changes, so an unchanged text costs one copy per frame.
// Texts do not catch taps by default (a label over a button must not swallow its clicks).
class Text : public Graphic, public ILayoutElement {
  public:
    Text() { raycastTarget = false; }

    int fontSize = 40;
    bool bold = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Shrinks the font (down to bestFitMinSize) until the text fits the rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 3;  // canvas units
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{3, -3};  // canvas units, y up

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // Size of the text laid out at scale 1: unwrapped width, and height wrapped to the
    // rectangle's width (for layouts and scroll contents).
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Lines of the last drawing (or of a layout at scale 1 when it was never drawn).
    int LineCount() const;
    // Font size actually used at the last drawing (smaller than fontSize when best fit shrank it).
    float UsedFontSize() const;
    // Size of the text as last drawn, in the object's own units (at most the rectangle's when
    // it fits).
    Vec2 DrawnSize() const;
    // Where a caret after the last character sits, in the object's own space (y up), and the
    // height of one line there.
    Vec2 EndOfTextPosition() const;
    float LineHeight() const;
    // The frame (Engine time's frameCount) the text was last drawn visibly in, and its font size
    // in target pixels there: what a reader sees, after best fit and every scale above it.
    uint64_t LastDrawnFrame() const { return _lastDrawnFrame; }
    float DrawnPixelSize() const { return UsedFontSize() * _lastPixelsPerUnit; }
    // Pictures made so far (each change of what is drawn makes one); for tests and benchmarks.
    int RasterizeCount() const { return _rasterizeCount; }

    // With frames at reduced rates, how long a scale must hold before the picture is made
    // again at it.
    static constexpr double kScaleSettleSeconds = 0.25;

    void Draw(DrawContext& context) override;
    // Folds in the pictures Draw would show; a picture Draw would make anew (a new text, a
    // new size, a scale that came to rest) changes the fingerprint every time.
    void DrawFingerprint(DrawContext& context, FingerprintRenderer& fingerprint) override;

  private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int minPixelSize = 0;
        bool bold = false;
        bool wrap = false;
        bool bestFit = false;
        int boxWidth = 0;
        int boxHeight = 0;
        float lineSpacing = 1;
        int outline = 0;
        HorizontalAlign align = HorizontalAlign::Left;
        Renderer* renderer = nullptr;
        bool operator==(const Key&) const = default;
    };
    TextLayout LayoutFor(const Key& key) const;
    bool CacheIsCurrent() const;
    TextLayout CurrentLayout(float& pixelsPerUnit) const;
    void Rebuild(const Key& key);
    Key MakeKey(float pixelsPerUnit, Renderer* renderer) const;
    // The object's transform to target pixels and its scale; false when nothing is drawn.
    bool ScaleFor(const DrawContext& context, Affine& toTarget, float& pixelsPerUnit) const;
    // True when the cached picture is drawn for `key` (stretched by `s` when the scale is on
    // the move), false when Draw makes it anew.
    bool KeepsPicture(const Key& key, float pixelsPerUnit, float& s, double now) const;
    bool ScaleSettling(double now) const;
    void DrawPictures(Renderer& renderer, const Affine& toTarget, float s, float groupAlpha);
    // Position of the layout's box (its top-left corner) in the object's own space.
    Vec2 BoxTopLeft(const Rect& rect, float width, float height) const;

    std::string _text;
    Key _key;
    bool _built = false;
    TextLayout _layout;
    float _pixelsPerUnit = 1;  // scale the cached picture was made at
    float _lastPixelsPerUnit = 0;
    std::shared_ptr<Texture> _fill;
    std::shared_ptr<Texture> _outline;
    int _outlinePixels = 0;
    int _rasterizeCount = 0;
    uint64_t _lastDrawnFrame = 0;
    uint64_t _fingerprintChanges = 0;
    // When the scale last changed from one drawing to the next (unscaled seconds).
    double _scaleChangedAt = -1e9;
    float _textScale = 1;  // the player's text size at the last drawing
};

}  // namespace engine
