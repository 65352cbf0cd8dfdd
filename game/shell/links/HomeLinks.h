#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
}

// What the progression popups (tasks, calendar, gifts, profile) call on the home screen and the
// dress-up session, which are built beside them: the badges, the hint hands, the avatar, the
// two flows a task's go button starts, the diamond counter the coins fly to and the refresh of
// an unlocked item's button. The screens install their entry points when they are built; a link
// nobody installed is skipped (Call) or logged where the player would miss it.
class HomeLinks final : public engine::EngineSystem {
  public:
    // The current engine's links, installed by the run's set-up; null before
    // that.
    static HomeLinks* Get();

    std::function<void()> showHideNotiTask;
    std::function<void()> showHideNotiDaily;
    std::function<void()> setAvatar;
    // Shows or hides the home doll's tap hint hand.
    std::function<void(bool)> showTapHand;
    // Points the second hand at the home screen's reward button.
    std::function<void()> showRewardHand;
    std::function<void()> offHand;
    // The battle flow from home (the screen change, the battle background chooser).
    std::function<void()> handleShowBattle;
    // The free dress-up from home, behind the screen-change cover.
    std::function<void()> openAvatarMode;
    std::function<void()> endTutorial;
    // The diamond counter of the screen that is showing (home's, else the session's).
    std::function<engine::GameObject*()> diamondCounter;
    // An active dress-up session shows the item's new state on its button.
    std::function<void(const ItemData&)> refreshItemButton;

    // Runs a link without arguments when it is installed.
    static void Call(std::function<void()> HomeLinks::*link);
    static engine::GameObject* DiamondCounter();
    static void RefreshItemButton(const ItemData& item);

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
