#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupId.h"

class UIManager;

// One opening of a popup, handed to the open function its layer registered: load the popup
// (built on first use, then kept), show it on top, and read what the caller passed.
class PopupOpening {
  public:
    PopupOpening(UIManager& hub, PopupId id, std::string_view name, const std::any& args)
        : _hub(hub), _id(id), _name(name), _args(args) {}

    std::string_view Name() const { return _name; }
    bool IsLoaded() const;
    // Null (logged) when it cannot be built.
    Popup* Load();
    // Loads it and shows it above every other popup.
    Popup* Show();
    // Show, then the popup as T; null and logged when it is not one.
    template <class T>
    T* ShowAs() {
        Popup* popup = Show();
        T* as = popup ? dynamic_cast<T*>(popup) : nullptr;
        if (popup && !as) {
            engine::Log::Error("UIManager: the popup " + std::string(_name) +
                               " has no initialisation to call; it is shown as it is.");
        }
        return as;
    }
    template <class T>
    T* LoadAs() {
        return dynamic_cast<T*>(Load());
    }
    // What the caller passed, as A; null and logged when it passed something else.
    template <class A>
    const A* Args() const {
        const A* args = std::any_cast<A>(&_args);
        if (!args) {
            engine::Log::Error("UIManager: the popup " + std::string(_name) +
                               " was opened without what it shows.");
        }
        return args;
    }

  private:
    UIManager& _hub;
    PopupId _id;
    std::string_view _name;
    const std::any& _args;
};

// Runs an opening; an entry without one is shown as it is.
using PopupOpen = std::function<void(PopupOpening&)>;
