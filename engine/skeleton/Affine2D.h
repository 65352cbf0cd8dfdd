#pragma once
#include <cmath>

namespace engine {

// A 2×3 affine transform in skeleton space (x right, y down):
//   x' = a·x + b·y + tx
//   y' = c·x + d·y + ty
// With y pointing down, a positive angle in the usual rotation matrix turns clockwise on
// screen, which is the convention of the skeleton files.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // translate(x, y) · rotate(degrees) · scale(scaleX, scaleY)
    static Affine2D FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
        const double radians =
            static_cast<double>(rotationDegrees) * (3.14159265358979323846 / 180.0);
        const float cosR = static_cast<float>(std::cos(radians));
        const float sinR = static_cast<float>(std::sin(radians));
        return {cosR * scaleX, -sinR * scaleY, sinR * scaleX, cosR * scaleY, x, y};
    }

    // this · other: other is applied first.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }

    float MapX(float x, float y) const { return a * x + b * y + tx; }
    float MapY(float x, float y) const { return c * x + d * y + ty; }
};

}  // namespace engine
