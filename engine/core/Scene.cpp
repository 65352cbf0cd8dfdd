/*
 * Owns the root objects through shared pointers and keeps each root's owner scene in step with its
 * place in the list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

void Scene::AddRoot(std::shared_ptr<GameObject> object) {
    object->SetOwnerScene(this);
    _roots.push_back(std::move(object));
}

void Scene::RemoveRoot(GameObject* object) {
    auto it = std::find_if(_roots.begin(), _roots.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == _roots.end()) return;
    // This copy keeps the object alive after the erase, which may drop the last other owner.
    auto keep = *it;
    _roots.erase(it);
    keep->SetOwnerScene(nullptr);
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->IsDestroyed() || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat, so a miss under one root goes on to the next.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::DestroyAll() {
    std::vector<std::shared_ptr<GameObject>> roots;
    // Emptied first, so a RemoveRoot call made during RunDestroy cannot disturb the loops below.
    roots.swap(_roots);
    for (const auto& root : roots) root->RunDestroy();
    for (const auto& root : roots) root->SetOwnerScene(nullptr);
}

}  // namespace engine
