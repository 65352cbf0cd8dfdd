#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class LayoutController;

// Runs every enabled layout group and content size fitter in the Late phase, after the frame's
// updates, routines and input, outermost first (a fitter before the group on the same object),
// so a parent's sizes reach its children's layouts in the same frame. Controllers enabled
// before the system was added run from their own Update instead.
class LayoutSystem : public EngineSystem {
  public:
    static LayoutSystem* Current();

    void Register(LayoutController* controller);
    void Unregister(LayoutController* controller);
    size_t Count() const { return _controllers.size(); }

    // Every controller in the subtree, outermost first, forced to write its result.
    static void RebuildNow(GameObject& root);

    void OnFrame(Engine& engine, FramePhase phase) override;

  private:
    struct Entry {
        LayoutController* controller;
        std::weak_ptr<Component> life;
        int depth;
    };
    std::vector<Entry> _controllers;
    std::vector<Entry> _sorted;
};

}  // namespace engine
