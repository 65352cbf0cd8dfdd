#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CatalogueBarLayout.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemListController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/GamePlayLayout.h"
#include "game/progression/ProgressionPopups.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/EventService.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/ToastLayout.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/dressing/DollFixture.h"
#include "tests/support/UiTestHelpers.h"

namespace catalogue_test {

using T = Configs::ITEM_TYPE;
using Mode = Configs::GAME_MODE;

// An item code in two digits.
inline std::string Code2(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// What happened during a tap, in order, from every recording fake of the world.
struct Journal {
    std::vector<std::string> entries;
    // Called before every entry, so a probe can add what it sees at that moment.
    std::function<void()> beforeEntry;
    void Add(std::string entry) {
        if (beforeEntry) {
            beforeEntry();
        }
        entries.push_back(std::move(entry));
    }
};

class JournalEvents final : public QuillmereSDK::EventService {
  public:
    explicit JournalEvents(Journal& journal) : _journal(journal) {}
    void LogAnalyticsEvent(const std::string& name,
                           const std::vector<QuillmereSDK::AnalyticsParameter>&) override {
        names.push_back(name);
        _journal.Add("event " + name);
    }
    void SendAttributionEvent(const std::string&,
                              const std::map<std::string, std::string>&) override {}
    std::vector<std::string> names;

  private:
    Journal& _journal;
};

class JournalHaptics final : public engine::Haptics {
  public:
    explicit JournalHaptics(Journal& journal) : _journal(journal) {}
    void Vibrate(int milliseconds) override {
        _journal.Add("vibrate " + std::to_string(milliseconds));
    }

  private:
    Journal& _journal;
};

// The daily task popup as the hub sees it: counts the task events.
class CountingTaskPopup : public Popup, public IPopupTask {
  public:
    void CheckDoTask(TaskType taskType) override {
        if (taskType == TaskType::UNLOCK_NEW_ITEM) {
            ++unlockNewItem;
        }
    }
    int unlockNewItem = 0;
};

// Listens to what the catalogue asks of the session and passes every call on to the real one
// (GamePlay), so that a test can check the order of the steps of a tap.
class ListeningSession : public CatalogueSession {
  public:
    ListeningSession(CatalogueSession& session, Journal& journal)
        : _session(session), _journal(journal) {}

    int backToNone = 0;

    Mode GameMode() const override { return _session.GameMode(); }
    int IndexBgBattle() const override { return _session.IndexBgBattle(); }
    int ChoiceItemCount() const override { return _session.ChoiceItemCount(); }
    void SetChoiceItemCount(int value) override {
        _journal.Add("count " + std::to_string(value));
        _session.SetChoiceItemCount(value);
    }
    void SelectItemPreview(ItemBtn* itemBtn, bool isCountItemBattle,
                           bool isUpdateProgressCosplay) override {
        _journal.Add("select " + itemBtn->Name() + (isCountItemBattle ? " count" : "") +
                     (isUpdateProgressCosplay ? " cosplay" : ""));
        _session.SelectItemPreview(itemBtn, isCountItemBattle, isUpdateProgressCosplay);
    }
    void HandleSelectBackItemNone() override {
        ++backToNone;
        _journal.Add("back to none");
        _session.HandleSelectBackItemNone();
    }
    void LoadItemButton(T itemType) override { _session.LoadItemButton(itemType); }
    void ChangeCatalogueBtn(CatalogueBtn* btn) override { _session.ChangeCatalogueBtn(btn); }
    CatalogueBtn* CurrentCatalogueBtn() const override { return _session.CurrentCatalogueBtn(); }

  private:
    CatalogueSession& _session;
    Journal& _journal;
};

// Previews of the girl used by the tests: front hair is numbered from 01 (a must-have
// category), the necklace from its "none" item 00; 40 outfits for scrolling.
inline void WriteCatalogueContent(testing_support::ContentFixture& content) {
    content.AddPreviews(DollType::GIRL, T::FRONT_HAIR, {1, 2, 3, 5, 14, 22});
    content.AddPreviews(DollType::GIRL, T::NECKLACE, {0, 1, 2, 3, 5});
    std::vector<int> outfits;
    for (int n = 1; n <= 40; ++n) {
        outfits.push_back(n);
    }
    content.AddPreviews(DollType::GIRL, T::OUTFIT, outfits);
    content.AddPreviews(DollType::GIRL, T::SCENERY, {0, 1, 2, 5});
    content.AddPreviews(DollType::GIRL, T::PLAIN, {0, 1, 3});
    content.AddPreviews(DollType::GIRL, T::PATTERN, {0, 2});
    content.AddPreviews(DollType::GIRL, T::GRADIENT, {0, 7});
    content.AddPreviews(DollType::BOY, T::FRONT_HAIR, {1, 2, 3});
    for (const char* picture :
         {"Background/Scenery/Scenery01", "Background/Scenery/Scenery02",
          "Background/Scenery/Scenery05", "Background/Plain/Plain01", "Background/Plain/Plain03",
          "Background/Pattern/Pattern02", "Background/Gradient/Gradient07"}) {
        content.AddPicture(picture);
    }
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        content.AddPicture("Ui/TabIcon/TabIcon" + Code2(t));
        content.AddPicture("Ui/TabIconChristmas/TabIconChristmas" + Code2(t));
    }
    content.WriteText("Json/ItemNew.json",
                      R"({"listItemGirlNew": [{"itemType": "NECKLACE", "listItemId": [5]},
                                              {"itemType": "OUTFIT", "listItemId": [38, 39]}],
                          "listItemBoyNew": []})");
}

// The real dress-up session (GamePlay as its layout builds it) on a 1080 x 1920 canvas, shown
// and started in dress-up mode, on the fixture content: its couple wears the fixture skeleton, and
// its item grid and tab bar are the catalogue under test. Also the popup hub with a counting task
// popup, the sound player on a recording device, and every tap step journaled. The session
// registers itself as the catalogue's session; Listen() puts a listener in front of it.
struct CatalogueWorld {
    // moreContent adds to the fixture content before the session starts.
    explicit CatalogueWorld(
        const std::function<void(testing_support::ContentFixture&)>& moreContent = {}) {
        WriteCatalogueContent(dolls.game.Content());
        if (moreContent) moreContent(dolls.game.Content());
        dolls.Start();
        audio = std::make_shared<engine::RecordingAudioDevice>();
        engine::AudioSystem::Install(dolls.game.Engine(), audio);
        auto events = std::make_unique<JournalEvents>(journal);
        this->events = events.get();
        dolls.game.Context().SetEvents(std::move(events));
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
        engine::Platform::Get()->haptics = std::make_unique<JournalHaptics>(journal);
        journal.beforeEntry = [this] { NoteSounds(); };

        PopupRegistry::Get()->Register("Popups\\PopupTask", TaskPopupTemplate());
        ProgressionPopups::RegisterOpenings(*PopupRegistry::Get());
        UIManager* ui = UIManager::Instance();
        ui->SetToastTemplate({"Toast", [this](engine::GameObject* parent) {
                                  engine::GameObject* toast = ToastTemplate().build(parent);
                                  toastBuilt = true;
                                  return toast;
                              }});
        taskPopup = dynamic_cast<CountingTaskPopup*>(ui->LoadedPopup("PopupTask"));

        canvas = testing_support::MakeCanvas("Canvas");
        testing_support::Events(World());
        session = GamePlayLayout::Build(canvas->GetGameObject());
        CoupleDollController* couple = session->coupleDoll.Get();
        doll = couple->GetDollGirl();
        boy = couple->GetDollBoy();
        for (DollController* d : {doll, boy}) {
            d->GetAnim()->SetSkeletonData(dolls.data);
        }
        couple->ResetSkinCoupleDoll();
        tabBar = session->_catalogueList.Get();
        itemList = session->_itemList.Get();
        session->Show(true);
        // Dress-up with the girl as the dressed doll, as the home screen's button starts it.
        session->SetGameMode(Mode::DRESS_UP, DollType::GIRL, -1);
        World().Advance(0.2);  // the session sizes its catalogue area once shown
        // The fixture content has no skin previews: the start's first tab logged their reload.
        dolls.game.Logs().Clear();
        this->events->names.clear();
        journal.entries.clear();
    }
    ~CatalogueWorld() { CatalogueSession::SetCurrent(nullptr); }

    static engine::ObjectTemplate TaskPopupTemplate() {
        return {
            "PopupTask", [](engine::GameObject* parent) {
                PopupLayout layout = PopupLayout::Build(parent, "PopupTask", "Tasks", {800, 800});
                auto* popup = layout.root->AddComponent<CountingTaskPopup>();
                layout.Wire(*popup);
                return layout.root;
            }};
    }

    // The lock states as the loading screen builds them.
    void BuildLockStates() {
        dolls.userData->LoadDataCatalouge();
        dolls.userData->CheckData();
    }

    // The session in that mode with the girl dressed, as a screen change starts it.
    void SetMode(Mode mode) {
        session->SetGameMode(mode, DollType::GIRL, -1);
        World().Frames(1);
    }

    // From now on the catalogue reaches the session through a listener that journals its calls.
    ListeningSession& Listen() {
        listener = std::make_unique<ListeningSession>(*session, journal);
        CatalogueSession::SetCurrent(listener.get());
        return *listener;
    }

    // Opens a category in the grid through the session, as a tab tap does.
    void Open(T type) {
        session->LoadItemButton(type);
        World().Frames(1);
    }

    ItemBtn* Button(const std::string& name) const {
        for (const auto& ref : itemList->ListButtonItems()) {
            ItemBtn* button = ref.Get();
            if (button && button->Object().ActiveSelf() && button->Name() == name) {
                return button;
            }
        }
        return nullptr;
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        names.reserve(static_cast<size_t>(itemList->ShownCount()));
        for (int i = 0; i < itemList->ShownCount(); ++i) {
            names.push_back(itemList->ButtonAt(i)->Name());
        }
        return names;
    }
    // The output pixel at a fraction of an object's rectangle (0, 0 bottom-left; 1, 1 top-right).
    engine::Vec2 PixelIn(const engine::GameObject& object, engine::Vec2 fraction) const {
        engine::Vec2 corners[4];
        object.Transform().WorldCorners(corners);
        const engine::Vec2 point{corners[0].x + (corners[2].x - corners[0].x) * fraction.x,
                                 corners[0].y + (corners[2].y - corners[0].y) * fraction.y};
        return testing_support::PixelOf(*canvas, point);
    }

    // Taps the named object by raycast, as the script command does.
    bool Tap(const std::string& name) { return testing_support::TapName(World(), name); }
    // Records the skin changes of a category from now on, with that button's border, before
    // the doll's background sees them.
    void WatchSkins(T type, ItemBtn* button) {
        DollController::BackgroundLink link = doll->GetBackgroundController();
        auto background = link.UpdateBackground;
        link.UpdateBackground = [this, type, button, background](
                                    const std::vector<std::string>& list, DollController& d,
                                    bool choose) {
            if (choose) {
                std::string entry = "skin " + list[static_cast<size_t>(type)];
                entry += button->IsChosen() ? " border on" : " border off";
                journal.Add(entry);
            }
            if (background) {
                background(list, d, choose);
            }
        };
        doll->SetBackgroundController(std::move(link));
    }
    int UnlockNewItemSteps() const { return taskPopup ? taskPopup->unlockNewItem : -1; }
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        World().Engine().ForEachRoot([&](engine::GameObject& root) {
            std::vector<Toast*> toasts;
            root.GetComponentsInChildren<Toast>(toasts);
            for (Toast* toast : toasts) {
                if (toast->GetText()) {
                    texts.push_back(toast->GetText()->GetText());
                }
            }
        });
        return texts;
    }

    testing_support::TestWorld& World() { return dolls.game.World(); }
    void Frames(int count) { World().Frames(count); }
    UserData& Data() { return *dolls.userData; }

    void NoteSounds() {
        const size_t plays = audio ? audio->PlayCount("Audio/Sound/BUTTON") : 0;
        for (; soundsSeen < plays; ++soundsSeen) {
            journal.entries.push_back("sound BUTTON");
        }
    }

    doll_test::DollWorld dolls;
    std::shared_ptr<engine::RecordingAudioDevice> audio;
    Journal journal;
    size_t soundsSeen = 0;
    JournalEvents* events = nullptr;
    CountingTaskPopup* taskPopup = nullptr;
    bool toastBuilt = false;
    engine::Canvas* canvas = nullptr;
    GamePlay* session = nullptr;
    DollController* doll = nullptr;
    DollController* boy = nullptr;
    CatalogueListController* tabBar = nullptr;
    ItemListController* itemList = nullptr;
    std::unique_ptr<ListeningSession> listener;
};

}  // namespace catalogue_test
