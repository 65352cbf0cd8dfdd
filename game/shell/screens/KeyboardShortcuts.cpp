/*
 * Turns key-down events into a fullscreen switch, one step back, or a move of the focus ring.
 * While the component is enabled its listener hands each event to OnKey, which checks the
 * fullscreen keys, then Escape, and leaves the rest to a KeyFocus on the same object. Going back
 * looks up a button by object name among the tappable objects and taps it, so the button's own
 * handler does the work. The order is fixed: blocked input, topmost popup, front screen, and last
 * the quit popup on home.
 */
#include "game/shell/screens/KeyboardShortcuts.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/EventSystem.h"
#include "game/services/SponsorBreak.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/KeyFocus.h"
#include "game/shell/screens/ScreenId.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/ui/Fullscreen.h"

namespace {

// The walk starts at the object itself, so an object counts as inside itself.
bool IsInside(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// The topmost visible tappable object of that name, inside `within` when given.
engine::GameObject* FindButton(std::string_view name, const engine::GameObject* within = nullptr) {
    engine::EventSystem* events = engine::EventSystem::Current();
    // Unused slots of a screen's backButtons are empty names; they find nothing here instead of
    // matching an unnamed object.
    if (!events || name.empty()) {
        return nullptr;
    }
    std::vector<engine::Tappable> tappables;
    events->CollectTappables(tappables);
    for (const engine::Tappable& t : tappables) {
        if (t.object->Name() == name && (!within || IsInside(t.object, within))) {
            return t.object;
        }
    }
    return nullptr;
}

}  // namespace

void KeyboardShortcuts::OnEnable() {
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        // The listener keeps a Ref and checks it at each key, so an event that comes after the
        // component is gone does nothing.
        engine::Ref<KeyboardShortcuts> self = this;
        _listener = events->onKeyDown.Connect([self](const engine::InputEvent& event) {
            if (KeyboardShortcuts* keys = self.Get()) {
                keys->OnKey(event);
            }
        });
    }
}

void KeyboardShortcuts::OnDisable() {
    _listener.Disconnect();
}

bool KeyboardShortcuts::OnKey(const engine::InputEvent& event) {
    using Key = engine::InputEvent::Key;
    // Return without Alt falls through to KeyFocus, where it presses the focused button.
    if (event.key == Key::F11 || (event.key == Key::Return && event.alt)) {
        Fullscreen::Toggle();
        return true;
    }
    if (event.key == Key::Escape) {
        GoBack();
        // Escape counts as handled even when GoBack did nothing, so it never reaches the focus
        // ring.
        return true;
    }
    if (auto* focus = Object().GetComponent<KeyFocus>()) {
        return focus->OnKey(event);
    }
    return false;
}

bool KeyboardShortcuts::InputBlocked() {
    bool blocked = false;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return true;
    }
    engine->ForEachRoot([&](engine::GameObject& root) {
        // Testing blocked first keeps a later root's hidden panel from setting the answer back to
        // false.
        if (blocked || !root.ActiveSelf() || root.IsDestroyed()) {
            return;
        }
        if (auto* panel = root.GetComponent<engine::BlockingPanel>()) {
            blocked = panel->IsShown();
        } else if (root.GetComponentInChildren<QuillmereSDK::SponsorBreak>()) {
            blocked = true;
        }
    });
    return blocked;
}

bool KeyboardShortcuts::Press(engine::GameObject* button) {
    engine::EventSystem* events = engine::EventSystem::Current();
    return button && events && events->Tap(button);
}

KeyboardShortcuts::Back KeyboardShortcuts::GoBack() {
    if (LoadingUI::Instance() || InputBlocked()) {
        return Back::Nothing;
    }
    UIManager* ui = UIManager::Exists() ? UIManager::Instance() : nullptr;
    if (Popup* popup = ui ? ui->TopmostPopup() : nullptr) {
        // Mid-animation the popup ignores every close request; the key must not reach the
        // screen under it either.
        if (!popup->IsAllowClick()) {
            return Back::Nothing;
        }
        engine::GameObject* root = popup->GetGameObject();
        // The search stays inside the popup because a screen under it can have a button of the
        // same name: the gallery's back button is also OnClickClose.
        engine::GameObject* close = FindButton("OnClickClose", root);
        if (!close) {
            close = FindButton("Mask", root);
        }
        // With a popup open the step ends here either way; the screen under it is not tried.
        return Press(close) ? Back::ClosedPopup : Back::Nothing;
    }
    const ScreenId front = ScreenRegistry::Front();
    // On the dress-up session this tries OnClickBtnExitPK, then OnClickExitLayoutCosplay, then
    // OnClickBackHomeDressUp. A button that cannot be tapped makes Press false, and the next name
    // gets its turn.
    for (std::string_view name : InfoOf(front).backButtons) {
        if (Press(FindButton(name))) {
            return Back::PressedBack;
        }
    }
    if (front == ScreenId::Home && ui) {
        ui->Open(PopupId::QuitGame);
        return Back::AskedToQuit;
    }
    return Back::Nothing;
}
