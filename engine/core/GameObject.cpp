/*
 * Keeps the tree of scene objects: each parent owns its children through shared pointers, a scene
 * holds the roots, and links upward are raw pointers. Changes to the tree go through
 * DetachFromParent and a new insertion, with a shared pointer keeping the moved object alive
 * between the two. Destruction is queued while an engine runs; RunDestroy then marks a subtree as
 * destroyed, and removal from the lists is a separate step. Activity travels down through
 * PropagateActive, which pairs OnEnable with OnDisable by the _enableCalled flag of each
 * component.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

// The returned pointer does not own the object; the parent's child list or the scene does. With
// neither a parent nor an engine the object is freed on return and the caller gets null.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        object->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        Engine* engine = Engine::Current();
        if (!engine) {
            Log::Error("A root object was created with no engine running; it is dropped.");
            return nullptr;
        }
        engine->ActiveScene().AddRoot(std::move(object));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->_destroyPending || object->_destroyed) return;
    // Set at once, so a second call in the same frame does not queue the object again.
    object->_destroyPending = true;
    if (Engine* engine = Engine::Current()) {
        engine->QueueDestroy(object);
    } else {
        object->RunDestroy();
        // With no engine there is no queue, so the work is done here. The detach may release the
        // last owner: the object must not be used after it.
        object->DetachFromParent();
    }
}

void GameObject::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    GameObject* owner = component->GetGameObject();
    if (Engine* engine = Engine::Current()) {
        engine->QueueDestroy(component);
    } else if (owner) {
        component->RunDestroy();
        // This drops nothing unless MarkComponentDestroyed was called on the owner before.
        owner->RemoveDestroyedComponents();
    }
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return !_destroyed;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent the flag is stored but the effective state stays the same, so no
    // callbacks run. When the parent is activated later, its PropagateActive reads the stored flag
    // and descends.
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive) PropagateActive(active);
}

void GameObject::PropagateActive(bool becameActive) {
    // Components see OnEnable/OnDisable only when their effective state changes.
    for (size_t i = 0; i < _components.size(); ++i) {
        // Access by index, with the size read again on each pass, lets a callback add components
        // during the loop; an iterator could dangle.
        Component* c = _components[i].get();
        if (c->_destroyed || !c->_enabled) continue;
        if (becameActive && !c->_enableCalled) {
            c->_enableCalled = true;
            c->OnEnable();
        } else if (!becameActive && c->_enableCalled) {
            // Cleared before the callback, so a nested deactivation from OnDisable does not call
            // it twice.
            c->_enableCalled = false;
            c->StopAllRoutines();
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        GameObject* child = _children[i].get();
        // A child switched off by its own flag was inactive before and stays so, and with it the
        // whole subtree.
        if (child->_activeSelf) child->PropagateActive(becameActive);
    }
}

// Climbs to the root because children carry no scene pointer. The result is null for a tree that
// no scene holds.
Scene* GameObject::OwnerScene() const {
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

// Gives up the owner's reference. A caller that goes on using the object must hold a shared
// pointer of its own across this call.
void GameObject::DetachFromParent() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            auto keep = *it;  // hold this object alive until the erase is done
            siblings.erase(it);
            _parent = nullptr;
        }
    } else if (_scene) {
        _scene->RemoveRoot(this);
    }
}

void GameObject::SetParent(GameObject* parent, int index) {
    // The same parent with an index of 0 or more is a reorder and continues. The index counts
    // after removal: with A, B, C, moving A to 1 leaves B, C and then gives B, A, C.
    if (parent == _parent && index < 0) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Warning("Cannot make " + _name + " a child of its own descendant.");
            return;
        }
    }
    const bool wasActive = ActiveInHierarchy();
    std::shared_ptr<GameObject> self = shared_from_this();
    // Must be read before the detach: afterwards the climb would stop at this object and miss the
    // old root.
    Scene* scene = OwnerScene();
    DetachFromParent();
    if (parent) {
        _scene = nullptr;
        _parent = parent;
        auto& siblings = parent->_children;
        if (index < 0 || static_cast<size_t>(index) >= siblings.size()) {
            siblings.push_back(std::move(self));
        } else {
            siblings.insert(siblings.begin() + index, std::move(self));
        }
    } else {
        // A former child becomes a root of the scene it was already in; the active scene serves
        // when it had none. The index plays no part for roots.
        if (!scene && Engine::Current()) scene = &Engine::Current()->ActiveScene();
        if (scene) scene->AddRoot(std::move(self));
    }
    // The move can change the effective state with no flag touched, for example when an active
    // object goes under an inactive parent.
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

int GameObject::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, where it cannot be, and
    // so gets -1.
    const auto& siblings = _parent ? _parent->_children : (_scene ? _scene->Roots() : _children);
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int current = SiblingIndex();
    if (current < 0) return;
    auto self = siblings[current];
    siblings.erase(siblings.begin() + current);
    // Clamped after the erase, so the size is the last valid place. With A, B, C, D, moving A to 2
    // leaves B, C, D and gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Follows one name per step: "Panel/Title" looks for Panel here, then for Title in it. An empty
// path returns this object. Among siblings of one name the first is taken, with no return to the
// others if the rest of the path fails.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (!child->_destroyed && child->_name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    // A child's whole subtree is searched before its next sibling. This object's own name is not
    // compared, and nothing below a destroyed child is found.
    for (const auto& child : _children) {
        if (child->_destroyed) continue;
        if (child->_name == name) return child.get();
        if (GameObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    // Names from the root down, joined once.
    std::vector<const std::string*> names{&_name};
    for (const GameObject* o = _parent; o; o = o->_parent) names.push_back(&o->_name);
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

void GameObject::MarkPersistent() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    if (_parent) SetParent(nullptr);
    // Tested after the move to the root, since a child of a persistent object already lands in the
    // persistent scene.
    if (_scene == &engine->PersistentScene()) return;
    // Holds the object while it is in neither root list.
    std::shared_ptr<GameObject> self = shared_from_this();
    if (_scene) _scene->RemoveRoot(this);
    engine->PersistentScene().AddRoot(std::move(self));
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    // Stored before Awake, so that code run there can already find the component through its
    // object.
    _components.push_back(std::move(component));
    c->AfterAttach();
    c->Awake();
    // Awake may have destroyed, disabled or already enabled the component, so its state is read
    // afresh. Awake itself runs on inactive objects too.
    if (!c->_destroyed && c->_enabled && ActiveInHierarchy() && !c->_enableCalled) {
        c->_enableCalled = true;
        c->OnEnable();
    }
}

void GameObject::RemoveDestroyedComponents() {
    if (!_hasDestroyedComponents) return;
    _hasDestroyedComponents = false;
    std::erase_if(_components, [](const auto& c) { return c->_destroyed; });
}

void GameObject::RunDestroy() {
    if (_destroyed) return;
    // Children go first so that a parent's OnDestroy can still trust nothing below it runs.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroy();
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RunDestroy();
    // Set last, so during the OnDestroy callbacks below the object does not yet report itself
    // destroyed.
    _destroyed = true;
}

// Looks at this object's own flag, not its ancestors', so start from an object whose parents are
// active. A parent's components come before its children's, and the collected pointers own
// nothing.
void GameObject::CollectActiveComponents(std::vector<Component*>& out) {
    if (!_activeSelf || _destroyed) return;
    RemoveDestroyedComponents();
    for (const auto& c : _components) {
        if (c->_enabled && !c->_destroyed) out.push_back(c.get());
    }
    for (const auto& child : _children) child->CollectActiveComponents(out);
}

}  // namespace engine
