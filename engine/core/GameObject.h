#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, an own active flag, a parent, ordered children (later
// siblings draw on top) and components.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object under parent, or as a root of the engine's active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame, like every destruction.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    bool IsDestroyPending() const { return _destroyPending; }

    GameObject* Parent() const { return _parent; }
    Scene* OwnerScene() const;
    // Keeps local placement values; index -1 appends as the last sibling.
    void SetParent(GameObject* parent, int index = -1);
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    GameObject* Child(size_t index) const {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A path of child names separated by '/', relative to this object.
    GameObject* Find(std::string_view path) const;
    // The first object of that name anywhere below, depth first.
    GameObject* FindDeep(std::string_view name) const;
    std::string Path() const;

    // Survives the next scene loads (roots only; a child is moved to the root first).
    void MarkPersistent();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    std::shared_ptr<GameObject> SharedFromThis() { return shared_from_this(); }

    // Engine internals.
    void SetOwnerScene(Scene* scene) { _scene = scene; }
    void PropagateActive(bool becameActive);
    void RunDestroy();
    void DetachFromParent();
    void CollectActiveComponents(std::vector<Component*>& out);
    // A component of this object was destroyed: drop it from the list at the next chance.
    void MarkComponentDestroyed() { _hasDestroyedComponents = true; }

  private:
    void Attach(std::shared_ptr<Component> component);
    void RemoveDestroyedComponents();

    std::string _name;
    RectTransform _transform;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots only
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _destroyed = false;
    bool _hasDestroyedComponents = false;
};

}  // namespace engine
