/*
 * Keeps each screen's component by identity and carries out the change from one screen to another.
 * Show checks that the screen is there, then has Switch make the change, at once or when the
 * screen-change cover calls back. Switch hides what earlier changes left shown, moves the front
 * and shows the new screen, with the caller's before and then steps around that.
 */
#include "game/shell/screens/ScreenRegistry.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/shell/links/ShellLinks.h"

namespace {

bool IsScreen(ScreenId id) {
    // None is the count of real screens and has no slot in _screens, so it is refused along with
    // larger values.
    return static_cast<size_t>(id) < static_cast<size_t>(ScreenId::None);
}

}  // namespace

ScreenRegistry* ScreenRegistry::Get() {
    return engine::SystemOf<ScreenRegistry>();
}

void ScreenRegistry::Register(ScreenId id, engine::Component* screen) {
    ScreenRegistry* registry = Get();
    if (!registry || !IsScreen(id)) {
        return;
    }
    registry->_screens[static_cast<size_t>(id)] = screen;
}

void ScreenRegistry::Unregister(ScreenId id) {
    // Registering null empties the slot, whichever component held it.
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
    _front = id;
    // A screen without countsAs leaves the last answer standing: the photo screen put in front of
    // the session still counts as DressUp.
    if (const auto& countsAs = InfoOf(id).countsAs) {
        _countsAs = *countsAs;
    }
}

void ScreenRegistry::Show(ScreenId id, ScreenShow options) {
    // The registry is checked before the screen, and the direct call to Switch below relies on it
    // not being null.
    if (!Get() || !Require<IScreen>(id)) {
        return;
    }
    ShellLinks* links = options.behindCover ? ShellLinks::Get() : nullptr;
    if (links && links->moveIn) {
        // Looked up again when the cover has closed: the screens may be gone by then.
        links->moveIn([id, options = std::move(options)] {
            if (ScreenRegistry* registry = Get()) {
                registry->Switch(id, options);
            }
        });
        // The options are moved away only on this path, so the code below still has them whole.
        return;
    }
    if (options.behindCover) {
        engine::Log::Warning("There is no screen transition; the " + std::string(InfoOf(id).name) +
                             " is shown at once.");
    }
    Get()->Switch(id, options);
}

void ScreenRegistry::Switch(ScreenId id, const ScreenShow& options) {
    if (options.before) {
        // This comes before the lookup, so the lookup sees the screens as the set-up left them.
        options.before();
    }
    IScreen* screen = Find<IScreen>(id);
    if (!screen) {
        LogMissing(id);
        return;
    }
    const auto index = static_cast<size_t>(id);
    if (!options.over) {
        // Everything marked as shown is hidden, not just the front: with a result over the
        // session, going home hides both. The target itself is skipped, so a screen shown again is
        // not hidden first.
        for (size_t i = 0; i < _shown.size(); ++i) {
            if (i == index || !_shown.test(i)) {
                continue;
            }
            if (IScreen* shown = Find<IScreen>(static_cast<ScreenId>(i))) {
                shown->Show(false);
            }
            // The mark goes even when the component is gone, so a destroyed screen does not stay
            // listed as shown.
            _shown.reset(i);
        }
    }
    // Without over, keepFront has no effect, since the old front has just been hidden.
    if (!(options.over && options.keepFront)) {
        SetFront(id);
    }
    _shown.set(index);
    // The front and the mark are set before this call, so code that runs inside the screen's Show
    // already sees the new state.
    screen->Show(true);
    if (options.then) {
        options.then();
    }
}

std::vector<ScreenId> ScreenRegistry::ShownOutsideShow() {
    std::vector<ScreenId> outside;
    ScreenRegistry* registry = Get();
    if (!registry) {
        return outside;
    }
    for (size_t i = 0; i < registry->_shown.size(); ++i) {
        const auto id = static_cast<ScreenId>(i);
        const IScreen* screen = Find<IScreen>(id);
        if (screen && screen->IsShown() && !registry->_shown.test(i)) {
            outside.push_back(id);
        }
    }
    return outside;
}

bool ScreenRegistry::IsShown(ScreenId mainScreen) {
    ScreenRegistry* registry = Get();
    return registry && registry->_countsAs == mainScreen;
}
