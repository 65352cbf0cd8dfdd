/*
 * Taps the colour dots below the item list in a real dress-up session and checks the girl's
 * colours, the undo history, the bar and finally the pixels drawn. The Dots fixture enters the
 * session in its constructor, and its helpers run frames after a tap, so that what is read
 * afterwards is up to date. A test opens a tab first, because the dots act on the category of the
 * open tab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressingHistory.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemColorBar.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;
using modes_tests::ModesWorld;

// A dress-up session whose tabs are opened by tapping them once scrolled into view.
struct Dots : ModesWorld {
    // EXPECT is used since GoogleTest's ASSERT macros cannot stand in a constructor; a failed
    // entry is reported, but the test body still runs.
    Dots() : ModesWorld(540, 960) {
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        EXPECT_TRUE(EnterDressUp());
    }
    GamePlay* gp() { return Session(); }
    DollController* Girl() { return gp()->coupleDoll->GetDollGirl(); }
    ItemColorBar* Bar() { return gp()->itemColorBar.Get(); }
    // Gives false when no visible tab has this type or when the tap does not land, so callers
    // should assert the result.
    bool OpenTab(ITEM_TYPE type) {
        CatalogueBtn* tab = nullptr;
        int shown = 0;
        for (const auto& t : gp()->ListCatalouge()) {
            if (!t || !t->Object().ActiveSelf()) continue;
            ++shown;
            if (t->GetCatalougeItemType() == type) tab = t.Get();
        }
        if (!tab) return false;
        // Turns the tab's place into a scroll position from 0 to 1: index 3 among 7 visible tabs
        // gives 3 / 6 = 0.5. A lone tab gives 0, which avoids a division by zero, and the min
        // below caps an index beyond the last visible tab.
        const float x = shown > 1 ? static_cast<float>(tab->CatalogueIndex()) / (shown - 1) : 0;
        gp()->_catalogueList->Scroll()->SetHorizontalNormalizedPosition(std::min(1.0f, x));
        // The tab has to be moved by the scroll before it is tapped.
        Frames(2);
        const bool tapped = Tap(tab->Object().Name());
        Frames(2);
        return tapped;
    }
    bool TapAndWait(const std::string& name) {
        const bool tapped = Tap(name);
        Frames(2);
        return tapped;
    }
};

TEST(ItemColorDots, AColourIsOneUndoStepAndTheResetTakesItOff) {
    Dots game;
    DollController* girl = game.Girl();
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::FRONT_HAIR));
    ASSERT_EQ(game.Bar()->ShownCategory(), ITEM_TYPE::FRONT_HAIR);
    const std::string hair = girl->frontHair();
    struct Step {
        const char* button;
        const char* colors;  // the girl's colours after the tap
        size_t steps;        // the history's size after it
        bool drawnInColour;
    };
    // The rows build on each other, and the size counts undone steps too. After 5 and 2 it stays
    // at 2 through two undos and a redo; tapping 7 then drops the undone 2 and takes its place, so
    // it is still 2. The reset is a step of its own and makes it 3.
    const Step steps[] = {
        {"ItemColor5", "FRONT_HAIR:5", 1, true},
        {"ItemColor5", "FRONT_HAIR:5", 1, true},  // the chosen dot again changes nothing
        {"ItemColor2", "FRONT_HAIR:2", 2, true},
        {"OnClickUndo", "FRONT_HAIR:5", 2, true},
        {"OnClickUndo", "", 2, false},
        {"OnClickRedo", "FRONT_HAIR:5", 2, true},
        {"ItemColor7", "FRONT_HAIR:7", 2, true},  // the step that could be redone is dropped
        {"OnClickUseReset", "", 3, false},
        {"OnClickUndo", "FRONT_HAIR:7", 3, true},
        {"ItemColor0", "", 3, false},  // the item's own colours, after the reset's undo
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " -> " + s.colors);
        ASSERT_TRUE(game.TapAndWait(s.button));
        EXPECT_EQ(girl->GetColorText(), s.colors);
        EXPECT_EQ(game.gp()->GetHistory().Size(), s.steps);
        EXPECT_EQ(girl->GetAnim()->HasSlotRecolors(), s.drawnInColour);
        // Read from the row's colour text, so "FRONT_HAIR:5" expects the ring on dot 5.
        const int chosen = ItemColors::FromText(s.colors).Get(ITEM_TYPE::FRONT_HAIR);
        EXPECT_EQ(game.Bar()->ChosenSwatch(), chosen) << "the ring is on the chosen dot";
    }
    EXPECT_EQ(girl->frontHair(), hair) << "colours never change the items";
}

TEST(ItemColorDots, TheDotsShowOnlyForAWornItemOfACategoryWithColours) {
    Dots game;
    DollController* girl = game.Girl();
    struct Case {
        ITEM_TYPE tab;
        bool shown;
    };
    // Tabs with and without dots are mixed, so the bar has to hide after a shown one and also come
    // back later.
    const Case cases[] = {
        {ITEM_TYPE::OUTFIT, true},   {ITEM_TYPE::BACK_HAIR, true}, {ITEM_TYPE::EYE, false},
        {ITEM_TYPE::MOUTH, false},   {ITEM_TYPE::SKIN, false},     {ITEM_TYPE::FRONT_HAIR, true},
        {ITEM_TYPE::SCENERY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.tab)));
        ASSERT_TRUE(game.OpenTab(c.tab));
        // The first check is the bar's own state, the second what is on screen; the two must
        // agree.
        EXPECT_EQ(game.Bar()->ShownCategory().has_value(), c.shown);
        EXPECT_EQ(game.Bar()->row->ActiveInHierarchy(), c.shown);
    }
    // The back hair's dots colour the whole hair.
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::BACK_HAIR));
    ASSERT_TRUE(game.TapAndWait("ItemColor4"));
    // The colour is stored under the front hair although the back hair's tab is open, so both
    // share one entry.
    EXPECT_EQ(girl->GetColorText(), "FRONT_HAIR:4");
    // Wings worn as "nothing" have nothing to colour until a pair is put on.
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::WINGS));
    // A link without an item number counts as 0, the same as wearing none.
    ASSERT_EQ(DataCenter::ItemNumberOf(girl->wings()).value_or(0), 0) << girl->wings();
    EXPECT_FALSE(game.Bar()->ShownCategory().has_value());
    ItemBtn* pair = nullptr;
    for (const auto& ref : game.gp()->ListButtonItems()) {
        ItemBtn* b = ref.Get();
        // Index 0 is passed over, as the test needs a real pair, and so is one locked behind the
        // daily reward.
        if (b && b->Object().ActiveSelf() && b->GetItemIndex() >= 1 && !b->IsLockedDailyReward()) {
            pair = b;
            break;
        }
    }
    ASSERT_NE(pair, nullptr);
    ASSERT_TRUE(game.TapAndWait(pair->Object().Name()));
    ASSERT_EQ(girl->wings(), pair->SkinLink());
    EXPECT_EQ(game.Bar()->ShownCategory(), ITEM_TYPE::WINGS);
    ASSERT_TRUE(game.TapAndWait("ItemColor8"));
    // The hair's colour is still there: colours are kept per category, and putting on wings does
    // not clear the others.
    EXPECT_EQ(girl->GetColorText(), "FRONT_HAIR:4,WINGS:8");
}

// Pixels where blue leads red and green by far: the sky swatch on the hair; the default girl
// (pink hair, lilac dress) on her pink backdrop has few.
int SkyPixels(const engine::Bitmap& frame) {
    int count = 0;
    // Steps over four bytes a pixel and ignores alpha. A pixel of 90, 170, 240 counts, as blue
    // leads red by 150; a pink of 240, 150, 190 does not, as blue is below red.
    for (size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        const int r = frame.rgba[i], g = frame.rgba[i + 1], b = frame.rgba[i + 2];
        if (b > 120 && b - r > 70 && b > g) ++count;
    }
    return count;
}

TEST(ItemColorDots, ATapShowsOnTheNextFrame) {
    Dots game;
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::FRONT_HAIR));
    game.Frames(1);
    const int before = SkyPixels(game.run.ui->Screenshot());
    // Plain Tap instead of TapAndWait, which would let two frames pass and hide a delay.
    ASSERT_TRUE(game.Tap("ItemColor5"));
    game.Frames(1);
    const int after = SkyPixels(game.run.ui->Screenshot());
    // Compared with the count before the tap, so blue already in the scene does not help to pass.
    EXPECT_GT(after, before + 1500) << "the hair is sky blue in the frame after the tap";
}

}  // namespace
