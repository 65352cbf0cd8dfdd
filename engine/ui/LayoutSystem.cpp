/*
 * Applies the registered layout controllers in each Late phase, and can force a whole subtree on
 * demand. Register and Unregister keep a list whose entries pair a raw pointer with a weak one
 * that tells whether the controller still exists. OnFrame runs over a sorted copy of that list, so
 * a layout callback may register or unregister controllers meanwhile. RebuildNow ignores the list
 * and walks the object tree, so it also reaches controllers that were not registered.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutController.h"

namespace engine {
namespace {

// Counts ancestors: a root gives 0, its grandchild 2.
int DepthOf(const GameObject* object) {
    int depth = 0;
    for (const GameObject* o = object->Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

// Adds an object's controllers before those of its children, which gives the outermost-first
// order. An inactive or destroyed object cuts off its whole subtree.
void CollectControllers(GameObject& object, std::vector<LayoutController*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;
    }
    std::vector<LayoutController*> own;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) {
            continue;
        }
        if (auto* controller = dynamic_cast<LayoutController*>(c.get())) {
            own.push_back(controller);
        }
    }
    std::stable_sort(own.begin(), own.end(),
                     [](const LayoutController* a, const LayoutController* b) {
                         return a->Order() < b->Order();
                     });
    out.insert(out.end(), own.begin(), own.end());
    for (const auto& child : object.Children()) {
        CollectControllers(*child, out);
    }
}

}  // namespace

LayoutSystem* LayoutSystem::Current() {
    return SystemOf<LayoutSystem>();
}

void LayoutSystem::Register(LayoutController* controller) {
    // Dropping an earlier entry first keeps one entry per controller when it registers twice.
    Unregister(controller);
    _controllers.push_back({controller, controller->SharedFromThis(), 0});
}

void LayoutSystem::Unregister(LayoutController* controller) {
    std::erase_if(_controllers,
                  [controller](const Entry& e) { return e.controller == controller; });
}

void LayoutSystem::RebuildNow(GameObject& root) {
    std::vector<LayoutController*> controllers;
    CollectControllers(root, controllers);
    for (LayoutController* c : controllers) {
        c->Apply(true);
    }
}

void LayoutSystem::OnFrame(Engine&, FramePhase phase) {
    if (phase != FramePhase::Late) {
        return;
    }
    // Expired entries must go first, because the depth loop and the sort dereference the raw
    // pointer.
    std::erase_if(_controllers, [](const Entry& e) { return e.life.expired(); });
    _sorted = _controllers;
    for (Entry& e : _sorted) {
        const GameObject* object = e.controller->GetGameObject();
        e.depth = object ? DepthOf(object) : 0;
    }
    std::stable_sort(_sorted.begin(), _sorted.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) {
            return a.depth < b.depth;
        }
        return a.controller->Order() < b.controller->Order();
    });
    for (const Entry& e : _sorted) {
        // A layout callback of an earlier one may have disabled or destroyed this one.
        const auto alive = e.life.lock();
        if (!alive || !e.controller->IsActiveAndEnabled()) {
            continue;
        }
        e.controller->Apply(false);
    }
}

}  // namespace engine
