/*
 * Turns the object's local rectangle into textured rectangles or, for a partial turn, a fan of
 * triangles, and reports which target pixels that drawing is sure to cover. Draw settles the tint,
 * the rectangle and the transform once, then hands them to the sliced or filled path or ends with
 * one stretched rectangle. HidesTarget and OpaqueArea must stay in step with Draw: a yes from them
 * lets things drawn earlier be left out, so a new way of drawing see-through pixels has to be
 * refused there too. The border sizes come from one method for both drawing and reporting. Local y
 * runs up while sprite rows run down, which is why vertical cuts are mirrored throughout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TexturedRect.h"

namespace engine {
namespace {

// Shrinks one side to match the sprite's proportions and shares the freed room by the pivot. A
// square sprite in a 200 x 100 rectangle gets width 100, and pivot.x 0.5 moves it right by 50.
// Empty sizes come back unchanged, which also keeps the ratios from dividing by zero.
Rect PreserveAspect(const Rect& rect, const Vec2& spriteSize, const Vec2& pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    Rect r = rect;
    if (rect.width / rect.height > spriteRatio) {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    } else {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    }
    return r;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Transform().SetSize(sprite->NativeSize());
}

void Image::Draw(DrawContext& context) {
    const Color c = color.WithAlpha(color.a * context.alpha);
    if (c.a <= 0) return;
    Rect rect = Transform().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const Affine toTarget = context.ToTarget(Transform());
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (sprite && !texture) return;  // a sprite whose picture failed to load shows nothing
    // Done before the type is looked at, so a filled image measures its fill on the fitted
    // rectangle. Sliced images stretch through their middle instead and ignore the flag.
    if (texture && preserveAspect && type != Type::Sliced) {
        rect = PreserveAspect(rect, sprite->NativeSize(), Transform().pivot);
    }
    switch (type) {
        case Type::Sliced:
            // DrawSliced reads the sprite without checking it, so this test must stay. A sliced
            // image with no sprite or no borders is drawn as a simple one.
            if (sprite && sprite->HasBorder()) {
                DrawSliced(context, rect, toTarget, c);
                return;
            }
            break;
        case Type::Filled:
            DrawFilled(context, rect, toTarget, c);
            return;
        case Type::Simple:
            break;
    }
    const Rect src = sprite ? sprite->rect : Rect{};
    DrawTexturedRect(context.renderer, texture, {src, rect}, toTarget, c, blend);
}

bool Image::HidesTarget(const DrawContext& context, const Rect& target) const {
    if (type != Type::Simple || blend == BlendMode::Add || color.a * context.alpha < 1)
        return false;
    // A sprite without its texture draws nothing, and a fitted one may leave bands at the sides,
    // so neither can promise cover.
    if (sprite && (!sprite->texture || !sprite->texture->Opaque() || preserveAspect)) return false;
    const Rect rect = Transform().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return false;
    const Affine toTarget = context.ToTarget(Transform());
    // Two opposite corners describe the drawn shape only while it is upright. Mirroring is fine,
    // since the minimum and maximum below put the corners in order.
    if (toTarget.b != 0 || toTarget.c != 0) return false;
    const Vec2 p0 = toTarget.Apply({rect.x, rect.y});
    const Vec2 p1 = toTarget.Apply({rect.x + rect.width, rect.y + rect.height});
    return std::min(p0.x, p1.x) <= target.x && std::min(p0.y, p1.y) <= target.y &&
           std::max(p0.x, p1.x) >= target.x + target.width &&
           std::max(p0.y, p1.y) >= target.y + target.height;
}

bool Image::OpaqueArea(const DrawContext& context, Rect& area) const {
    if (blend == BlendMode::Add || color.a * context.alpha < 1) return false;
    Rect rect = Transform().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return false;
    if (type == Type::Simple) {
        if (sprite && (!sprite->texture || !sprite->texture->Opaque() || preserveAspect))
            return false;
    } else if (type == Type::Sliced && solidInset.x >= 0 && solidInset.y >= 0 && fillCenter &&
               sprite && sprite->texture) {
        const float* b = sprite->border;  // left, top, right, bottom
        // The solid part has to begin within the borders on both sides, because the scaling below
        // only describes how the border bands shrink.
        if (solidInset.x > std::min(b[0], b[2]) || solidInset.y > std::min(b[1], b[3])) {
            return false;
        }
        // The borders as drawn, shrunk when the rectangle is too small for them.
        float borders[4];
        SlicedBorders(rect, borders);
        float inset[4];
        for (int i = 0; i < 4; ++i) {
            const float solid = i % 2 == 0 ? solidInset.x : solidInset.y;
            // The inset shrinks with its border: a border of 20 drawn at 10 turns a solid inset of
            // 8 into 4. A side without a border has no inset and must not be divided by.
            inset[i] = b[i] > 0 ? solid * borders[i] / b[i] : 0;
        }
        // The bottom inset (index 3) raises the origin because local y runs up; the top one only
        // takes from the height.
        rect = {rect.x + inset[0], rect.y + inset[3], rect.width - inset[0] - inset[2],
                rect.height - inset[1] - inset[3]};
        if (rect.width <= 0 || rect.height <= 0) return false;
    } else {
        return false;
    }
    const Affine toTarget = context.ToTarget(Transform());
    if (toTarget.b != 0 || toTarget.c != 0) return false;
    const Vec2 p0 = toTarget.Apply({rect.x, rect.y});
    const Vec2 p1 = toTarget.Apply({rect.x + rect.width, rect.y + rect.height});
    // A pixel in from each edge: the edges are snapped to whole pixels when drawn.
    area = {std::min(p0.x, p1.x) + 1, std::min(p0.y, p1.y) + 1, std::fabs(p1.x - p0.x) - 2,
            std::fabs(p1.y - p0.y) - 2};
    // A rectangle no more than 2 pixels wide or high has nothing left after the trim.
    return area.width > 0 && area.height > 0;
}

// Each axis shrinks by its own factor, keeping the proportion between its two borders. With left
// 30, right 10 and a width of 20 the factor is 0.5, giving 15 and 5, which meet and leave no
// middle. The sprite must be set.
void Image::SlicedBorders(const Rect& rect, float (&out)[4]) const {
    const float* b = sprite->border;  // left, top, right, bottom in sprite pixels
    // Borders keep their size unless the rectangle is too small for both.
    float left = b[0], right = b[2], top = b[1], bottom = b[3];
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.height && top + bottom > 0) {
        const float k = rect.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    out[0] = left;
    out[1] = top;
    out[2] = right;
    out[3] = bottom;
}

void Image::DrawSliced(DrawContext& context, const Rect& rect, const Affine& toTarget,
                       const Color& c) {
    const Rect& s = sprite->rect;
    const float* b = sprite->border;  // left, top, right, bottom in sprite pixels
    float borders[4];
    SlicedBorders(rect, borders);
    const float left = borders[0], top = borders[1], right = borders[2], bottom = borders[3];
    const float lx[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    // The source cuts use the full borders, not the shrunk ones, so a corner drawn smaller still
    // shows its whole picture.
    const float sx[4] = {s.x, s.x + b[0], s.x + s.width - b[2], s.x + s.width};
    // Rows from the top: local y runs up, sprite rows run down.
    const float ly[4] = {rect.y + rect.height, rect.y + rect.height - top, rect.y + bottom, rect.y};
    const float sy[4] = {s.y, s.y + b[1], s.y + s.height - b[3], s.y + s.height};
    TexturedRect pieces[9];
    size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // The y cuts go downwards, so a row's lower edge is the next entry and its height is
            // this entry less the next.
            const Rect local{lx[col], ly[row + 1], lx[col + 1] - lx[col], ly[row] - ly[row + 1]};
            const Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // Drops pieces with nothing to show, such as a side with no border or a middle
            // squeezed out by shrunk borders.
            if (local.width <= 0 || local.height <= 0 || src.width <= 0 || src.height <= 0)
                continue;
            pieces[count++] = {src, local};
        }
    }
    DrawTexturedRects(context.renderer, sprite->texture.get(), pieces, count, toTarget, c, blend);
}

void Image::DrawFilled(DrawContext& context, const Rect& rect, const Affine& toTarget,
                       const Color& c) {
    // A fill amount that is not a finite number counts as empty, so it cannot reach the geometry.
    const float amount = std::isfinite(fillAmount) ? Clamp01(fillAmount) : 0.0f;
    if (amount <= 0) return;
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Rect s = sprite ? sprite->rect : Rect{};
    if (fillMethod == FillMethod::Radial360) {
        // A full turn needs no fan: it is the plain rectangle.
        if (amount < 1) {
            DrawRadial(context, rect, toTarget, c);
            return;
        }
        DrawTexturedRect(context.renderer, texture, {s, rect}, toTarget, c, blend);
        return;
    }
    Rect local = rect;
    Rect src = s;
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and source are cut by the same fraction, so the picture is uncovered rather
        // than squeezed. At 0.25 from the right, a width of 200 leaves 50 units starting at 150,
        // showing the last quarter of the sprite.
        local.width = rect.width * amount;
        src.width = s.width * amount;
        if (fillOrigin == Right) {
            local.x = rect.x + rect.width - local.width;
            src.x = s.x + s.width - src.width;
        }
    } else {
        local.height = rect.height * amount;
        src.height = s.height * amount;
        if (fillOrigin == Top) {
            local.y = rect.y + rect.height - local.height;
        } else {
            src.y = s.y + s.height - src.height;  // the bottom of the sprite is its last rows
        }
    }
    DrawTexturedRect(context.renderer, texture, {src, local}, toTarget, c, blend);
}

void Image::DrawRadial(DrawContext& context, const Rect& rect, const Affine& toTarget,
                       const Color& c) {
    // Worked out on the unit square [-1, 1]^2 so that an eighth of the turn reaches a corner
    // whatever the rectangle's proportions, then stretched onto the rectangle.
    constexpr float kPi = 3.14159265358979f;
    const float amount = Clamp01(fillAmount);
    const int origin = std::clamp(fillOrigin, 0, 3);
    // Origins step by a quarter turn from the bottom: 0 gives -90 degrees, 1 gives 0 (right), 2
    // gives 90 (top), 3 gives 180 (left).
    const float startAngle = (-90.0f + 90.0f * static_cast<float>(origin)) * kPi / 180.0f;
    const float sweep = amount * 2 * kPi;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    // How far the sweep travels from its start to reach an angle, from 0 up to a full turn. fmod
    // keeps the sign, hence the added turn. Clockwise from the bottom, the lower left corner (-135
    // degrees) lies 45 degrees along.
    auto offsetOf = [&](float angle) {
        float d = (angle - startAngle) * direction;
        d = std::fmod(d, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        return d;
    };
    std::vector<float> offsets{0.0f, sweep};
    // Corners passed by the sweep become rim points of their own; without them a straight edge
    // would cut the corner off. The small margin leaves out corners that fall on the start or end,
    // which would add empty triangles.
    for (float corner : {kPi / 4, 3 * kPi / 4, -3 * kPi / 4, -kPi / 4}) {
        const float d = offsetOf(corner);
        if (d > 1e-6f && d < sweep - 1e-6f) offsets.push_back(d);
    }
    // The fan joins neighbouring points, so they must be in sweep order. A quarter from the
    // bottom, clockwise, gives 0, 45 and 90 degrees: two triangles.
    std::sort(offsets.begin(), offsets.end());
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Rect s = sprite ? sprite->rect : Rect{};
    const float invW = texture ? 1.0f / static_cast<float>(texture->Width()) : 0;
    const float invH = texture ? 1.0f / static_cast<float>(texture->Height()) : 0;
    auto vertexAt = [&](Vec2 unit) {
        // unit square -> local rectangle (y up) and sprite pixels (y down)
        const float fx = (unit.x + 1) * 0.5f, fy = (unit.y + 1) * 0.5f;
        const Vec2 local{rect.x + fx * rect.width, rect.y + fy * rect.height};
        const Vec2 uv{(s.x + fx * s.width) * invW, (s.y + (1 - fy) * s.height) * invH};
        return Vertex{toTarget.Apply(local), c, uv};
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.push_back(vertexAt({0, 0}));
    for (float d : offsets) {
        const float angle = startAngle + direction * d;
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        // Stretches the direction until it touches the square's edge: at 45 degrees (0.707, 0.707)
        // becomes (1, 1). The larger part of a unit direction is at least about 0.707, so this
        // cannot divide by zero.
        const float t = 1.0f / std::max(std::fabs(dir.x), std::fabs(dir.y));
        vertices.push_back(vertexAt({dir.x * t, dir.y * t}));
    }
    // Vertex 0 is the centre, shared by every triangle; the rest are the rim.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    if (indices.empty()) return;
    context.renderer.DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()),
                                  indices.data(), static_cast<int>(indices.size()), blend);
}

}  // namespace engine
