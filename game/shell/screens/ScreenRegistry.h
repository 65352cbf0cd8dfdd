#pragma once
#include <array>
#include <bitset>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/IScreen.h"
#include "game/shell/screens/ScreenId.h"

// The run's screens by identity, and which one is in front. A screen's layout registers the
// screen's component when it builds it; a screen is never made because someone asked for it.
// Lookups give the component as the interface the caller knows it by (ISceneScreen,
// ICaptureController, ...); a screen that is missing, destroyed or lacks that interface reads
// as absent. One per run (engine), like the popup templates.
//
//   ScreenRegistry::Register(ScreenId::Gallery, galleryController);
//   if (auto* gallery = ScreenRegistry::Require<IGalleryScreen>(ScreenId::Gallery)) ...
//   ScreenRegistry::Show(ScreenId::Gallery, {.behindCover = true, .then = fill});
//
// Show is the one way a screen comes to the front; ShownOutsideShow names any screen that
// became visible some other way.
struct ScreenShow {
    // Leave the screen in front shown under the new one (a result over the session).
    bool over = false;
    // With over: the screen under it stays in front (the photo screen, shown over the session
    // or the gallery, counts as either).
    bool keepFront = false;
    // Make the change behind the screen-change cover, when the cover has closed; at once when
    // the run has no cover.
    bool behindCover = false;
    // Runs first in the change, before anything is hidden or shown (a mode's set-up that the
    // change depends on).
    std::function<void()> before;
    // Runs once the screen is shown and in front: fills it for this visit.
    std::function<void()> then;
};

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

    // Hides the screen in front (and those it was shown over) unless options.over, shows
    // this one and puts it in front. A screen missing or without IScreen logs as Require does
    // and changes nothing; options.then is not run then.
    static void Show(ScreenId id, ScreenShow options = {});
    // The screen in front (None before the first home); only Show changes it.
    static ScreenId Front();
    // Registered screens that are shown though Show did not show them (or hid them since).
    static std::vector<ScreenId> ShownOutsideShow();
    // Whether that main screen (Home, DressUp) counts as shown: it is in front, or a screen
    // counted as it is (see ScreenInfo::countsAs).
    static bool IsShown(ScreenId mainScreen);

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    static engine::Component* Component(ScreenId id);
    void Switch(ScreenId id, const ScreenShow& options);
    void SetFront(ScreenId id);

    std::array<engine::Ref<engine::Component>, static_cast<size_t>(ScreenId::None)> _screens;
    ScreenId _front = ScreenId::None;
    ScreenId _countsAs = ScreenId::None;
    // What Show has shown and not hidden since: the front and the screens under it.
    std::bitset<static_cast<size_t>(ScreenId::None)> _shown;
};
