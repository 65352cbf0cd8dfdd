#pragma once
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemListController.h"
#include "game/modes/cosplay/CosplayPreview.h"
#include "game/modes/cosplay/CosplaySceneController.h"
#include "game/modes/cosplay/CosplayUI.h"
#include "game/modes/cosplay/ItemCosplay.h"
#include "game/modes/cosplay/WinLoseCosplayController.h"
#include "game/services/RewardedLink.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/modes/ModesWorld.h"

namespace cosplay_tests {

// The whole game on its home screen with the daily reward claimed, a rewarded video that
// answers only when the test says so, and the cosplay screens found by type. The targets are
// those of the content's fixed table: 0 (girl, item 5, free), 2 (one video), 5 (400 diamonds),
// 8 (three videos).
struct CosplayWorld : modes_tests::ModesWorld {
    using ITEM_TYPE = Configs::ITEM_TYPE;

    // seedData: files copied into the data folder before the run starts (a restart).
    explicit CosplayWorld(const std::filesystem::path& seedData = {}, int width = 540,
                          int height = 960)
        : ModesWorld(width, height) {
        if (!seedData.empty()) {
            for (const auto& file : std::filesystem::directory_iterator(seedData)) {
                std::filesystem::copy(file.path(), run.world->DataDir() / file.path().filename(),
                                      std::filesystem::copy_options::overwrite_existing);
            }
        }
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        QuillmereSDK::RewardedLink::Get()->showRewarded = [this](std::function<void(bool)> done) {
            videos.push_back(std::move(done));
        };
    }

    // Answers the oldest video asked for.
    void AnswerVideo(bool earned) {
        ASSERT_FALSE(videos.empty()) << "no video was asked for";
        auto done = std::move(videos.front());
        videos.pop_front();
        done(earned);
        Frames(1);
    }

    UserData& Data() { return *UserData::Instance(); }
    CosplaySceneController* List() { return Find<CosplaySceneController>(); }
    ItemCosplay* Entry(int index) {
        const auto& entries = List()->ListItemCosplay();
        return index < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(index)].Get()
                                                        : nullptr;
    }
    CosplayUI* Panel() { return Find<CosplayUI>(); }
    WinLoseCosplayController* Result() { return Find<WinLoseCosplayController>(); }
    const UserCosplayData& Record(int index) {
        return *Data().cosplayData.GetCosplayByIndex(index);
    }

    bool OpenList() { return TapThroughTransition("OnClickCosplay"); }
    bool StartTarget(int index) {
        return TapThroughTransition("ItemCosplay" + std::to_string(index));
    }
    // The tab of the category, then the item of that number, through their own tap handlers.
    bool Wear(ITEM_TYPE type, int code) {
        for (const auto& tab : Session()->ListCatalouge()) {
            if (tab && tab->Object().ActiveSelf() && tab->GetCatalougeItemType() == type) {
                tab->OnClickCatalogueBtn();
                break;
            }
        }
        for (const auto& ref : Session()->ListButtonItems()) {
            ItemBtn* button = ref.Get();
            if (button && button->Object().ActiveSelf() && button->GetItemType() == type &&
                button->GetItemIndex() == code && !button->IsLockedDailyReward()) {
                button->OnClickBtn();
                Frames(1);
                return true;
            }
        }
        return false;
    }
    // Through the check button and the confirmation panel to the result.
    bool Confirm() {
        const bool checked = Tap("OnClickCheck");
        Frames(2);
        const bool confirmed = Tap("OnClickCheckWinLoseCosplay");
        Frames(2);
        return checked && confirmed;
    }
    // The text of a save file, or "" when there is none.
    std::string SaveText(const std::string& identifier) {
        std::ifstream in(run.world->DataDir() / identifier);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string PercentText() { return Panel()->txtPercent->GetText(); }

    std::deque<std::function<void(bool)>> videos;
};

}  // namespace cosplay_tests
