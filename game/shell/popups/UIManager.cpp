#include "game/shell/popups/UIManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataLinks.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/services/QM_Data.h"
#include "game/shell/popups/IPopupDailyReward.h"
#include "game/shell/popups/IPopupGalleryInfo.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/IPopupInitNumber.h"
#include "game/shell/popups/IPopupLeaderboard.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupAskQuit.h"
#include "game/shell/popups/PopupAskQuitLayout.h"
#include "game/shell/popups/PopupNewItem.h"
#include "game/shell/popups/PopupNewItemLayout.h"
#include "game/shell/popups/PopupQuitGameLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/ToastLayout.h"
#include "game/shell/startup/LoadingUI.h"

namespace {
// Above the screens, below the screen-change cover and the input blocker.
constexpr int kOwnCanvasSortingOrder = 50;
}  // namespace

void UIManager::RegisterShellPopups(PopupRegistry& registry) {
    if (!registry.Has("Popups\\PopupAskQuit")) {
        registry.Register("Popups\\PopupAskQuit", PopupAskQuitTemplate());
    }
    if (!registry.Has("Popups\\PopupQuitGame")) {
        registry.Register("Popups\\PopupQuitGame", PopupQuitGameTemplate());
    }
    if (!registry.Has("Popups\\PopupNewItem")) {
        registry.Register("Popups\\PopupNewItem", PopupNewItemTemplate());
    }
}

void UIManager::Awake() {
    if (DataLinks* links = DataLinks::Get()) {
        // Found again when a save fails rather than captured: the hub may be gone by then.
        links->saveFailed = [] {
            if (UIManager::Exists()) {
                UIManager::Instance()->ShowToast(UserData::SAVE_FAILED_TOAST);
            }
        };
    }
    if (!Object().GetComponentInParent<engine::Canvas>()) {
        // Made by Instance() without a layout: it becomes a canvas of its own.
        auto* canvas = Object().AddComponent<engine::Canvas>();
        canvas->sortingOrder = kOwnCanvasSortingOrder;
        canvas->matchByShape = true;
    }
    engine::GameObject* parent = Object().Find("PopupParent");
    if (!parent) {
        parent = engine::GameObject::Create("PopupParent", GetGameObject());
        parent->Transform().StretchToParent();
    }
    _popupParent = parent;
    if (!_toast.build) {
        _toast = ToastTemplate();
    }
    if (PopupRegistry* registry = PopupRegistry::Get()) {
        RegisterShellPopups(*registry);
    }

    if (Popup* leaderboard = LoadPopup(_popupLeaderboard, "PopupLeaderboard")) {
        if (auto* init = dynamic_cast<IPopupLeaderboard*>(leaderboard)) {
            init->InitListLeaderboard(Configs::NUM_SHOW_LEADERBOARD);
        }
    }
    LoadPopup(_popupDailyReward, "PopupDailyReward");
    LoadPopup(_popupTaskController, "PopupTask");

    GameContext* context = GameContext::Current();
    engine::Engine* engine = engine::Engine::Current();
    if (context && engine && !context->Prefs().MovedAside().empty()) {
        engine->Routines().RunAsync(TellUnreadProgress(engine::Ref<UIManager>(this)));
    }
}

engine::Routine UIManager::TellUnreadProgress(engine::Ref<UIManager> manager) {
    co_await engine::WaitUntil([] {
        const LoadingUI* loading = LoadingUI::Instance();
        return !loading || loading->IsLoadingComplete;
    });
    if (UIManager* self = manager.Get()) {
        self->ShowToast(UserData::READ_FAILED_TOAST);
    }
}

Popup* UIManager::LoadPopup(engine::Ref<Popup>& slot, std::string_view name) {
    if (Popup* loaded = slot.Get()) {
        return loaded;
    }
    const std::string path = _rootFolder + std::string(name);
    PopupRegistry* registry = PopupRegistry::Get();
    const engine::ObjectTemplate* popupTemplate = registry ? registry->Find(path) : nullptr;
    if (!popupTemplate || !popupTemplate->build) {
        engine::Log::Error("UIManager: no popup template is registered at " + path + ".");
        return nullptr;
    }
    engine::GameObject* parent = _popupParent.Get();
    engine::GameObject* object = popupTemplate->build(parent);
    Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
    if (!popup) {
        engine::Log::Error("UIManager: the template at " + path + " did not build a popup.");
        if (object) {
            engine::GameObject::Destroy(object);
        }
        return nullptr;
    }
    slot = popup;
    popup->InitPopup(parent);
    return popup;
}

template <class Interface>
Interface* UIManager::OpenPopup(engine::Ref<Popup>& slot, std::string_view name) {
    Popup* popup = LoadPopup(slot, name);
    if (!popup) {
        return nullptr;
    }
    ShowPopup(popup->GetGameObject());
    auto* init = dynamic_cast<Interface*>(popup);
    if (!init) {
        engine::Log::Error("UIManager: the popup " + std::string(name) +
                           " has no initialisation to call; it is shown as it is.");
    }
    return init;
}

void UIManager::ShowPopup(engine::GameObject* popup) {
    if (!popup) {
        return;
    }
    popup->SetActive(true);
    popup->SetAsLastSibling();
}

void UIManager::ShowPopupLeaderboard(int numShow) {
    if (auto* p = OpenPopup<IPopupLeaderboard>(_popupLeaderboard, "PopupLeaderboard")) {
        p->InitListLeaderboard(numShow);
    }
}

void UIManager::ShowPopupDailyReward() {
    if (auto* p = OpenPopup<IPopupDailyReward>(_popupDailyReward, "PopupDailyReward")) {
        p->SetInfoDailyReward();
    }
}

void UIManager::ShowTaskPopup() {
    if (auto* p = OpenPopup<IPopupInit>(_popupTaskController, "PopupTask")) {
        p->Init();
    }
}

void UIManager::ShowPopupAskQuit() {
    if (Popup* popup = LoadPopup(_popupAskQuit, "PopupAskQuit")) {
        ShowPopup(popup->GetGameObject());
    }
}

void UIManager::ShowPopupQuitGame() {
    if (Popup* popup = LoadPopup(_popupQuitGame, "PopupQuitGame")) {
        ShowPopup(popup->GetGameObject());
    }
}

Popup* UIManager::TopmostPopup() const {
    engine::GameObject* parent = _popupParent.Get();
    if (!parent) {
        return nullptr;
    }
    for (size_t i = parent->ChildCount(); i-- > 0;) {
        engine::GameObject* child = parent->Child(i);
        if (child && child->ActiveSelf() && !child->IsDestroyed()) {
            if (auto* popup = child->GetComponent<Popup>()) {
                return popup;
            }
        }
    }
    return nullptr;
}

void UIManager::ShowPopupClaimGift() {
    if (auto* p = OpenPopup<IPopupInit>(_popupClaimGift, "PopupClaimGift")) {
        p->Init();
    }
}

void UIManager::ShowPopupProfile() {
    if (auto* p = OpenPopup<IPopupInit>(_popupProfileController, "PopupProfile")) {
        p->Init();
    }
}

void UIManager::ShowPopupAvatar() {
    if (auto* p = OpenPopup<IPopupInit>(_popupAvatarController, "PopupAvatar")) {
        p->Init();
    }
}

void UIManager::ShowPopupNewItem(std::shared_ptr<engine::Sprite> sprItem) {
    if (auto* p = OpenPopup<PopupNewItem>(_popupNewItem, "PopupNewItem")) {
        p->InitItem(std::move(sprItem));
    }
}

void UIManager::ShowPopupSetting() {
    if (auto* p = OpenPopup<IPopupInit>(_popupSettingController, "PopupSetting")) {
        p->Init();
    }
}

void UIManager::ShowPopupFreeDiamond() {
    if (auto* p = OpenPopup<IPopupInit>(_popupFreeDiamondController, "PopupFreeDiamond")) {
        p->Init();
    }
}

void UIManager::ShowPopupGift(const std::vector<ItemData>& listItemData, int bonusDiamond) {
    if (auto* p = OpenPopup<IPopupGift>(_popupGiftController, "PopupGift")) {
        p->Init(listItemData, bonusDiamond);
    }
}

void UIManager::ShowPopupGiftReceived(const std::vector<ItemData>& listItemData, int bonusDiamond) {
    if (auto* p = OpenPopup<IPopupGift>(_popupGiftReceivedController, "PopupGiftReceived")) {
        p->Init(listItemData, bonusDiamond);
    }
}

void UIManager::ShowPopupHintBattle(int indexHint) {
    if (auto* p = OpenPopup<IPopupInitNumber>(_popupHintBattle, "PopupHintBattle")) {
        p->Init(indexHint);
    }
}

void UIManager::ShowPopupRating() {
    engine::Log::Info("UIManager-ShowPopupRating-Start");
    UserData* data = UserData::Instance();
    if (!QuillmereSDK::QM_Data::GetBoolData("rating_popup") || !data || data->IsDoneRating()) {
        return;
    }
    if (!_popupRatingController) {
        engine::Log::Info("UIManager-ShowPopupRating-Init");
        if (!LoadPopup(_popupRatingController, "PopupRating")) {
            return;
        }
    }
    engine::Log::Info("UIManager-ShowPopupRating-ShowPopup");
    ShowPopup(_popupRatingController->GetGameObject());
    data->SetTimePlayShowRate(0);
}

void UIManager::ShowPopupGalleryInfo(int indexDoll, const DollGalleryData& dollGalleryData,
                                     ItemGalleryController* itemGalleryController) {
    if (auto* p = OpenPopup<IPopupGalleryInfo>(_popupGalleryInfoController, "PopupGalleryInfo")) {
        p->Init(indexDoll, dollGalleryData, itemGalleryController);
    }
}

void UIManager::ShowPopupFreeDiamondReceived(int diamondNum) {
    if (auto* p =
            OpenPopup<IPopupInitNumber>(_popupFreeDiamondReceived, "PopupFreeDiamondReceived")) {
        p->Init(diamondNum);
    }
}

void UIManager::CheckDoTask(TaskType taskType) {
    if (auto* task = dynamic_cast<IPopupTask*>(_popupTaskController.Get())) {
        task->CheckDoTask(taskType);
        return;
    }
    // Once per kind of task: every item button reports, and one line says all there is to say.
    const auto bit = 1u << static_cast<unsigned>(taskType);
    if ((_uncountedTasksLogged & bit) != 0) return;
    _uncountedTasksLogged |= bit;
    engine::Log::Warning("UIManager: there is no daily task popup; the task event " +
                         std::string(EnumName(taskType)) + " is not counted.");
}

bool UIManager::IsShowPopupTask() const {
    Popup* task = _popupTaskController.Get();
    return task && task->IsVisible();
}

void UIManager::ShowToast(const std::string& message) {
    if (!_allowToast) {
        return;
    }
    if (!_toast.build) {
        return;
    }
    engine::GameObject* object = _toast.build(GetGameObject());
    Toast* toast = object ? object->GetComponent<Toast>() : nullptr;
    if (!toast) {
        engine::Log::Error("UIManager: the toast template did not build a toast.");
        if (object) {
            engine::GameObject::Destroy(object);
        }
        return;
    }
    object->Transform().SetLocalPosition({0, 0});
    toast->ShowToast(message, kToastHeight, kToastTime);
    _allowToast = false;
    // An async step rather than a routine of the hub, so hiding the hub cannot leave toasts
    // blocked for good.
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(AllowToastAfterPause(engine::Ref<UIManager>(this)));
    }
}

engine::Routine UIManager::AllowToastAfterPause(engine::Ref<UIManager> manager) {
    co_await engine::WaitRealSeconds(kToastPauseSeconds);
    if (UIManager* self = manager.Get()) {
        self->_allowToast = true;
    }
}

const engine::Ref<Popup>* UIManager::SlotFor(std::string_view name) const {
    return const_cast<UIManager*>(this)->SlotFor(name);
}

engine::Ref<Popup>* UIManager::SlotFor(std::string_view name) {
    struct Entry {
        std::string_view name;
        engine::Ref<Popup> UIManager::*slot;
    };
    static const Entry entries[] = {
        {"PopupAskQuit", &UIManager::_popupAskQuit},
        {"PopupQuitGame", &UIManager::_popupQuitGame},
        {"PopupLeaderboard", &UIManager::_popupLeaderboard},
        {"PopupProfile", &UIManager::_popupProfileController},
        {"PopupAvatar", &UIManager::_popupAvatarController},
        {"PopupNewItem", &UIManager::_popupNewItem},
        {"PopupSetting", &UIManager::_popupSettingController},
        {"PopupFreeDiamond", &UIManager::_popupFreeDiamondController},
        {"PopupGift", &UIManager::_popupGiftController},
        {"PopupGiftReceived", &UIManager::_popupGiftReceivedController},
        {"PopupRating", &UIManager::_popupRatingController},
        {"PopupDailyReward", &UIManager::_popupDailyReward},
        {"PopupTask", &UIManager::_popupTaskController},
        {"PopupClaimGift", &UIManager::_popupClaimGift},
        {"PopupGalleryInfo", &UIManager::_popupGalleryInfoController},
        {"PopupFreeDiamondReceived", &UIManager::_popupFreeDiamondReceived},
        {"PopupHintBattle", &UIManager::_popupHintBattle},
    };
    for (const Entry& e : entries) {
        if (e.name == name) {
            return &(this->*(e.slot));
        }
    }
    return nullptr;
}

Popup* UIManager::LoadedPopup(std::string_view name) const {
    const engine::Ref<Popup>* slot = SlotFor(name);
    return slot ? slot->Get() : nullptr;
}

PopupAskQuit* UIManager::GetPopupAskQuit() const {
    return dynamic_cast<PopupAskQuit*>(_popupAskQuit.Get());
}

PopupNewItem* UIManager::GetPopupNewItem() const {
    return dynamic_cast<PopupNewItem*>(_popupNewItem.Get());
}
