#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/data/Configs.h"
#include "game/data/DollGalleryData.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

class ItemGalleryController;
class Popup;
class PopupAskQuit;
class PopupNewItem;
class PopupRegistry;

// The hub through which every screen opens its popups. Each popup is built from its template in
// the popup registry ("Popups\" + name) the first time it is needed, kept (popups are never
// destroyed) and shown on top of the others. It also shows the toast messages and forwards the
// daily-task events to the task popup.
class UIManager : public Singleton<UIManager> {
  public:
    static constexpr float kToastHeight = 300;
    static constexpr float kToastTime = 2;
    // After a toast, further toasts are dropped for this long (real time).
    static constexpr float kToastPauseSeconds = 0.6f;

    // Registers the popups of the shell (quit confirmation, new item) unless the registry
    // already holds a template for them.
    static void RegisterShellPopups(PopupRegistry& registry);

    // Builds the popup container, then loads the leaderboard, daily reward and task popups.
    void Awake() override;

    void ShowPopupLeaderboard(int numShow);
    void ShowPopupDailyReward();
    void ShowTaskPopup();
    void ShowPopupAskQuit();
    // "Leave the game?", for backing out of home.
    void ShowPopupQuitGame();
    void ShowPopupClaimGift();
    void ShowPopupProfile();
    void ShowPopupAvatar();
    void ShowPopupNewItem(std::shared_ptr<engine::Sprite> sprItem);
    void ShowPopupSetting();
    void ShowPopupFreeDiamond();
    void ShowPopupGift(const std::vector<ItemData>& listItemData, int bonusDiamond);
    void ShowPopupGiftReceived(const std::vector<ItemData>& listItemData, int bonusDiamond);
    void ShowPopupHintBattle(int indexHint);
    void ShowPopupRating();
    void ShowPopupGalleryInfo(int indexDoll, const DollGalleryData& dollGalleryData,
                              ItemGalleryController* itemGalleryController);
    void ShowPopupFreeDiamondReceived(int diamondNum);

    // Shows the popup (starting its entrance) and draws it above every other popup.
    void ShowPopup(engine::GameObject* popup);
    // Forwards a daily-task event to the task popup.
    void CheckDoTask(TaskType taskType);
    bool IsShowPopupTask() const;
    // Shows a toast unless one was shown less than 0.6 s ago (there is no queue).
    void ShowToast(const std::string& message);

    // The popup loaded under that template name ("PopupAskQuit"), or null before first use.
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
    // The popup of a slot, loading it on first use; null (logged) when it cannot be built.
    Popup* LoadPopup(engine::Ref<Popup>& slot, std::string_view name);
    // Loads, shows and returns the popup's initialisation interface.
    template <class Interface>
    Interface* OpenPopup(engine::Ref<Popup>& slot, std::string_view name);
    engine::Ref<Popup>* SlotFor(std::string_view name);
    const engine::Ref<Popup>* SlotFor(std::string_view name) const;
    static engine::Routine AllowToastAfterPause(engine::Ref<UIManager> manager);
    // Once the loading screen has gone: tells the player when the preference store was found
    // damaged at the start, so that values back at their defaults are no mystery.
    static engine::Routine TellUnreadProgress(engine::Ref<UIManager> manager);

    engine::ObjectTemplate _toast;
    engine::Ref<engine::GameObject> _popupParent;
    bool _allowToast = true;
    std::string _rootFolder = "Popups\\";

    engine::Ref<Popup> _popupAskQuit;
    engine::Ref<Popup> _popupQuitGame;
    engine::Ref<Popup> _popupLeaderboard;
    engine::Ref<Popup> _popupProfileController;
    engine::Ref<Popup> _popupAvatarController;
    engine::Ref<Popup> _popupNewItem;
    engine::Ref<Popup> _popupSettingController;
    engine::Ref<Popup> _popupFreeDiamondController;
    engine::Ref<Popup> _popupGiftController;
    engine::Ref<Popup> _popupGiftReceivedController;
    engine::Ref<Popup> _popupRatingController;
    engine::Ref<Popup> _popupDailyReward;
    engine::Ref<Popup> _popupTaskController;
    engine::Ref<Popup> _popupClaimGift;
    engine::Ref<Popup> _popupGalleryInfoController;
    engine::Ref<Popup> _popupFreeDiamondReceived;
    engine::Ref<Popup> _popupHintBattle;
};
