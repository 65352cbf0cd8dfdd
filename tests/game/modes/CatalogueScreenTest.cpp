/*
 * Runs the dress-up catalogue in a headless game and checks that its tabs and item buttons have
 * real pictures and that the worn item is marked. Both tests build the same world, which starts
 * the game, enters a session and borrows pointers to the tab bar, the grid and the girl. Opening a
 * tab fills the grid, so a test opens the tab first and reads the buttons afterwards. The pointers
 * stay null when there is no session, which is why the tests assert the entry before using them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/UserData.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemListController.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using T = Configs::ITEM_TYPE;

// Pads to at least two digits, as the icon names need: 3 becomes "03" and 12 stays "12".
std::string Code2(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// The whole game on the build's content, drawn headless at 540 x 960, in the dress-up session:
// the dressed girl in front of her background layers, the tab bar and the item grid of the open
// tab.
struct CatalogueScreen : modes_tests::ModesWorld {
    // A constructor cannot use gtest's ASSERT macros, so the outcome of entering is stored for the
    // test body to assert.
    CatalogueScreen() {
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        entered = EnterDressUp();
        if (GamePlay* session = Session()) {
            bar = session->_catalogueList.Get();
            grid = session->_itemList.Get();
            girl = session->GetDollGirl();
        }
    }

    // Scrolls the tab bar to the tab of that category and taps it by name.
    bool OpenTab(T type) {
        const auto& tabs = bar->ListCatalouge();
        for (const auto& ref : tabs) {
            // A hidden tab cannot be tapped, so it counts as missing even when its category
            // matches.
            if (ref->Object().ActiveSelf() && ref->GetCatalougeItemType() == type) {
                const int shown = bar->ShownCount();
                // Maps the tab's index to a scroll position from 0 to 1: with 5 tabs shown, index
                // 2 gives 2 / 4 = 0.5. A lone tab takes 0, which avoids dividing by zero.
                const float x =
                    shown > 1 ? static_cast<float>(ref->CatalogueIndex()) / (shown - 1) : 0;
                bar->Scroll()->SetHorizontalNormalizedPosition(std::min(1.0f, x));
                // The scroll has to take effect before the tap, because the tap must hit the tab
                // where it is drawn.
                Frames(2);
                const bool tapped = Tap(ref->Object().Name());
                Frames(2);
                return tapped;
            }
        }
        return false;
    }
    void Keep(const std::string& name) { testing_support::KeepScreenshot(*run.ui, name); }

    bool entered = false;
    // Borrowed from the session and never freed here.
    CatalogueListController* bar = nullptr;
    ItemListController* grid = nullptr;
    DollController* girl = nullptr;
};

// Every picture the catalogue's parts ask for is in the built content, so nothing is drawn as a
// placeholder rectangle.
TEST(CatalogueScreen, TheBuiltContentHasEveryPictureOfTheCatalogue) {
    CatalogueScreen screen;
    ASSERT_TRUE(screen.entered);
    ASSERT_TRUE(screen.bar && screen.grid && screen.girl);
    ASSERT_TRUE(screen.girl->GetAnim()->GetSkeleton()) << "the girl's skeleton is in the content";
    // The scenery link ends in 03, which the background check at the end of this test relies on.
    screen.girl->SetDollData({"Scenery/GirlScenery03", "Outfit/GirlOutfit02"});
    // With every category shown, the loop below covers the full set of tab icons.
    ASSERT_EQ(screen.bar->ShownCount(), Configs::ITEM_TYPE_COUNT);
    for (const auto& ref : screen.bar->ListCatalouge()) {
        const engine::Image* icon = ref->imgCatalouge.Get();
        ASSERT_TRUE(icon->sprite) << ref->Name();
        EXPECT_EQ(icon->sprite->path,
                  "Ui/TabIcon/TabIcon" + Code2(static_cast<int>(ref->GetCatalougeItemType())));
        EXPECT_TRUE(ref->Object().Find("UiItem/Border")->GetComponent<engine::Image>()->sprite);
    }
    for (T type : {T::OUTFIT, T::NECKLACE, T::SCENERY}) {
        ASSERT_TRUE(screen.OpenTab(type)) << EnumName(type);
        ASSERT_EQ(screen.Session()->CurrentCatalogueType(), type);
        // Without this an empty grid would skip the loop and pass unnoticed.
        ASSERT_GT(screen.grid->ShownCount(), 0) << EnumName(type);
        for (int i = 0; i < screen.grid->ShownCount(); ++i) {
            ItemBtn* button = screen.grid->ButtonAt(i);
            ASSERT_TRUE(button->Img()->sprite) << button->Name();
            for (const char* part : {"Mask/Frame", "Mask/BorderChosen", "Mask/Lock/LockDaily",
                                     "Mask/ItemNew", "Mask/MarkHintBattle"}) {
                EXPECT_TRUE(button->Object().Find(part)->GetComponent<engine::Image>()->sprite)
                    << button->Name() << " " << part;
            }
        }
    }
    ASSERT_TRUE(screen.OpenTab(T::OUTFIT));
    screen.Keep("CatalogueOutfits.png");
    screen.grid->Scroll()->SetVerticalNormalizedPosition(0.75f);
    screen.Frames(2);
    screen.Keep("CatalogueOutfitsScrolled.png");
    ASSERT_TRUE(screen.OpenTab(T::NECKLACE));
    screen.Keep("CatalogueNecklaces.png");
    // Opening tabs chooses no item, so the scenery put on at the start must still be behind the
    // girl.
    auto* background =
        screen.Session()->Object().FindDeep("GirlBackground")->GetComponent<BackgroundController>();
    EXPECT_EQ(background->sceneryImage->sprite->path, "Background/Scenery/Scenery03");
}

// The worn item is told apart by a tick inside its frame, not by its border's colour alone.
TEST(CatalogueScreen, OnlyTheWornItemShowsATickInsideItsFrame) {
    CatalogueScreen screen;
    ASSERT_TRUE(screen.entered);
    ASSERT_TRUE(screen.OpenTab(T::OUTFIT));
    // The picks below are positions 2 and 3, so at least four buttons must be shown.
    ASSERT_GT(screen.grid->ShownCount(), 3);
    // The second pick proves that the tick moves: after 3 is tapped, button 2 must have lost its
    // tick.
    for (int pick : {2, 3}) {
        engine::Rect where;
        ASSERT_TRUE(engine::EventSystem::PixelBounds(screen.grid->ButtonAt(pick)->Object(), where));
        testing_support::TapPixel(*screen.run.world, where.Center());
        screen.Frames(2);
        for (int i = 0; i < screen.grid->ShownCount(); ++i) {
            ItemBtn* button = screen.grid->ButtonAt(i);
            engine::GameObject* tick = button->Object().FindDeep("ChosenTick");
            ASSERT_NE(tick, nullptr) << button->Name();
            EXPECT_EQ(tick->ActiveInHierarchy(), i == pick) << button->Name() << " after " << pick;
            EXPECT_EQ(button->IsChosen(), i == pick) << button->Name();
            ASSERT_TRUE(tick->GetComponent<engine::Image>()->sprite) << "drawn, not a placeholder";
            // Hidden ticks need no measuring; the geometry below concerns the worn item alone.
            if (i != pick) continue;
            engine::Rect mark, frame;
            ASSERT_TRUE(engine::EventSystem::PixelBounds(*tick, mark));
            ASSERT_TRUE(engine::EventSystem::PixelBounds(button->Object(), frame));
            EXPECT_GT(mark.width, 10);
            // For upright rectangles, holding the two opposite corners means holding the whole
            // tick.
            EXPECT_TRUE(frame.Contains(mark.Min()) && frame.Contains(mark.Max()))
                << "the tick sits inside the frame";
        }
    }
}

}  // namespace
