#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/ScreenId.h"

// The run's screens by identity, and which one is in front. A screen's layout registers the
// screen's component when it builds it; a screen is never made because someone asked for it.
// Lookups give the component as the interface the caller knows it by (ISceneScreen,
// ICaptureController, ...); a screen that is missing, destroyed or lacks that interface reads
// as absent. One per run (engine), like the popup templates.
//
//   ScreenRegistry::Register(ScreenId::Gallery, galleryController);
//   if (auto* gallery = ScreenRegistry::Require<IGalleryScreen>(ScreenId::Gallery)) ...
//   ScreenRegistry::SetFront(ScreenId::Gallery);
class ScreenRegistry final : public engine::EngineSystem {
  public:
    // The current engine's registry, installed by the run's set-up; null before
    // that.
    static ScreenRegistry* Get();

    // Registers the component that runs the screen; a later registration replaces it.
    static void Register(ScreenId id, engine::Component* screen);
    static void Unregister(ScreenId id);

    // The screen as T, or null.
    template <class T>
    static T* Find(ScreenId id) {
        return dynamic_cast<T*>(Component(id));
    }
    // As Find; a missing screen logs "The <name> is not available yet." (one line).
    template <class T>
    static T* Require(ScreenId id) {
        T* screen = Find<T>(id);
        if (!screen) {
            LogMissing(id);
        }
        return screen;
    }
    // The registered screen's object, or null.
    static engine::GameObject* ObjectOf(ScreenId id);
    static void LogMissing(ScreenId id);

    // The screen in front (None before the first home). SetFront is the only writer; the
    // screens call it when they take the front.
    static ScreenId Front();
    static void SetFront(ScreenId id);
    // Whether that main screen (Home, DressUp) counts as shown: it is in front, or a screen
    // counted as it is (see ScreenInfo::countsAs).
    static bool IsShown(ScreenId mainScreen);

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    static engine::Component* Component(ScreenId id);

    std::array<engine::Ref<engine::Component>, static_cast<size_t>(ScreenId::None)> _screens;
    ScreenId _front = ScreenId::None;
    ScreenId _countsAs = ScreenId::None;
};
