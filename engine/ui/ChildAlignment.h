#pragma once

namespace engine {

// Where a layout puts its children when they leave room over: rows upper, middle, lower;
// columns left, centre, right.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine
