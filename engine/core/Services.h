#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

// The services of one run, found by type: every engine has one (it is its first system), so a
// test world starts with none and nothing leaks from one run into the next. A service is put
// here by whoever builds it (a scene layout, the run set-up, a test) and is never created on a
// lookup: a service nobody put reads as null.
//
// A world that stands in for the scenes (a test world, a tool) may instead say how a service
// is built when it is first looked up (Provide); the game's own scenes build theirs.
//
// A service that is a component, or belongs to one, is held weakly through its owner and reads
// as null once the owner is destroyed. A retired type stays null for the rest of the run, the
// way a manager that went with its scene must not be looked up again.
class Services final : public EngineSystem {
  public:
    // The current engine's services; null without an engine.
    static Services* Current();
    // The current engine's living T, or null; never builds one.
    template <class T>
    static T* FindCurrent() {
        Services* services = Current();
        return services ? services->Find<T>() : nullptr;
    }
    // Puts `service` among the current engine's services (see Put).
    template <class T>
    static void PutCurrent(T* service) {
        if (Services* services = Current()) services->Put<T>(service);
    }
    // Makes `service` the current engine's T, or takes the T away when null. A service that is
    // also a component goes with its object; any other must withdraw itself when it goes.
    template <class T>
    static void SetCurrent(T* service) {
        Services* services = Current();
        if (!services) return;
        if (!service) {
            if (T* current = services->Find<T>()) services->Withdraw<T>(current);
            return;
        }
        services->Put<T>(service, dynamic_cast<Component*>(service));
    }

    // Puts `service` as the one T, replacing any earlier one. `owner` is the component whose
    // life it shares (itself when it is a component); without one it must be withdrawn by its
    // owner.
    template <class T>
    void Put(T* service, Component* owner) {
        Entry& entry = _entries[std::type_index(typeid(T))];
        entry.service = service;
        entry.hasOwner = owner != nullptr;
        entry.owner = owner ? Ref<Component>(owner) : Ref<Component>();
    }
    template <class T>
    void Put(T* service) {
        if constexpr (std::is_base_of_v<Component, T>) {
            Put<T>(service, static_cast<Component*>(service));
        } else {
            Put<T>(service, nullptr);
        }
    }
    // Puts `service` only when no living T is there (the first built instance stays).
    template <class T>
    bool PutFirst(T* service) {
        if (Find<T>() || Retired<T>()) return false;
        Put<T>(service);
        return true;
    }

    // How this world builds a T nobody has built when one is looked up with Get.
    template <class T>
    void Provide(std::function<T*()> build) {
        _providers[std::type_index(typeid(T))] = [build = std::move(build)]() -> void* {
            return build();
        };
    }

    // The living T, or null; never builds one.
    template <class T>
    T* Find() const {
        auto it = _entries.find(std::type_index(typeid(T)));
        if (it == _entries.end() || it->second.retired || !it->second.service) return nullptr;
        if (it->second.hasOwner && !it->second.owner.Get()) return nullptr;
        return static_cast<T*>(it->second.service);
    }
    // The living T; built by this world's provider when there is none yet (and the type was
    // not retired), else null.
    template <class T>
    T* Get() {
        if (T* found = Find<T>()) return found;
        auto provider = _providers.find(std::type_index(typeid(T)));
        const std::type_index type(typeid(T));
        if (provider == _providers.end() || Retired<T>() || _building.count(type)) return nullptr;
        _building.insert(type);
        provider->second();
        _building.erase(type);
        return Find<T>();
    }

    // Takes `service` away when it is the T held (a later one may have replaced it).
    template <class T>
    void Withdraw(const T* service) {
        auto it = _entries.find(std::type_index(typeid(T)));
        if (it != _entries.end() && it->second.service == service) {
            it->second = Entry{};
        }
    }
    // Takes `service` away for good when it is the T held: the type reads as null for the
    // rest of the run.
    template <class T>
    void Retire(const T* service) {
        auto it = _entries.find(std::type_index(typeid(T)));
        if (it != _entries.end() && it->second.service == service) {
            it->second = Entry{};
            it->second.retired = true;
        }
    }
    template <class T>
    bool Retired() const {
        auto it = _entries.find(std::type_index(typeid(T)));
        return it != _entries.end() && it->second.retired;
    }

    void OnFrame(Engine&, FramePhase) override {}

  private:
    struct Entry {
        void* service = nullptr;
        Ref<Component> owner;
        bool hasOwner = false;
        bool retired = false;
    };
    std::unordered_map<std::type_index, Entry> _entries;
    std::unordered_map<std::type_index, std::function<void*()>> _providers;
    // A service being built may look itself up; that must not start a second build.
    std::unordered_set<std::type_index> _building;
};

}  // namespace engine
