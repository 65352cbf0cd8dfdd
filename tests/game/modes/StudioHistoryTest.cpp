/*
 * Tests undo and redo in the dress-up studio, first through the whole game and then on
 * DressingHistory alone. The Studio helper opens a session, finds tabs and items by type, and taps
 * them by name or sends key events. The tests take a DollLook after each change and compare the
 * doll with it as they walk back and forth. They also cover changes to the other doll, items
 * locked since they were worn, Mix padlocks, and the end of a session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/InputEvent.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/MixLocks.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressingHistory.h"
#include "game/dressing/ItemBtn.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;
using modes_tests::ModesWorld;

// A dress-up session of the whole game, driven through its buttons by name.
struct Studio : ModesWorld {
    Studio() : ModesWorld(540, 960) {
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        // EXPECT is used because a fatal ASSERT cannot be used in a constructor. A failed entry is
        // reported here, but the test body still runs.
        EXPECT_TRUE(EnterDressUp());
    }
    GamePlay* gp() { return Session(); }
    DollController* Girl() { return gp()->coupleDoll->GetDollGirl(); }
    DollController* Boy() { return gp()->coupleDoll->GetDollBoy(); }
    DollLook LookOf(DollController* doll) { return DollLook::Of(*doll); }

    // Looks only at active tabs, so a type whose tab is hidden gives nullptr just like one that
    // has no tab.
    CatalogueBtn* Tab(ITEM_TYPE type) {
        for (const auto& tab : gp()->ListCatalouge()) {
            CatalogueBtn* t = tab.Get();
            if (t && t->Object().ActiveSelf() && t->GetCatalougeItemType() == type) return t;
        }
        return nullptr;
    }
    // Scrolls the bar to the tab so that it (and its padlock) can be tapped by name.
    bool ScrollTo(ITEM_TYPE type) {
        CatalogueBtn* tab = Tab(type);
        if (!tab) return false;
        int shown = 0;
        for (const auto& t : gp()->ListCatalouge()) shown += t->Object().ActiveSelf() ? 1 : 0;
        // Maps the tab's index to the 0 to 1 range of the scroll bar: with 11 tabs shown, index 5
        // gives 5 / 10 = 0.5. A single shown tab gives 0, which avoids a division by zero, and the
        // min below holds an index beyond the shown tabs at 1.
        const float x = shown > 1 ? static_cast<float>(tab->CatalogueIndex()) / (shown - 1) : 0;
        gp()->_catalogueList->Scroll()->SetHorizontalNormalizedPosition(std::min(1.0f, x));
        Frames(2);
        return true;
    }
    bool OpenTab(ITEM_TYPE type) {
        if (!ScrollTo(type)) return false;
        const bool tapped = Tap(Tab(type)->Object().Name());
        Frames(2);
        return tapped;
    }
    // Taps, in the open tab, the first item of the first two rows with at least that code that
    // is not daily-locked and not worn; its link, or "" when there is none.
    std::string ChooseItem(ITEM_TYPE type, int minCode) {
        if (!OpenTab(type)) return "";
        int slot = 0;
        for (const auto& ref : gp()->ListButtonItems()) {
            ItemBtn* b = ref.Get();
            // slot++ is reached only for a live, active button, so hidden ones do not use up a
            // slot. The first ten active buttons get slots 0 to 9, which makes the two rows, and
            // those after them are passed over.
            if (!b || !b->Object().ActiveSelf() || slot++ >= 10) continue;
            if (b->GetItemIndex() >= minCode && !b->IsLockedDailyReward() &&
                !gp()->GetDoll()->CheckCurrentSkin(type, b->SkinLink())) {
                // Copied before the tap, so the result names the item that was chosen, whatever
                // the two frames after it do to the button.
                const std::string link = b->SkinLink();
                const bool tapped = Tap(b->Object().Name());
                Frames(2);
                return tapped ? link : "";
            }
        }
        return "";
    }
    bool TapAndWait(const std::string& name) {
        const bool tapped = Tap(name);
        Frames(2);
        return tapped;
    }
    // Reads the button's state without tapping it. A missing button, a disabled one and one under
    // an inactive parent all count as not tappable.
    bool CanTap(const engine::Ref<engine::Button>& button) {
        return button && button->interactable && button->Object().ActiveInHierarchy();
    }
    // Queues the key on the event system, as a real key press would arrive, instead of calling the
    // session. The two frames let it be handled before the caller looks at the doll.
    void Key(char letter, bool ctrl, bool shift) {
        engine::InputEvent key;
        key.type = engine::InputEvent::Type::KeyDown;
        key.key = engine::InputEvent::Key::Other;
        key.letter = letter;
        key.ctrl = ctrl;
        key.shift = shift;
        engine::EventSystem::Current()->Enqueue(key);
        Frames(2);
    }
};

TEST(StudioHistory, UndoAndRedoWalkTheStepsOfItemsMixWithALockAndReset) {
    Studio studio;
    GamePlay* gp = studio.gp();
    DollController* girl = studio.Girl();
    EXPECT_FALSE(studio.CanTap(gp->_btnUndoStep));
    EXPECT_FALSE(studio.CanTap(gp->_btnRedoStep));

    // Filled with one look per change: 0 is the start, 1 the hair, 2 the outfit, 3 the Mix and 4
    // the reset. The table below refers to these indices.
    std::vector<DollLook> looks{studio.LookOf(girl)};
    const std::string hair = studio.ChooseItem(ITEM_TYPE::FRONT_HAIR, 2);
    ASSERT_FALSE(hair.empty());
    looks.push_back(studio.LookOf(girl));
    const std::string outfit = studio.ChooseItem(ITEM_TYPE::OUTFIT, 2);
    ASSERT_FALSE(outfit.empty());
    looks.push_back(studio.LookOf(girl));
    // No scrolling is needed here, because choosing the outfit has just scrolled the bar to its
    // tab. The padlock tap itself adds no step, as the size of 4 below shows.
    ASSERT_TRUE(studio.TapAndWait("LockOUTFIT"));
    ASSERT_TRUE(studio.TapAndWait("OnClickUseMix"));
    EXPECT_EQ(girl->outfit(), outfit) << "the padlocked outfit stays through the Mix";
    looks.push_back(studio.LookOf(girl));
    // If the Mix had changed nothing, looks 2 and 3 would be equal and the walk could not tell
    // whether the Mix was really undone.
    ASSERT_NE(looks[3], looks[2]) << "the Mix changed something else";
    ASSERT_TRUE(studio.TapAndWait("OnClickUseReset"));
    EXPECT_TRUE(girl->IsDefaultSkin());
    looks.push_back(studio.LookOf(girl));
    ASSERT_EQ(gp->GetHistory().Size(), 4u) << "two items, the Mix and the reset";

    struct Step {
        const char* button;
        size_t look;  // index in looks after the tap
        bool canUndo, canRedo;
    };
    // Goes from look 4 down to 0 and back up to 4, so each step is crossed both ways and each end
    // disables one button. The last undo stops at 3, leaving one step for the redo after the loop.
    const Step steps[] = {
        {"OnClickUndo", 3, true, true}, {"OnClickUndo", 2, true, true},
        {"OnClickUndo", 1, true, true}, {"OnClickUndo", 0, false, true},
        {"OnClickRedo", 1, true, true}, {"OnClickRedo", 2, true, true},
        {"OnClickRedo", 3, true, true}, {"OnClickRedo", 4, true, false},
        {"OnClickUndo", 3, true, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(n++) + " " + s.button);
        ASSERT_TRUE(studio.TapAndWait(s.button));
        EXPECT_EQ(studio.LookOf(girl), looks[s.look]);
        EXPECT_EQ(studio.CanTap(gp->_btnUndoStep), s.canUndo);
        EXPECT_EQ(studio.CanTap(gp->_btnRedoStep), s.canRedo);
    }
    // Redone to the reset, the reset button again finds the doll in its defaults.
    ASSERT_TRUE(studio.TapAndWait("OnClickRedo"));
    // The redo has to restore the default flag along with the clothes. The reset tapped next adds
    // no step only because the doll counts as default.
    EXPECT_TRUE(girl->IsDefaultSkin());
    EXPECT_EQ(gp->GetHistory().Size(), 4u) << "the reset on a default doll is no step";
    ASSERT_TRUE(studio.TapAndWait("OnClickUseReset"));
    EXPECT_EQ(gp->GetHistory().Size(), 4u);

    // A new change after an undo drops what could have been redone.
    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    ASSERT_FALSE(studio.ChooseItem(ITEM_TYPE::OUTFIT, 2).empty());
    // Two undos leave the hair and outfit steps applied, with the Mix and the reset still
    // redoable. The new outfit drops those two and adds itself: 2 + 1 = 3.
    EXPECT_EQ(gp->GetHistory().Size(), 3u);
    EXPECT_FALSE(studio.CanTap(gp->_btnRedoStep));
}

TEST(StudioHistory, UndoingAChangeToTheOtherDollSwitchesToIt) {
    Studio studio;
    GamePlay* gp = studio.gp();
    DollController* girl = studio.Girl();
    DollController* boy = studio.Boy();
    // Links only: a switch re-applies a doll, which clears its default flag.
    const auto links = [&studio](DollController* doll) { return studio.LookOf(doll).links; };
    const std::string girlBefore = links(girl);
    const std::string boyBefore = links(boy);
    ASSERT_FALSE(studio.ChooseItem(ITEM_TYPE::OUTFIT, 2).empty());
    const std::string girlDressed = links(girl);
    ASSERT_TRUE(studio.TapAndWait("OnClickSwap"));
    ASSERT_EQ(gp->GetDoll(), boy);
    ASSERT_FALSE(studio.ChooseItem(ITEM_TYPE::OUTFIT, 2).empty());
    const std::string boyDressed = links(boy);
    ASSERT_TRUE(studio.TapAndWait("OnClickSwap"));
    ASSERT_EQ(gp->GetDoll(), girl);

    // The girl is on screen, but the latest step belongs to the boy. Swapping dolls is not a step
    // of its own, otherwise this tap would only take back a swap.
    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    EXPECT_EQ(gp->GetDoll(), boy) << "the boy's change is undone where the player sees it";
    EXPECT_EQ(links(boy), boyBefore);
    EXPECT_EQ(links(girl), girlDressed);
    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    EXPECT_EQ(gp->GetDoll(), girl);
    EXPECT_EQ(links(girl), girlBefore);
    // Redo runs in the original order, the girl's outfit first and the boy's second, so the
    // session ends on the boy.
    ASSERT_TRUE(studio.TapAndWait("OnClickRedo"));
    ASSERT_TRUE(studio.TapAndWait("OnClickRedo"));
    EXPECT_EQ(gp->GetDoll(), boy);
    EXPECT_EQ(links(boy), boyDressed);
    EXPECT_EQ(links(girl), girlDressed);
}

TEST(StudioHistory, UndoLeavesOffAnItemThatIsNowDailyLockedAndSaysSo) {
    Studio studio;
    DollController* girl = studio.Girl();
    const std::string first = studio.ChooseItem(ITEM_TYPE::OUTFIT, 2);
    ASSERT_FALSE(first.empty());
    const std::string second = studio.ChooseItem(ITEM_TYPE::OUTFIT, 2);
    ASSERT_FALSE(second.empty());
    ASSERT_NE(first, second);
    // The first outfit becomes daily-locked (as a rebuilt lock table may make it).
    UserData* data = UserData::Instance();
    // Stays at -1 if the first outfit is not among the active buttons. The outfit tab is still
    // open from the last choice, so the list being searched holds outfits.
    int position = -1;
    for (const auto& ref : studio.gp()->ListButtonItems()) {
        if (ref && ref->Object().ActiveSelf() && ref->SkinLink() == first) {
            position = ref->ItemPosition();
        }
    }
    ASSERT_GE(position, 0);
    data->dataGirl[ITEM_TYPE::OUTFIT] =
        UserData::SwapData(data->GetDataByItemType(ITEM_TYPE::OUTFIT, DollType::GIRL), position,
                           Configs::STATE_ITEM::LOCK_DAILY);

    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    // Undoing the second choice would normally bring back the first outfit. As that one is locked
    // now, the doll keeps the second. The step is still used up, so the next undo reaches the
    // first choice and restores what was worn before it.
    EXPECT_EQ(girl->outfit(), second) << "the locked outfit is not put back on";
    const auto toasts = studio.Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), DressingHistory::kToastLockedSkipped),
              toasts.end());
    // The step before it, on an unlocked item, is undone as usual.
    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    EXPECT_NE(girl->outfit(), second);
}

TEST(StudioHistory, TheBackgroundLayersAreStepsAndAPadlockKeepsThemThroughMix) {
    Studio studio;
    DollController* girl = studio.Girl();
    const std::string scenery = studio.ChooseItem(ITEM_TYPE::SCENERY, 2);
    ASSERT_FALSE(scenery.empty());
    const std::string pattern = studio.ChooseItem(ITEM_TYPE::PATTERN, 2);
    ASSERT_FALSE(pattern.empty());
    // Choosing the pattern moved the bar to its own tab, so each padlock has to be scrolled back
    // into view before it can be tapped by name.
    ASSERT_TRUE(studio.ScrollTo(ITEM_TYPE::SCENERY));
    ASSERT_TRUE(studio.TapAndWait("LockSCENERY"));
    ASSERT_TRUE(studio.ScrollTo(ITEM_TYPE::PATTERN));
    ASSERT_TRUE(studio.TapAndWait("LockPATTERN"));
    EXPECT_TRUE(MixLocks::IsLocked(DollType::GIRL, ITEM_TYPE::SCENERY));
    EXPECT_FALSE(MixLocks::IsLocked(DollType::BOY, ITEM_TYPE::SCENERY)) << "locks are per doll";
    // The plain layer is expected to survive the Mix as well, although its own padlock is never
    // tapped.
    const std::string plain = girl->plain();
    for (int mix = 0; mix < 5; ++mix) {
        ASSERT_TRUE(studio.TapAndWait("OnClickUseMix"));
        EXPECT_EQ(girl->scenery(), scenery);
        EXPECT_EQ(girl->pattern(), pattern);
        EXPECT_EQ(girl->plain(), plain);
    }
    // Five undos take back the five Mixes and a sixth the pattern. The count holds only if each
    // Mix changed something, because a step without a change is not kept.
    for (int mix = 0; mix < 5; ++mix) ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    ASSERT_TRUE(studio.TapAndWait("OnClickUndo"));
    EXPECT_EQ(girl->scenery(), scenery);
    EXPECT_NE(girl->pattern(), pattern) << "the pattern choice was one step";
    ASSERT_TRUE(studio.ScrollTo(ITEM_TYPE::SCENERY));
    // A second tap on the same padlock opens it again.
    ASSERT_TRUE(studio.TapAndWait("LockSCENERY"));
    EXPECT_FALSE(MixLocks::IsLocked(DollType::GIRL, ITEM_TYPE::SCENERY));
}

TEST(StudioHistory, TheKeysUndoAndRedoOnlyWhileTheSessionIsInFront) {
    Studio studio;
    DollController* girl = studio.Girl();
    const DollLook before = studio.LookOf(girl);
    ASSERT_FALSE(studio.ChooseItem(ITEM_TYPE::OUTFIT, 2).empty());
    const DollLook after = studio.LookOf(girl);
    struct Press {
        char letter;
        bool ctrl, shift;
        const DollLook* expected;
    };
    // Traced from the dressed look: a bare z does nothing, ctrl+z undoes, and a second ctrl+z
    // finds nothing left to undo. Ctrl+shift+z redoes, ctrl+z undoes once more, ctrl+y redoes, and
    // a bare y does nothing. Each entry depends on the state left by the one before.
    const Press presses[] = {
        {'z', false, false, &after}, {'z', true, false, &before}, {'z', true, false, &before},
        {'z', true, true, &after},   {'z', true, false, &before}, {'y', true, false, &after},
        {'y', false, false, &after},
    };
    int n = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE(n++);
        studio.Key(p.letter, p.ctrl, p.shift);
        EXPECT_EQ(studio.LookOf(girl), *p.expected);
    }
    // Home ends the session: its history goes, and the keys do nothing there.
    ASSERT_TRUE(studio.Tap("OnClickBackHomeDressUp"));
    studio.Advance(0.5);
    ASSERT_TRUE(studio.TapThroughTransition("OnClickYes"));
    EXPECT_EQ(studio.gp()->GetHistory().Size(), 0u);
    // Taken after the return to home, so the check concerns only the key press and not what
    // leaving the session did to the doll.
    const DollLook home = studio.LookOf(girl);
    studio.Key('z', true, false);
    EXPECT_EQ(studio.LookOf(girl), home);
    ASSERT_TRUE(studio.EnterDressUp());
    EXPECT_FALSE(studio.CanTap(studio.gp()->_btnUndoStep));
}

// Steps of a fixed size, told apart by their girl's after look.
DressingStep NumberedStep(int n) {
    DressingStep step;
    std::string links;
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        links += "Folder/GirlFolderWithALongName" + std::to_string(n) + "\n";
    }
    step.after[0].links = links;
    return step;
}

TEST(DressingHistory, KeepsTheNewestStepsUpToItsBoundAndSmallOnes) {
    DressingHistory history;
    int told = 0;
    history.onChanged = [&told] { ++told; };
    // Goes 25 past the bound, so steps 0 to 24 fall out and number 25 becomes the oldest. With a
    // capacity of 200, 225 steps are pushed and 25 to 224 remain.
    const int pushed = static_cast<int>(DressingHistory::kCapacity) + 25;
    for (int n = 0; n < pushed; ++n) history.Push(NumberedStep(n));
    EXPECT_GE(DressingHistory::kCapacity, 200u);
    ASSERT_EQ(history.Size(), DressingHistory::kCapacity);
    EXPECT_EQ(history.StepAt(0).after[0], NumberedStep(25).after[0]) << "the oldest dropped";
    EXPECT_EQ(history.StepAt(history.Size() - 1).after[0], NumberedStep(pushed - 1).after[0]);
    // One call per push, including the pushes that also drop the oldest step.
    EXPECT_EQ(told, pushed);
    history.Push(DressingStep{});
    EXPECT_EQ(told, pushed) << "a step that changes nothing is not kept";
    // Every look of both dolls at its full length costs a few kilobytes at most.
    DressingStep full = NumberedStep(1);
    // Fills all four looks, before and after for both dolls, so that Bytes measures a step with
    // nothing left empty.
    full.before = {full.after[0], full.after[0]};
    full.after[1] = full.after[0];
    EXPECT_LE(full.Bytes(), 4096u);
    // The text ends with a line break after its last link, and that must not count as one more,
    // empty link.
    EXPECT_EQ(full.after[0].Links().size(), static_cast<size_t>(Configs::ITEM_TYPE_COUNT));
}

}  // namespace
