#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A template: a factory that builds a fresh copy under a parent. Its name identifies it in the
// pool, so two templates with one name share copies.
struct ObjectTemplate {
    std::string name;
    std::function<GameObject*(GameObject* parent)> build;
};

// Marks a copy made by the pool, so it can go back to the right free list.
class PooledObject : public Component {
  public:
    std::string templateName;
    bool inPool = false;
};

// Spawns and recycles copies of templates. Free copies wait inactive under a hidden holder in
// the active scene; a scene change drops them with the scene.
class ObjectPool : public EngineSystem {
  public:
    // The current engine's pool, which the Engine installs when it is made. Without one the
    // lookup is reported as a set-up fault and gives a pool of no engine.
    static ObjectPool& Get();

    // A recycled copy (activated, moved under parent as its last child) or a new one.
    GameObject* Spawn(const ObjectTemplate& objectTemplate, GameObject* parent);
    // Back to the pool; an object the pool did not make is destroyed instead.
    void Recycle(GameObject* object);
    // Builds copies until `count` wait free.
    void Preload(const ObjectTemplate& objectTemplate, int count);
    size_t FreeCount(const std::string& templateName);

    void OnFrame(Engine&, FramePhase) override {}

  private:
    GameObject* Holder();
    std::unordered_map<std::string, std::vector<Ref<GameObject>>> _free;
    Ref<GameObject> _holder;
};

}  // namespace engine
