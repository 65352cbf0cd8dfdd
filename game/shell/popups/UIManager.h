#pragma once
#include <any>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/data/Configs.h"
#include "game/shell/popups/PopupId.h"

namespace engine {
class GameObject;
}  // namespace engine

class Popup;
class PopupAskQuit;
class PopupNewItem;
class PopupRegistry;

// The hub through which every screen opens its popups, by id. What a popup is (template, how it
// opens) is its own layer's entry in the popup registry; the hub builds it from its template
// ("Popups\" + name) the first time it is needed, keeps it (popups are never destroyed) and
// shows it on top of the others. It also shows the toast messages and forwards the daily-task
// events to the task popup.
//
//   ui->Open(PopupId::Leaderboard, Configs::NUM_SHOW_LEADERBOARD);
class UIManager : public Singleton<UIManager> {
  public:
    static constexpr float kToastHeight = 300;
    static constexpr float kToastTime = 2;
    // After a toast, further toasts are dropped for this long (real time).
    static constexpr float kToastPauseSeconds = 0.6f;

    // Registers the popups of the shell (quit confirmation, leave the game, new item) unless
    // the registry already holds a template for them.
    static void RegisterShellPopups(PopupRegistry& registry);

    // Builds the popup container, then loads the popups registered to load at the start
    // (the leaderboard, daily reward and task popups), in id order.
    void Awake() override;

    // Opens the popup through its registered open function, with what it shows (the rows of
    // the leaderboard, the gift's items...); an id nobody registered is logged.
    void Open(PopupId id, const std::any& args = {});

    // Shows the popup (starting its entrance) and draws it above every other popup.
    void ShowPopup(engine::GameObject* popup);
    // Forwards a daily-task event to the task popup.
    void CheckDoTask(TaskType taskType);
    bool IsShowPopupTask() const;
    // Shows a toast unless one was shown less than 0.6 s ago (there is no queue).
    void ShowToast(const std::string& message);

    // The popup, loading it on first use; null (logged) when it cannot be built.
    Popup* LoadPopup(PopupId id);
    // The popup once loaded, by id or by template name ("PopupAskQuit"); null before first use.
    Popup* LoadedPopup(PopupId id) const;
    Popup* LoadedPopup(std::string_view name) const;
    // The visible popup drawn above the others, or null.
    Popup* TopmostPopup() const;
    PopupAskQuit* GetPopupAskQuit() const;
    PopupNewItem* GetPopupNewItem() const;
    engine::GameObject* PopupParent() const { return _popupParent.Get(); }
    bool AllowToast() const { return _allowToast; }
    const std::string& RootFolder() const { return _rootFolder; }
    void SetToastTemplate(engine::ObjectTemplate toast) { _toast = std::move(toast); }

  private:
    unsigned _uncountedTasksLogged = 0;
    static engine::Routine AllowToastAfterPause(engine::Ref<UIManager> manager);
    // Once the loading screen has gone: tells the player when the preference store was found
    // damaged at the start, so that values back at their defaults are no mystery.
    static engine::Routine TellUnreadProgress(engine::Ref<UIManager> manager);

    engine::ObjectTemplate _toast;
    engine::Ref<engine::GameObject> _popupParent;
    bool _allowToast = true;
    std::string _rootFolder = "Popups\\";
    // The loaded popups, by id.
    std::array<engine::Ref<Popup>, kPopupCount> _popups;
};
