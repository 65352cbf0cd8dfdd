/*
 * Lays out a text, keeps it as one picture for the fill and one for the outline, and draws those
 * each frame. Draw derives the target scale, folds what affects the glyphs into a Key, and calls
 * Rebuild when KeepsPicture refuses the cached picture. DrawFingerprint walks the same path
 * without rebuilding, so both must decide alike. The measuring methods reuse the cached layout
 * while it is current and otherwise lay the text out afresh. Layouts are in pixels, so results are
 * divided by the scale they were built at to get local units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FingerprintRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturedRect.h"

namespace engine {
namespace {

// Clamping before rounding keeps the result within int, and a NaN or infinite size becomes 0.
int ToPixels(float units, float pixelsPerUnit) {
    const float v = units * pixelsPerUnit;
    return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, 0.0f, 16384.0f))) : 0;
}

// Draws a picture whose top-left corner sits at `topLeft` (local units, y up).
void DrawPicture(Renderer& renderer, const Texture& picture, Vec2 topLeft, float pixelsPerUnit,
                 const Affine& toTarget, const Color& color) {
    const float w = static_cast<float>(picture.Width());
    const float h = static_cast<float>(picture.Height());
    const Rect src{0, 0, w, h};
    // Uniform scale without rotation or mirroring: one pixel of the picture is one pixel of the
    // target, placed on whole pixels so the glyphs stay sharp.
    if (KeepsAxes(toTarget) && toTarget.a > 0 && toTarget.d < 0 &&
        std::fabs(toTarget.a - pixelsPerUnit) < 1e-3f * pixelsPerUnit &&
        std::fabs(-toTarget.d - pixelsPerUnit) < 1e-3f * pixelsPerUnit) {
        const Vec2 p = toTarget.Apply(topLeft);
        renderer.DrawTexture(picture, src, {std::round(p.x), std::round(p.y), w, h}, color);
        return;
    }
    // A rotated, mirrored or stretched picture is given its size in local units instead, and the
    // transform maps it to the target. The y is lowered by the height because the rectangle starts
    // at its bottom edge.
    const TexturedRect piece{
        src, {topLeft.x, topLeft.y - h / pixelsPerUnit, w / pixelsPerUnit, h / pixelsPerUnit}};
    DrawTexturedRect(renderer, &picture, piece, toTarget, color);
}

}  // namespace

// Gathers what the layout and the glyph pictures depend on; a new property that changes either
// must be added here, or stale pictures stay. Colours, shadow and vertical alignment are left out
// since they are applied while drawing. It reads _textScale, so that must be set beforehand.
Text::Key Text::MakeKey(float pixelsPerUnit, Renderer* renderer) const {
    const Rect rect = Transform().LocalRect();
    Key key;
    key.text = _text;
    key.pixelSize = std::max(1, ToPixels(static_cast<float>(fontSize) * _textScale, pixelsPerUnit));
    key.minPixelSize =
        std::clamp(ToPixels(static_cast<float>(bestFitMinSize), pixelsPerUnit), 1, key.pixelSize);
    key.bold = bold;
    key.wrap = wrap;
    key.bestFit = bestFit;
    if (_textScale != 1 && !bestFit) {
        // A larger text size grows a label only as far as its box holds it, never below the
        // size it was laid out at, so nothing grows out of its place over its neighbours.
        key.bestFit = true;
        // With font size 40, text scale 1.5 and 2 pixels per unit, the search runs from 120 pixels
        // down to 80. For a text scale below 1 the minimum is clamped to pixelSize, so no further
        // shrinking happens.
        key.minPixelSize =
            std::clamp(ToPixels(static_cast<float>(fontSize), pixelsPerUnit), 1, key.pixelSize);
    }
    key.boxWidth = ToPixels(rect.width, pixelsPerUnit);
    key.boxHeight = ToPixels(rect.height, pixelsPerUnit);
    key.lineSpacing = lineSpacing;
    key.outline = outline ? std::max(1, ToPixels(outlineWidth, pixelsPerUnit)) : 0;
    key.align = horizontalAlign;
    key.renderer = renderer;
    return key;
}

// Builds at the full size first and searches smaller sizes only when best fit is on and that size
// overflows. If even the minimum size does not fit, the layout at the minimum is returned.
TextLayout Text::LayoutFor(const Key& key) const {
    TextLayoutOptions options;
    options.pixelSize = key.pixelSize;
    options.bold = key.bold;
    options.wrap = key.wrap;
    options.maxWidth = key.wrap ? std::max(1, key.boxWidth) : 0;
    options.lineSpacing = key.lineSpacing;
    TextLayout layout = TextLayout::Build(key.text, options);
    if (!key.bestFit || !layout.Valid()) return layout;
    auto fits = [&](const TextLayout& l) {
        return l.Height() <= key.boxHeight && l.Width() <= key.boxWidth;
    };
    if (fits(layout)) return layout;
    // The largest size that fits, by bisection (layouts grow with the size).
    int lo = key.minPixelSize, hi = key.pixelSize - 1;
    options.pixelSize = lo;
    TextLayout best = TextLayout::Build(key.text, options);
    while (lo < hi) {
        // Rounding up guarantees progress: with lo 10 and hi 11, rounding down would try 10 again
        // and again without ending.
        const int mid = (lo + hi + 1) / 2;
        options.pixelSize = mid;
        TextLayout candidate = TextLayout::Build(key.text, options);
        if (fits(candidate)) {
            lo = mid;
            best = std::move(candidate);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void Text::Rebuild(const Key& key) {
    // The key is recorded before the early return, so a text that yields no picture is not laid
    // out again at each drawing.
    _key = key;
    _built = true;
    _fill.reset();
    _outline.reset();
    _layout = LayoutFor(key);
    _outlinePixels = key.outline;
    if (!key.renderer || !_layout.Valid() || _layout.Width() <= 0) return;
    Renderer* renderer = key.renderer;
    const Bitmap fill = _layout.Rasterize(key.align);
    if (!fill.Empty()) _fill = renderer->CreateTexture(fill, "Text");
    if (key.outline > 0) {
        const Bitmap ring = _layout.Rasterize(key.align, key.outline);
        if (!ring.Empty()) _outline = renderer->CreateTexture(ring, "TextOutline");
    }
    ++_rasterizeCount;
}

// Local y points up, so the top edge is the larger y. For Middle, a rectangle from -50 to 50 and a
// text 40 high give -50 + 70 = 20, and the text spans 20 to -20.
Vec2 Text::BoxTopLeft(const Rect& rect, float width, float height) const {
    Vec2 p;
    switch (horizontalAlign) {
        case HorizontalAlign::Left:
            p.x = rect.x;
            break;
        case HorizontalAlign::Center:
            p.x = rect.x + (rect.width - width) * 0.5f;
            break;
        case HorizontalAlign::Right:
            p.x = rect.x + rect.width - width;
            break;
    }
    switch (verticalAlign) {
        case VerticalAlign::Top:
            p.y = rect.y + rect.height;
            break;
        case VerticalAlign::Middle:
            p.y = rect.y + (rect.height + height) * 0.5f;
            break;
        case VerticalAlign::Bottom:
            p.y = rect.y + height;
            break;
    }
    return p;
}

namespace {
double Now() {
    const Engine* engine = Engine::Current();
    return engine ? engine->Time().unscaledTime : 0.0;
}
}  // namespace

bool Text::ScaleFor(const DrawContext& context, Affine& toTarget, float& pixelsPerUnit) const {
    if (_text.empty()) return false;
    toTarget = context.ToTarget(Transform());
    // The square root of the determinant's size is the mean scale of both axes and ignores
    // rotation and mirroring; scales of 2 and 8 give 4. The limit below also keeps later divisions
    // by this scale away from zero.
    pixelsPerUnit = std::sqrt(std::fabs(toTarget.a * toTarget.d - toTarget.b * toTarget.c));
    return pixelsPerUnit > 1e-4f;
}

bool Text::ScaleSettling(double now) const {
    // Frames shown at reduced rates hold a scale for several frames while it still moves (a
    // button's slow swell): there it must have held for a while.
    const Engine* engine = Engine::Current();
    return engine && engine->Demand().ReducedRates() && now - _scaleChangedAt < kScaleSettleSeconds;
}

bool Text::KeepsPicture(const Key& key, float pixelsPerUnit, float& s, double now) const {
    s = pixelsPerUnit;  // pixels of the picture per local unit
    // Slightly different scales can round to the same pixel sizes; the picture is then reused at
    // the current scale.
    if (_built && key == _key) return true;
    // While the scale moves from frame to frame (a popup growing in), the picture made at
    // the last scale is stretched; it is made again, sharp, once the scale holds still.
    const bool scaleMoving =
        _built && _fill && (pixelsPerUnit != _lastPixelsPerUnit || ScaleSettling(now));
    // Rebuilding the key at the cached scale cancels the effect of the scale, so any difference
    // left comes from the text, its style, its box or the renderer, and the picture must be made
    // anew.
    const bool onlyScaleChanged = _built && MakeKey(_pixelsPerUnit, key.renderer) == _key;
    const float ratio = pixelsPerUnit / _pixelsPerUnit;
    if (scaleMoving && onlyScaleChanged && ratio > 0.5f && ratio < 2.0f) {
        // Sizes are divided by the scale the picture was made at, and the transform does the
        // stretching. A 200 pixel picture made at 1 stays 200 units wide and covers 300 pixels at
        // scale 1.5.
        s = _pixelsPerUnit;
        return true;
    }
    return false;
}

void Text::Draw(DrawContext& context) {
    Affine toTarget;
    float pixelsPerUnit = 0;
    if (!ScaleFor(context, toTarget, pixelsPerUnit)) return;
    _textScale = context.textScale;
    const Key key = MakeKey(pixelsPerUnit, &context.renderer.TextureOwner());
    const double now = Now();
    // ScaleSettling reads this time and KeepsPicture compares with the previous scale, so the time
    // is set before the decision and _lastPixelsPerUnit only after it.
    if (pixelsPerUnit != _lastPixelsPerUnit) _scaleChangedAt = now;
    float s = pixelsPerUnit;
    if (!KeepsPicture(key, pixelsPerUnit, s, now)) {
        Rebuild(key);
        _pixelsPerUnit = pixelsPerUnit;
    }
    _lastPixelsPerUnit = pixelsPerUnit;
    if (const Engine* engine = Engine::Current(); engine && _fill && color.a * context.alpha > 0) {
        _lastDrawnFrame = engine->Time().frameCount;
    }
    DrawPictures(context.renderer, toTarget, s, context.alpha);
}

void Text::DrawFingerprint(DrawContext& context, FingerprintRenderer& fingerprint) {
    // What Draw would show, without making pictures or moving its scale along: a picture to
    // be made anew changes the frame for sure.
    Affine toTarget;
    float pixelsPerUnit = 0;
    if (!ScaleFor(context, toTarget, pixelsPerUnit)) return;
    const float textScale = _textScale;
    // MakeKey reads the member, so it is swapped in for the call and put back; the measuring
    // methods must keep matching the last drawing.
    _textScale = context.textScale;
    const Key key = MakeKey(pixelsPerUnit, &context.renderer.TextureOwner());
    _textScale = textScale;
    float s = pixelsPerUnit;
    const double now = Now();
    if (pixelsPerUnit != _lastPixelsPerUnit || !KeepsPicture(key, pixelsPerUnit, s, now)) {
        // The growing counter makes this value differ from the previous one, and the object's
        // address tells apart texts whose counters are equal.
        fingerprint.Mix(++_fingerprintChanges);
        fingerprint.Mix(reinterpret_cast<uintptr_t>(this));
        return;
    }
    if (_built && !(key == _key) && ScaleSettling(now)) {
        // Made sharp once the scale has held long enough.
        if (Engine* engine = Engine::Current()) {
            // Nothing else may change by then, yet the stretched picture is due to be replaced, so
            // the moment is announced ahead.
            engine->Demand().ChangeAt(_scaleChangedAt + kScaleSettleSeconds);
        }
    }
    DrawPictures(context.renderer, toTarget, s, context.alpha);
}

void Text::DrawPictures(Renderer& renderer, const Affine& toTarget, float s, float groupAlpha) {
    if (!_fill) return;
    const float alpha = color.a * groupAlpha;
    if (alpha <= 0) return;
    const Vec2 topLeft =
        BoxTopLeft(Transform().LocalRect(), static_cast<float>(_layout.Width()) / s,
                   static_cast<float>(_layout.Height()) / s);
    // The outline picture starts further left and up by the outline's width: 6 pixels at scale 2
    // move it 3 units each way.
    const float pad = static_cast<float>(_outlinePixels) / s;
    const Vec2 outlineTopLeft{topLeft.x - pad, topLeft.y + pad};
    // Painted back to front: shadow, outline, then fill. The text's own alpha and the group's also
    // fade the shadow and outline, so a shadow of 0.5 under a text of 0.8 in a group of 0.5 is
    // drawn at 0.2.
    if (shadow) {
        const Color c = shadowColor.WithAlpha(shadowColor.a * alpha);
        if (_outline) {
            DrawPicture(renderer, *_outline, outlineTopLeft + shadowOffset, s, toTarget, c);
        }
        DrawPicture(renderer, *_fill, topLeft + shadowOffset, s, toTarget, c);
    }
    if (_outline) {
        DrawPicture(renderer, *_outline, outlineTopLeft, s, toTarget,
                    outlineColor.WithAlpha(outlineColor.a * alpha));
    }
    DrawPicture(renderer, *_fill, topLeft, s, toTarget, color.WithAlpha(alpha));
}

float Text::PreferredWidth() const {
    Key key = MakeKey(1, nullptr);
    key.wrap = false;
    // Also cancels the best fit that MakeKey turns on for a changed text scale, so the full wanted
    // size is measured and not one shrunk to the present box.
    key.bestFit = false;
    return static_cast<float>(LayoutFor(key).Width());
}

float Text::PreferredHeight() const {
    Key key = MakeKey(1, nullptr);
    key.bestFit = false;
    return static_cast<float>(LayoutFor(key).Height());
}

bool Text::CacheIsCurrent() const {
    // Compared at the cached scale and renderer, so only a change of text, style, text scale or
    // rectangle makes the cache stale.
    return _built && MakeKey(_pixelsPerUnit, _key.renderer) == _key;
}

// Hands back the scale along with the layout, and callers must divide pixel sizes by it. The
// renderer can be null here because LayoutFor does not use it.
TextLayout Text::CurrentLayout(float& pixelsPerUnit) const {
    if (CacheIsCurrent()) {
        pixelsPerUnit = _pixelsPerUnit;
        return _layout;
    }
    // Laid out at the scale of the last drawing, so that a caret matches what is on screen.
    pixelsPerUnit = _built ? _pixelsPerUnit : 1.0f;
    return LayoutFor(MakeKey(pixelsPerUnit, nullptr));
}

int Text::LineCount() const {
    float s = 1;
    return static_cast<int>(CurrentLayout(s).Lines().size());
}

Vec2 Text::DrawnSize() const {
    float s = 1;
    const TextLayout layout = CurrentLayout(s);
    return {static_cast<float>(layout.Width()) / s, static_cast<float>(layout.Height()) / s};
}

float Text::UsedFontSize() const {
    float s = 1;
    const TextLayout layout = CurrentLayout(s);
    return static_cast<float>(layout.PixelSize()) / s;
}

Vec2 Text::EndOfTextPosition() const {
    float s = 1;
    const TextLayout layout = CurrentLayout(s);
    const Rect rect = Transform().LocalRect();
    const Vec2 topLeft = BoxTopLeft(rect, static_cast<float>(layout.Width()) / s,
                                    static_cast<float>(layout.Height()) / s);
    if (layout.Lines().empty()) {
        return {topLeft.x, topLeft.y - static_cast<float>(layout.FontHeight()) / (2 * s)};
    }
    const size_t last = layout.Lines().size() - 1;
    const float x =
        static_cast<float>(layout.LineX(last, horizontalAlign) + layout.LineWidths()[last]);
    // Measured downwards in pixels to the middle of the last line. With a step of 50 and a font
    // height of 40, the third line gives 120, which is 60 units below the top at scale 2.
    const float y = static_cast<float>(static_cast<int>(last) * layout.LineStep()) +
                    static_cast<float>(layout.FontHeight()) * 0.5f;
    return {topLeft.x + x / s, topLeft.y - y / s};
}

float Text::LineHeight() const {
    float s = 1;
    const TextLayout layout = CurrentLayout(s);
    // Uses the font's height and not LineStep, the distance from one line to the next.
    return static_cast<float>(layout.FontHeight()) / s;
}

}  // namespace engine
