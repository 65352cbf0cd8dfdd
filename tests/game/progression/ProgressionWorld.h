#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/progression/ProgressionPopups.h"
#include "game/progression/ProgressionSetup.h"
#include "game/services/RewardedLink.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/modes/ModesWorld.h"

namespace progression_tests {

// The whole game headless with the real progression popups (the daily reward popup included,
// unlike the modes' world) on the virtual clock.
class ProgressionWorld : public modes_tests::ModesWorld {
  public:
    using ModesWorld::ModesWorld;
    void Start() {
        modes_tests::ModesWorld::Start();
        ProgressionPopups::RegisterReplacing(*PopupRegistry::Get());
        ProgressionSetup::Install(run.Engine());
    }
    // The same with the developer panel, as --dev runs have it.
    void StartWithDeveloperPanel() {
        ProgressionPopups::RegisterReplacing(*PopupRegistry::Get());
        ProgressionSetup::Install(run.Engine());
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
        AnswerRemote();
        StartupOptions options;
        options.dev = true;
        game::RegisterGameScenes(run.Engine(), options);
        run.Engine().Scenes().LoadScene(0);
    }
    // Started, at home, with the daily reward claimed so no popup opens by itself.
    void StartAtHome() {
        Start();
        RunUntilMainScene();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        RunUntilHome();
        Advance(1);
    }

    // Every rewarded video answers at once with `earned`; counts the requests.
    void AnswerVideos(bool earned) {
        QuillmereSDK::RewardedLink::Get()->showRewarded = [this,
                                                           earned](std::function<void(bool)> done) {
            ++videosAsked;
            done(earned);
        };
    }

    // Records every write of the diamond balance.
    void RecordGem() {
        EventManager::Instance()->_updateGem.Add(
            [this] { gemWrites.push_back(UserData::Instance()->Gem()); });
    }

    template <class T>
    T* LoadedPopup(const std::string& name) {
        UIManager* ui = UIManager::Instance();
        return ui ? dynamic_cast<T*>(ui->LoadedPopup(name)) : nullptr;
    }
    bool IsShown(const std::string& name) {
        UIManager* ui = UIManager::Instance();
        ::Popup* popup = ui ? ui->LoadedPopup(name) : nullptr;
        return popup && popup->IsVisible();
    }
    size_t Plays(Configs::SOUND_INDEX sound) {
        return run.audio->PlayCount(SFXManager::SoundPath(sound));
    }
    // Every item of both dolls unlocked, then the given ones in the given states.
    struct LockedItem {
        Configs::ITEM_TYPE type;
        int index;
        DollType doll;
        Configs::STATE_ITEM state;
    };
    static void SetLocks(const std::vector<LockedItem>& locked) {
        UserData* data = UserData::Instance();
        for (auto* states : {&data->dataGirl, &data->dataBoy}) {
            for (auto& [type, text] : *states) {
                text.assign(text.size(), '1');
            }
        }
        for (const LockedItem& item : locked) {
            auto& states = item.doll == DollType::GIRL ? data->dataGirl : data->dataBoy;
            states[item.type][static_cast<size_t>(item.index)] =
                static_cast<char>('0' + static_cast<int>(item.state));
        }
        data->SaveDataDoll();
    }

    // Today's task table as the store would hold it after the day's draw: (type, progress),
    // claimed marks per slot.
    static void StoreTasks(const UserData::TaskProgress& tasks, const std::vector<int>& done) {
        UserData* data = UserData::Instance();
        data->SetFirstInitTaskPerDay(true);
        data->SaveItemTaskProgress(tasks, done);
    }

    // Copies the preference store and save files into another world's data folder, as a
    // restart of the game on the same device would find them.
    void CopyDataTo(const std::filesystem::path& to) const {
        for (const auto& entry : std::filesystem::directory_iterator(run.world->DataDir())) {
            std::filesystem::copy(entry.path(), to / entry.path().filename(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
    }

    int videosAsked = 0;
    std::vector<float> gemWrites;
};

}  // namespace progression_tests
