/*
 * Looks screens up through the current engine's ScreenRegistry system; without one, writes are
 * dropped and queries answer null, None or false. Registered components and the front screen are
 * separate state: registering a screen does not bring it to the front.
 */
#include "game/shell/screens/ScreenRegistry.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Keeps None and values outside the enum from being used as an index into _screens.
bool IsScreen(ScreenId id) {
    return static_cast<size_t>(id) < static_cast<size_t>(ScreenId::None);
}

}  // namespace

ScreenRegistry* ScreenRegistry::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<ScreenRegistry>() : nullptr;
}

void ScreenRegistry::Register(ScreenId id, engine::Component* screen) {
    ScreenRegistry* registry = Get();
    if (!registry || !IsScreen(id)) {
        return;
    }
    registry->_screens[static_cast<size_t>(id)] = screen;
}

void ScreenRegistry::Unregister(ScreenId id) {
    // A null component empties the slot, whichever component holds it at that moment.
    Register(id, nullptr);
}

engine::Component* ScreenRegistry::Component(ScreenId id) {
    ScreenRegistry* registry = Get();
    if (!registry || !IsScreen(id)) {
        return nullptr;
    }
    return registry->_screens[static_cast<size_t>(id)].Get();
}

engine::GameObject* ScreenRegistry::ObjectOf(ScreenId id) {
    engine::Component* screen = Component(id);
    return screen ? &screen->Object() : nullptr;
}

void ScreenRegistry::LogMissing(ScreenId id) {
    engine::Log::Info("The " + std::string(InfoOf(id).name) + " is not available yet.");
}

ScreenId ScreenRegistry::Front() {
    ScreenRegistry* registry = Get();
    return registry ? registry->_front : ScreenId::None;
}

void ScreenRegistry::SetFront(ScreenId id) {
    ScreenRegistry* registry = Get();
    if (!registry) {
        return;
    }
    registry->_front = id;
    // The photo screen has no value here, so opened from the session it leaves IsShown(DressUp)
    // true, while Gallery switches the count to Home.
    if (const auto& countsAs = InfoOf(id).countsAs) {
        registry->_countsAs = *countsAs;
    }
}

bool ScreenRegistry::IsShown(ScreenId mainScreen) {
    ScreenRegistry* registry = Get();
    return registry && registry->_countsAs == mainScreen;
}
