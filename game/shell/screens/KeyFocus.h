#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/InputEvent.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

// Marks a strip of buttons (the catalogue's tab bar) where Left and Right press the button they
// move the focus to, so the arrows change tab.
class KeyTabBar : public engine::Component {};

// Play without a mouse: a ring over one button of the topmost popup, else of the screen in front.
// - Tab and Shift+Tab go through those buttons in reading order (rows from the top, each from the
//   left), round at the ends.
// - An arrow goes to the nearest button that way. Inside a scroll view (the item grid, the tab
//   bar) it goes from entry to entry, in view or not, and scrolls the entry into view; Page Up
//   and Page Down go a view's height at a time. Leaving the view's edge goes on outside it.
// - Enter and Space press the focused button by a tap through the raycast, as a finger would,
//   so it reaches the same handler with the same sound and events.
// The first key only shows the ring (on the first button). A pointer press, or the button
// leaving the screen or popup in front, hides it until the next key.
class KeyFocus : public engine::Component {
  public:
    static constexpr const char* kRingName = "FocusRing";

    // Handles one key; true when it was one of the focus keys.
    bool OnKey(const engine::InputEvent& event);
    // The button with the ring, if one has it.
    engine::GameObject* Focused() const;
    // The buttons Tab goes through now, in order.
    std::vector<engine::GameObject*> Scope() const;

    void Update() override;
    void OnDisable() override;

  private:
    void Focus(engine::GameObject* object);
    void Clear();
    bool Step(const std::vector<engine::GameObject*>& scope, bool back);
    bool Move(const std::vector<engine::GameObject*>& scope, engine::Vec2 direction, bool press);
    bool Page(const std::vector<engine::GameObject*>& scope, int pages);
    static engine::ScrollRect* ScrollOf(engine::GameObject* object);
    static void BringIntoView(engine::ScrollRect& scroll, engine::GameObject& entry);

    engine::Ref<engine::GameObject> _focused;
    engine::Ref<engine::GameObject> _ring;
    // A tab moved to with Left or Right, pressed as soon as a tap can reach it.
    static constexpr int kPressFrames = 10;
    engine::Ref<engine::GameObject> _pendingPress;
    int _pendingFrames = 0;
};
