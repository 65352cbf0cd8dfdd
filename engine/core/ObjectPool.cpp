/*
 * Keeps used copies of templates for later, in one list per template name. Recycle switches an
 * object off, parks it under the holder and files it; Spawn takes the latest one filed, or calls
 * the template's factory when none is left. The PooledObject component links the two: its name
 * picks the list and its flag says whether the object is in it.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingSystem.h"

namespace engine {

ObjectPool& ObjectPool::Get() {
    if (ObjectPool* pool = SystemOf<ObjectPool>()) {
        return *pool;
    }
    ReportMissingSystem("ObjectPool");
    // The pool of no engine, as used before any engine exists.
    static ObjectPool idle;
    return idle;
}

GameObject* ObjectPool::Holder() {
    // The handle reads as null once the holder has been destroyed, so the next call makes a new
    // one.
    if (!_holder) {
        GameObject* holder = GameObject::Create("[Pool]");
        if (!holder) return nullptr;
        holder->SetActive(false);
        _holder = holder;
    }
    return _holder.Get();
}

GameObject* ObjectPool::Spawn(const ObjectTemplate& objectTemplate, GameObject* parent) {
    auto& freeList = _free[objectTemplate.name];
    while (!freeList.empty()) {
        Ref<GameObject> ref = freeList.back();
        freeList.pop_back();
        GameObject* object = ref.Get();
        // Copies destroyed while they waited are dropped here and the next one is tried.
        if (!object || object->IsDestroyPending()) continue;
        auto* mark = object->GetComponent<PooledObject>();
        if (mark) mark->inPool = false;
        object->SetParent(parent);
        object->SetActive(true);
        return object;
    }
    if (!objectTemplate.build) {
        Log::Error("Template " + objectTemplate.name + " has no factory.");
        return nullptr;
    }
    GameObject* object = objectTemplate.build(parent);
    if (!object) return nullptr;
    auto* mark = object->GetComponent<PooledObject>();
    if (!mark) mark = object->AddComponent<PooledObject>();
    mark->templateName = objectTemplate.name;
    return object;
}

void ObjectPool::Recycle(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    auto* mark = object->GetComponent<PooledObject>();
    if (!mark) {
        GameObject::Destroy(object);
        return;
    }
    // A second call would file the object twice, and two Spawns would then hand out the same one.
    if (mark->inPool) return;
    mark->inPool = true;
    object->SetActive(false);
    if (GameObject* holder = Holder()) object->SetParent(holder);
    _free[mark->templateName].push_back(object);
}

void ObjectPool::Preload(const ObjectTemplate& objectTemplate, int count) {
    // Builds fresh copies until that many wait in the pool.
    GameObject* holder = Holder();
    if (!holder || !objectTemplate.build) return;
    // Each pass adds one free copy: with 2 free and a count of 5, three are built. A negative
    // count builds none.
    while (FreeCount(objectTemplate.name) < static_cast<size_t>(std::max(count, 0))) {
        GameObject* object = objectTemplate.build(holder);
        if (!object) return;
        auto* mark = object->GetComponent<PooledObject>();
        if (!mark) mark = object->AddComponent<PooledObject>();
        mark->templateName = objectTemplate.name;
        Recycle(object);
    }
}

size_t ObjectPool::FreeCount(const std::string& templateName) {
    auto& freeList = _free[templateName];
    // Dead handles go first, so Preload counts only copies that still exist.
    std::erase_if(freeList, [](const Ref<GameObject>& r) { return !r; });
    return freeList.size();
}

}  // namespace engine
