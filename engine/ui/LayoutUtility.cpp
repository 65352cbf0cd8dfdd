/*
 * Works out how much room an object asks for along one axis by polling its components anew on
 * every call, with Value choosing among the components and Ask fetching one number from each.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::layout {
namespace {

enum class Kind { Min, Preferred, Flexible };

float Ask(const ILayoutElement& e, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min:
            return axis == 0 ? e.MinWidth() : e.MinHeight();
        case Kind::Preferred:
            return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
        case Kind::Flexible:
            return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    }
    return -1;
}

float Value(const GameObject& object, Kind kind, int axis) {
    float best = -1;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) {
            continue;
        }
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) {
            continue;
        }
        const float v = Ask(*element, kind, axis);
        if (dynamic_cast<const LayoutElement*>(c.get())) {
            // A negative number means no opinion. A LayoutElement answering 0 ends the search even
            // after another component gave 50, while one answering -1 leaves that 50 standing.
            if (v >= 0) {
                return v;  // fixed numbers win
            }
            continue;
        }
        best = std::max(best, v);
    }
    return std::max(best, 0.0f);
}

}  // namespace

float MinSize(const GameObject& object, int axis) {
    return Value(object, Kind::Min, axis);
}

float PreferredSize(const GameObject& object, int axis) {
    // The two kinds are resolved separately, so they may come from different components; a minimum
    // of 80 with a preferred 50 gives 80.
    return std::max(Value(object, Kind::Min, axis), Value(object, Kind::Preferred, axis));
}

float FlexibleSize(const GameObject& object, int axis) {
    return Value(object, Kind::Flexible, axis);
}

bool TakesPart(const GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed() || object.IsDestroyPending()) {
        return false;
    }
    const auto* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot opt its object out.
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace engine::layout
