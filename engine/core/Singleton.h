#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace detail {
// Strips the compiler's decoration from a type name for the object a singleton creates.
std::string SingletonObjectName(const char* mangled);
}  // namespace detail

// The self-creating singleton of screen-wide components. Instance finds the one living
// instance, searching the loaded scenes, or creates an object for it; once an instance of T has
// been destroyed it yields nothing for the rest of the run. "The run" is the current engine:
// a new engine (a new test world) starts afresh.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        State& s = Current();
        if (s.isQuit) return nullptr;
        if (T* alive = s.instance.Get()) return alive;
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        T* found = nullptr;
        engine->ForEachRoot([&](engine::GameObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(true);
        });
        if (!found) {
            engine::GameObject* object =
                engine::GameObject::Create(detail::SingletonObjectName(typeid(T).name()));
            if (!object) return nullptr;
            found = object->AddComponent<T>();
        }
        s.instance = found;
        return found;
    }
    static bool Exists() { return !Current().isQuit && Current().instance.Get() != nullptr; }
    static void Reset() { Current().instance.Reset(); }

  protected:
    void BeforeDestroy() override { Current().isQuit = true; }

  private:
    struct State {
        uint64_t engineSerial = 0;
        engine::Ref<T> instance;
        bool isQuit = false;
    };
    static State& Current() {
        static State state;
        engine::Engine* engine = engine::Engine::Current();
        const uint64_t serial = engine ? engine->Serial() : 0;
        if (state.engineSerial != serial) state = State{serial, {}, false};
        return state;
    }
};

// The same pattern for the service facades.
template <class T>
class QM_Singleton : public Singleton<T> {};
