/*
 * Builds popups on demand from registered templates, keeps the built popup of each id and raises
 * the one being shown above its siblings. A request enters through Open, which wraps the id and
 * its arguments in a PopupOpening; the registry entry's function, or plain Show when it has none,
 * calls back into LoadPopup and ShowPopup. The _popups array is the shared state: LoadPopup fills
 * a slot, the LoadedPopup lookups only read it. Awake has to run before the first load, since it
 * sets the container popups are built under. Toasts take a separate path, gated by _allowToast and
 * reopened by a timed routine.
 */
#include "game/shell/popups/UIManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataLinks.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupAskQuit.h"
#include "game/shell/popups/PopupAskQuitLayout.h"
#include "game/shell/popups/PopupNewItem.h"
#include "game/shell/popups/PopupNewItemLayout.h"
#include "game/shell/popups/PopupOpening.h"
#include "game/shell/popups/PopupQuitGameLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/ToastLayout.h"
#include "game/shell/startup/LoadingUI.h"

namespace {
// Above the screens, below the screen-change cover and the input blocker.
constexpr int kOwnCanvasSortingOrder = 50;
}  // namespace

// The two quit popups leave their functions empty, so Open falls back to a plain Show for them;
// NewItem brings one because it has a sprite to hand over.
void UIManager::RegisterShellPopups(PopupRegistry& registry) {
    registry.Register(PopupId::AskQuit, {"PopupAskQuit", PopupAskQuitTemplate(), {}, {}});
    registry.Register(PopupId::QuitGame, {"PopupQuitGame", PopupQuitGameTemplate(), {}, {}});
    registry.Register(PopupId::NewItem,
                      {"PopupNewItem", PopupNewItemTemplate(), [](PopupOpening& opening) {
                           const auto* sprite = opening.Args<std::shared_ptr<engine::Sprite>>();
                           // ShowAs runs in the initializer, before sprite is tested, so an
                           // opening without the argument still brings up the popup and merely
                           // skips InitItem.
                           if (auto* popup = opening.ShowAs<PopupNewItem>(); popup && sprite) {
                               popup->InitItem(*sprite);
                           }
                       }});
}

void UIManager::Awake() {
    if (DataLinks* links = DataLinks::Get()) {
        // Found again when a save fails rather than captured: the hub may be gone by then.
        links->saveFailed = [] {
            // Instance() can make a hub, so Exists() is asked first: a late failed save must not
            // bring a new one to life.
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
    // A layout may have supplied the container already; only otherwise is one made.
    engine::GameObject* parent = Object().Find("PopupParent");
    if (!parent) {
        parent = engine::GameObject::Create("PopupParent", GetGameObject());
        parent->Transform().StretchToParent();
    }
    _popupParent = parent;
    // A template set earlier through SetToastTemplate is kept.
    if (!_toast.build) {
        _toast = ToastTemplate();
    }
    PopupRegistry* registry = PopupRegistry::Get();
    if (!registry) {
        return;
    }
    RegisterShellPopups(*registry);
    // Walks ids 0 to kPopupCount - 1; those without an entry or an atStart function are passed
    // over. The start functions get an empty std::any, so they cannot count on arguments.
    for (size_t i = 0; i < kPopupCount; ++i) {
        const auto id = static_cast<PopupId>(i);
        const PopupEntry* entry = registry->Find(id);
        if (entry && entry->atStart) {
            PopupOpening opening(*this, id, entry->name, std::any{});
            entry->atStart(opening);
        }
    }

    GameContext* context = GameContext::Current();
    engine::Engine* engine = engine::Engine::Current();
    if (context && engine && !context->Prefs().MovedAside().empty()) {
        engine->Routines().RunAsync(TellUnreadProgress(engine::Ref<UIManager>(this)));
    }
}

// Static and holding the hub through a Ref, because the wait may outlast the hub: the pointer is
// fetched and tested only afterwards.
engine::Routine UIManager::TellUnreadProgress(engine::Ref<UIManager> manager) {
    co_await engine::WaitUntil([] {
        const LoadingUI* loading = LoadingUI::Instance();
        // No loading screen counts as finished, so the wait does not hang when it has already
        // gone.
        return !loading || loading->IsLoadingComplete;
    });
    if (UIManager* self = manager.Get()) {
        self->ShowToast(UserData::READ_FAILED_TOAST);
    }
}

// A null registry and an unknown id end in the same logged error. The opening lives on the stack
// for this call only, so an entry's function must not keep a reference to it.
void UIManager::Open(PopupId id, const std::any& args) {
    PopupRegistry* registry = PopupRegistry::Get();
    const PopupEntry* entry = registry ? registry->Find(id) : nullptr;
    if (!entry) {
        engine::Log::Error("UIManager: no popup is registered as number " +
                           std::to_string(static_cast<int>(id)) + ".");
        return;
    }
    PopupOpening opening(*this, id, entry->name, args);
    if (entry->open) {
        entry->open(opening);
    } else {
        opening.Show();
    }
}

// Asks without building, so an entry can tell a first opening from a later one before Load fills
// the slot.
bool PopupOpening::IsLoaded() const {
    return _hub.LoadedPopup(_id) != nullptr;
}

Popup* PopupOpening::Load() {
    return _hub.LoadPopup(_id);
}

// A failed load shows nothing and gives null, so callers must test the result.
Popup* PopupOpening::Show() {
    Popup* popup = Load();
    if (popup) {
        _hub.ShowPopup(popup->GetGameObject());
    }
    return popup;
}

// A slot whose Ref still yields a popup is reused; an empty one leads to a build.
Popup* UIManager::LoadPopup(PopupId id) {
    const auto index = static_cast<size_t>(id);
    if (index >= _popups.size()) {
        return nullptr;
    }
    engine::Ref<Popup>& slot = _popups[index];
    if (Popup* loaded = slot.Get()) {
        return loaded;
    }
    PopupRegistry* registry = PopupRegistry::Get();
    const PopupEntry* entry = registry ? registry->Find(id) : nullptr;
    if (!entry) {
        engine::Log::Error("UIManager: no popup is registered as number " +
                           std::to_string(static_cast<int>(id)) + ".");
        return nullptr;
    }
    // The entry supplies the name and a second lookup, by path, the template: with the default
    // root folder, PopupAskQuit is sought as Popups\PopupAskQuit.
    const std::string path = _rootFolder + entry->name;
    const engine::ObjectTemplate* popupTemplate = registry->Find(path);
    if (!popupTemplate || !popupTemplate->build) {
        engine::Log::Error("UIManager: no popup template is registered at " + path + ".");
        return nullptr;
    }
    engine::GameObject* parent = _popupParent.Get();
    engine::GameObject* object = popupTemplate->build(parent);
    Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
    if (!popup) {
        engine::Log::Error("UIManager: the template at " + path + " did not build a popup.");
        // An object without a Popup component would otherwise stay behind in the container.
        if (object) {
            engine::GameObject::Destroy(object);
        }
        return nullptr;
    }
    // Filled before InitPopup runs, so a lookup from inside it already finds this popup instead of
    // building a second one.
    slot = popup;
    popup->InitPopup(parent);
    return popup;
}

void UIManager::ShowPopup(engine::GameObject* popup) {
    if (!popup) {
        return;
    }
    popup->SetActive(true);
    // TopmostPopup relies on this order when it searches from the last child.
    popup->SetAsLastSibling();
}

Popup* UIManager::TopmostPopup() const {
    engine::GameObject* parent = _popupParent.Get();
    if (!parent) {
        return nullptr;
    }
    // The test comes before the decrement, so the unsigned index never wraps: three children are
    // visited as 2, 1, 0.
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

void UIManager::CheckDoTask(TaskType taskType) {
    // Casting null gives null, so a task popup not yet loaded and one without IPopupTask both take
    // the logging path.
    if (auto* task = dynamic_cast<IPopupTask*>(LoadedPopup(PopupId::Task))) {
        task->CheckDoTask(taskType);
        return;
    }
    // Once per kind of task: every item button reports, and one line says all there is to say.
    const auto bit = 1u << static_cast<unsigned>(taskType);
    // Value 3 maps to bit 8, so each kind has its own flag; values must stay below the bit width
    // of unsigned.
    if ((_uncountedTasksLogged & bit) != 0) return;
    _uncountedTasksLogged |= bit;
    engine::Log::Warning("UIManager: there is no daily task popup; the task event " +
                         std::string(EnumName(taskType)) + " is not counted.");
}

bool UIManager::IsShowPopupTask() const {
    Popup* task = LoadedPopup(PopupId::Task);
    return task && task->IsVisible();
}

void UIManager::ShowToast(const std::string& message) {
    if (!_allowToast) {
        return;
    }
    if (!_toast.build) {
        return;
    }
    // Built under the hub, not the popup container, so TopmostPopup does not come across it.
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
    // Reached only once a toast was built, so a failed build starts no pause.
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

Popup* UIManager::LoadedPopup(PopupId id) const {
    // A negative id turns into a huge index here and fails the range test like any other unknown
    // one.
    const auto index = static_cast<size_t>(id);
    return index < _popups.size() ? _popups[index].Get() : nullptr;
}

Popup* UIManager::LoadedPopup(std::string_view name) const {
    const PopupRegistry* registry = PopupRegistry::Get();
    const std::optional<PopupId> id = registry ? registry->IdOf(name) : std::nullopt;
    return id ? LoadedPopup(*id) : nullptr;
}

// Null before the first load as well as for a popup of another class; it does not load.
PopupAskQuit* UIManager::GetPopupAskQuit() const {
    return dynamic_cast<PopupAskQuit*>(LoadedPopup(PopupId::AskQuit));
}

PopupNewItem* UIManager::GetPopupNewItem() const {
    return dynamic_cast<PopupNewItem*>(LoadedPopup(PopupId::NewItem));
}
