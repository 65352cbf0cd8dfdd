#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

// The small steps every layout and screen repeats: stretched holders, root canvases fitted to
// the screen, placing by anchor, and showing or hiding a referenced object that may be absent.
namespace LayoutHelpers {

// A child object filling its parent.
engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent);
// A root canvas of that sorting order, with the canvas-scaler rule of the game (match height
// wider than 9:16, width otherwise), fitted to the screen when there is one.
engine::Canvas* MakeRootCanvas(const std::string& name, int sortingOrder);
// Anchors the object at one point of its parent and places it there.
void Place(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 position);

// Shows or hides the object; nothing when it is absent or gone.
inline void SetActive(engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}
// Shows or hides the component's object.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) {
        c->Object().SetActive(active);
    }
}

}  // namespace LayoutHelpers
