#pragma once
#include "engine/core/ObjectPool.h"

namespace engine {
class GameObject;
}  // namespace engine

class CosplaySceneController;

// The cosplay screen's objects: the backdrop, the title, the home button, the balance and the
// scrolling grid of targets, and the template of one target entry.
struct CosplaySceneLayout {
    // The screen under parent, hidden; its first child is its view.
    static CosplaySceneController* Build(engine::GameObject* parent);
    // One entry (an ItemCosplay on a card that is its button).
    static engine::ObjectTemplate EntryTemplate();
};
