#pragma once

namespace engine {

class GameObject;

// What an object asks of a layout, axis 0 horizontal and 1 vertical: a LayoutElement's
// non-negative values first, else the largest any other enabled ILayoutElement on the object
// gives, else 0. The preferred size is never below the minimum.
namespace layout {

float MinSize(const GameObject& object, int axis);
float PreferredSize(const GameObject& object, int axis);
float FlexibleSize(const GameObject& object, int axis);
// False for inactive objects and those whose LayoutElement says ignoreLayout.
bool TakesPart(const GameObject& object);

}  // namespace layout
}  // namespace engine
