#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/DataCenter.h"
#include "game/modes/cosplay/CosplayChecklist.h"
#include "game/modes/cosplay/PopupCosplayTarget.h"
#include "game/shell/ui/UiParts.h"
#include "tests/game/modes/KeyPresses.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

namespace {

using cosplay_tests::CosplayWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

// Target 0: the girl in item 5 in these seven categories.
constexpr ITEM_TYPE kTarget0[] = {ITEM_TYPE::EYE,       ITEM_TYPE::EYEBROW, ITEM_TYPE::FRONT_HAIR,
                                  ITEM_TYPE::BACK_HAIR, ITEM_TYPE::MOUTH,   ITEM_TYPE::OUTFIT,
                                  ITEM_TYPE::HEADDRESS};
constexpr int kTargetItem = 5;

struct TargetWorld : CosplayWorld {
    TargetWorld() {
        EXPECT_TRUE(OpenList());
        EXPECT_TRUE(StartTarget(0));
    }
};

// A row as drawn: its mark and the item numbers of its two pictures (-1 for none).
struct DrawnRow {
    bool tick = false;
    int worn = -1;
    int wanted = -1;
};

int NumberOf(const engine::Image* image) {
    if (!image || !image->Object().ActiveInHierarchy() || !image->sprite) return -1;
    return DataCenter::ItemNumberOf(image->sprite->name).value_or(-1);
}

std::vector<DrawnRow> Drawn(const CosplayChecklistView& view) {
    const auto tick = UiParts::FindSprite("Ui/Mark/Tick");
    EXPECT_NE(tick, nullptr);
    std::vector<DrawnRow> rows;
    for (const auto& row : view.rows) {
        if (!row.root->ActiveInHierarchy()) continue;
        rows.push_back(
            {row.mark->sprite == tick, NumberOf(row.worn.Get()), NumberOf(row.wanted.Get())});
    }
    return rows;
}

// For a table of outfits (the right item, another item, a right item taken back), the ticks are
// the categories the progress bar counts, and each row shows what is worn and what is wanted.
TEST(CosplayChecklist, TicksFollowTheProgressBarForATableOfOutfits) {
    struct Step {
        ITEM_TYPE type;
        int item;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int ticks;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one right", {{ITEM_TYPE::EYE, kTargetItem}}, 1},
        {"three right",
         {{ITEM_TYPE::EYE, kTargetItem},
          {ITEM_TYPE::OUTFIT, kTargetItem},
          {ITEM_TYPE::MOUTH, kTargetItem}},
         3},
        {"a wrong one beside",
         {{ITEM_TYPE::FRONT_HAIR, kTargetItem}, {ITEM_TYPE::BACK_HAIR, 2}},
         1},
        {"a right one taken back",
         {{ITEM_TYPE::EYE, kTargetItem}, {ITEM_TYPE::OUTFIT, kTargetItem}, {ITEM_TYPE::EYE, 2}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TargetWorld game;
        for (const Step& step : c.steps) {
            ASSERT_TRUE(game.Wear(step.type, step.item)) << static_cast<int>(step.type);
        }
        game.Advance(0.5);
        CosplayUI* panel = game.Panel();
        ASSERT_NE(panel->checklist.Get(), nullptr);
        const std::vector<DrawnRow> rows = Drawn(*panel->checklist);
        ASSERT_EQ(rows.size(), std::size(kTarget0));
        int ticks = 0;
        const std::vector<std::string>& worn = game.Session()->GetDoll()->GetDollData();
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(EnumName(kTarget0[i])));
            const int wornNumber =
                DataCenter::ItemNumberOf(worn[static_cast<size_t>(kTarget0[i])]).value_or(-1);
            EXPECT_EQ(rows[i].tick, wornNumber == kTargetItem);
            EXPECT_EQ(rows[i].wanted, kTargetItem);
            if (wornNumber >= 0) {
                EXPECT_EQ(rows[i].worn, wornNumber);
            }
            ticks += rows[i].tick ? 1 : 0;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(ticks, panel->CountItemPick());
        // The bar's height is the share of the ticks.
        EXPECT_NEAR(
            panel->imgProgress->Transform().sizeDelta.y,
            CosplayRules::kBarHeight * static_cast<float>(ticks) / static_cast<float>(rows.size()),
            0.5f);

        // The result shows the same ticks as the panel had.
        ASSERT_TRUE(game.Confirm());
        game.Advance(0.5);
        ASSERT_NE(game.Result()->checklist.Get(), nullptr);
        const std::vector<DrawnRow> result = Drawn(*game.Result()->checklist);
        ASSERT_EQ(result.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(result[i].tick, rows[i].tick) << i;
            EXPECT_EQ(result[i].worn, rows[i].worn) << i;
            EXPECT_EQ(result[i].wanted, rows[i].wanted) << i;
        }
    }
}

TEST(CosplayChecklist, MakeChecksKeepsTheTargetsOrderAndReadsWhatIsWorn) {
    std::vector<std::string> worn(23);
    worn[static_cast<size_t>(ITEM_TYPE::EYE)] = "Eye/GirlEye05";
    worn[static_cast<size_t>(ITEM_TYPE::OUTFIT)] = "Outfit/GirlOutfit02";
    const std::vector<CosplayCheck> checks = MakeCosplayChecks(
        {ITEM_TYPE::OUTFIT, ITEM_TYPE::EYE, ITEM_TYPE::WINGS}, {ITEM_TYPE::EYE}, worn, 5);
    const std::vector<CosplayCheck> expected = {
        {ITEM_TYPE::OUTFIT, false, "Outfit/GirlOutfit02", 5},
        {ITEM_TYPE::EYE, true, "Eye/GirlEye05", 5},
        {ITEM_TYPE::WINGS, false, "", 5}};
    EXPECT_EQ(checks, expected);
    // A doll's data shorter than the categories reads as nothing worn.
    EXPECT_EQ(MakeCosplayChecks({ITEM_TYPE::WINGS}, {}, {}, 5)[0].wornLink, "");
}

// A tap on the target card opens the target at full size, dressed as the target; a tap on the
// doll, the close button and Esc each close it, and the keys reach its buttons.
TEST(CosplayTargetView, TheCardOpensTheTargetLargeAndEachWayClosesIt) {
    TargetWorld game;
    const std::vector<std::string> target =
        game.Panel()->coupleDollPreview->GetDollGirl()->GetDollData();
    const char* closers[] = {"OnClickTargetView", "OnClickClose", "Escape"};
    for (const char* closer : closers) {
        SCOPED_TRACE(closer);
        ASSERT_TRUE(game.Tap("OnClickTargetCard"));
        game.Advance(0.6);
        ASSERT_EQ(key_presses::TopPopup(), PopupCosplayTarget::kName);
        auto* popup = dynamic_cast<PopupCosplayTarget*>(
            UIManager::Instance()->LoadedPopup(PopupCosplayTarget::kName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->coupleDoll->GetDollGirl()->GetDollData(), target);
        EXPECT_TRUE(popup->coupleDoll->GetDollGirl()->Object().ActiveSelf());
        EXPECT_FALSE(popup->coupleDoll->GetDollBoy()->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(game.Panel()->imgDollPreview->Transform().localScale.x, 1)
            << "the card is not left zoomed under the view";
        if (std::string(closer) == "Escape") {
            key_presses::Press(game, key_presses::Key::Escape);
        } else {
            ASSERT_TRUE(game.Tap(std::string(PopupCosplayTarget::kName) + "/Panel/" + closer));
        }
        game.Advance(0.6);
        EXPECT_EQ(key_presses::TopPopup(), "");
        EXPECT_TRUE(game.Session()->Object().ActiveInHierarchy()) << "still dressing";
    }
    EXPECT_EQ(game.CountEvent("ev_btn_zoom"), 3) << "each tap on the card is a zoom";

    // By keys alone: Tab to the card, Enter opens the view, Tab reaches its close button.
    ASSERT_TRUE(key_presses::PressByKeys(game, "OnClickTargetCard", 0.6));
    ASSERT_EQ(key_presses::TopPopup(), PopupCosplayTarget::kName);
    ASSERT_TRUE(key_presses::TabTo(game, "OnClickClose"));
    key_presses::Press(game, key_presses::Key::Return);
    game.Advance(0.6);
    EXPECT_EQ(key_presses::TopPopup(), "");
}

}  // namespace
