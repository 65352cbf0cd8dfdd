/*
 * Supplies the small float value types for 2D placement and drawing: vectors, colours, rectangles
 * and affine transforms, with linear interpolation between values. Transforms are built from
 * translation, rotation and scale, chained by multiplication, and then applied to points or to
 * directions. Equality compares floats exactly, so values reached by different arithmetic may
 * differ.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies axis by axis, as for a scale; it is not a dot product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// Unity-style 3-vector, kept for scales and positions that carry a z the game ignores.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
};

struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    // Channels are not clamped to 0..1.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBBAA.
    static constexpr Color Hex(uint32_t rgba) {
        // For example, 0xFF800040 gives red 1, green 128/255 (about 0.5), blue 0 and alpha 64/255
        // (about 0.25).
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f,
                ((rgba >> 8) & 0xff) / 255.0f, (rgba & 0xff) / 255.0f};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Axis-aligned rectangle: x, y of its minimum corner, then its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the shared edge of two touching rectangles
        // is in both.
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width),
                    y1 = std::min(y + height, o.y + o.height);
        // Spans 0..10 and 5..20 give start 5 and size 5. For spans that are apart, 0..10 and
        // 20..30, the size would be -10 and becomes 0, with the start at 20.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
    // The pair (a, b) is where the x axis goes and (c, d) where the y axis goes. The defaults are
    // the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise degrees in a y-up space.
    static Affine Rotate(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Equals Translate * Rotate * Scale in one step: a point is scaled first, then turned, then
    // moved. An angle of zero skips the trigonometry.
    static Affine TRS(Vec2 t, float degrees, Vec2 s) {
        if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right operand acts first. Translate by 10 times Scale by 2 takes x = 1 to 12; the other
    // order takes it to 22.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and sizes rather than positions.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine Inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens an axis, such as a scale of 0, has no inverse; the identity is
        // returned instead.
        if (det == 0) return {};
        // For scale 2 and tx 10 the determinant is 4, which gives a = 0.5 and tx = -5, so 12 goes
        // back to 1.
        const float inv = 1.0f / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // A quarter turn answers false although its edges stay parallel to the axes; mirrored scales
    // answer true.
    bool IsAxisAligned() const { return b == 0 && c == 0; }
};

// The factor is not clamped: from 10 to 20, 1.5 gives 25. Use Clamp01 on it first where overshoot
// is unwanted.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
// Alpha is blended like the other channels and does not weight them.
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
