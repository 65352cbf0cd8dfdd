/*
 * Checks what a catalogue item button does when it is set up and when it is tapped. Most tests
 * build a catalogue world, prepare the save data or the doll, open a category tab so the buttons
 * are initialised, and then tap an item by name. Results are read from a journal that keeps
 * sounds, events, vibration, skin changes and session calls in order, and from the doll, the
 * session and the toasts. Order matters in the tests too: lock strings, mode and battle theme are
 * read when a tab opens, so they are set before it or followed by an explicit refresh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/dressing/CatalogueFixture.h"

namespace {

using catalogue_test::CatalogueWorld;
using catalogue_test::ListeningSession;
using catalogue_test::Mode;
using catalogue_test::T;
using Strings = std::vector<std::string>;

// Sets the girl's lock-state string of a category (one STATE_ITEM digit per catalogue
// position) as if the loading screen had built it.
void SetLocks(CatalogueWorld& w, T type, const std::string& digits) {
    w.Data().dataGirl.Set(type, digits);
}

TEST(ItemBtnTap, AnUnlockedItemRunsEveryStepInOrder) {
    CatalogueWorld w;
    // With at least one saved dress-up the tap sends the avatar event; at zero it would send the
    // lv1 event instead.
    w.Data().SetSaveDressUpCount(1);
    w.Open(T::FRONT_HAIR);
    ItemBtn* button = w.Button("GirlFrontHair05");
    ASSERT_NE(button, nullptr);
    w.WatchSkins(T::FRONT_HAIR, button);
    w.Listen();
    // Sounds from opening the tab are noted first and then dropped with the clear, so the entries
    // compared below belong to the tap alone.
    w.NoteSounds();
    w.journal.entries.clear();

    ASSERT_TRUE(w.Tap("GirlFrontHair05"));
    w.NoteSounds();

    // The whole list is compared, so a missing, extra or reordered step fails. The border is
    // already on when the skin changes, and the session hears of the choice last. FRONT_HAIR is
    // category 3, hence tab_4.
    EXPECT_EQ(w.journal.entries,
              (Strings{"sound BUTTON", "count 1", "event ev_avatar_choose_item_tab_4",
                       "vibrate 100", "skin FrontHair/GirlFrontHair05 border on",
                       "select GirlFrontHair05 count cosplay"}));
    EXPECT_EQ(w.doll->frontHair(), "FrontHair/GirlFrontHair05");
    EXPECT_TRUE(button->IsChosen());
    EXPECT_EQ(w.session->_itemChoose.Get(), button);
    EXPECT_EQ(w.session->ChoiceItemCount(), 1);
    EXPECT_FALSE(w.Button("GirlFrontHair01")->IsChosen()) << "the session unmarks the old one";
}

TEST(ItemBtnTap, ADailyLockedItemStopsAtTheToastAfterEventAndVibration) {
    CatalogueWorld w;
    // Before the first saved dress-up; the front hair 14 is the girl's daily-reward item.
    w.BuildLockStates();
    // The buttons copy their lock state while the tab opens, so the lock strings have to be built
    // before this call.
    w.Open(T::FRONT_HAIR);
    ItemBtn* locked = w.Button("GirlFrontHair14");
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->IsLockedDailyReward());
    w.WatchSkins(T::FRONT_HAIR, locked);
    w.Listen();
    w.NoteSounds();
    w.journal.entries.clear();

    ASSERT_TRUE(w.Tap("GirlFrontHair14"));
    w.NoteSounds();

    // The tap is still counted, reported and felt, but the list ends there: no skin change and no
    // selection reach the doll or the session.
    EXPECT_EQ(w.journal.entries, (Strings{"sound BUTTON", "count 1",
                                          "event ev_lv1_choose_item_tab_4", "vibrate 100"}));
    EXPECT_EQ(w.Toasts(), Strings{ItemBtn::kToastDailyLock});
    EXPECT_EQ(w.doll->frontHair(), "FrontHair/GirlFrontHair01") << "the doll keeps its hair";
    EXPECT_FALSE(locked->IsChosen());
}

TEST(ItemBtnTap, ADailyLockedNewItemStillLosesItsNewMark) {
    CatalogueWorld w;
    // The necklace 05 is new in the content; lock it for the daily reward.
    w.Open(T::NECKLACE);
    ItemBtn* necklace = w.Button("GirlNecklace05");
    ASSERT_NE(necklace, nullptr);
    // One digit for each of the five necklaces 00, 01, 02, 03 and 05. The last, position 4, is
    // necklace 05: 3 marks the daily lock and 4 an unlocked item.
    SetLocks(w, T::NECKLACE, "44443");
    // The tab was opened before the string changed, so the button has to be told to read its state
    // again.
    necklace->CheckButton();
    ASSERT_TRUE(necklace->IsNew());
    ASSERT_TRUE(necklace->IsLockedDailyReward());

    ASSERT_TRUE(w.Tap("GirlNecklace05"));

    // The mark goes although the item stays locked, so clearing it must come before the step that
    // stops at the toast.
    EXPECT_FALSE(necklace->IsNew());
    EXPECT_FALSE(w.Data().CheckItemNew(T::NECKLACE, 5, DollType::GIRL));
    EXPECT_EQ(w.Toasts(), Strings{ItemBtn::kToastDailyLock});
    EXPECT_EQ(w.doll->necklace(), "") << "a daily-locked item is never put on";
}

TEST(ItemBtnTap, WithoutVibrationTheTapDoesNotVibrate) {
    CatalogueWorld w;
    w.Data().SetIsVibrate(false);
    w.Open(T::FRONT_HAIR);
    w.journal.entries.clear();
    ASSERT_TRUE(w.Tap("GirlFrontHair03"));
    for (const std::string& entry : w.journal.entries) {
        // rfind with position 0 can only match at the very start, which makes this a test for the
        // prefix "vibrate".
        EXPECT_EQ(entry.rfind("vibrate", 0), std::string::npos) << entry;
    }
    EXPECT_EQ(w.doll->frontHair(), "FrontHair/GirlFrontHair03");
}

// The tap's analytics event by mode, saved dress-ups and the "none" button; N is the
// category plus one.
struct EventCase {
    Mode mode;
    int saveDressUpCount;
    T type;
    const char* button;
    // Empty when the tap must send no event at all.
    std::optional<std::string> event;
};

class ItemBtnEvents : public testing::TestWithParam<EventCase> {};

TEST_P(ItemBtnEvents, SendsTheEventOfTheModeAndPhase) {
    const EventCase& c = GetParam();
    CatalogueWorld w;
    w.SetMode(c.mode);
    w.Data().SetSaveDressUpCount(c.saveDressUpCount);
    // Necklace 02 is worn so that neither necklace case, 00 or 01, taps what the doll already has
    // on, which would take a different path.
    w.doll->ChangeSkin("Necklace/GirlNecklace02", T::NECKLACE, false);
    w.Open(c.type);
    // Forgets events sent while the tab was opened; the comparison below is with the complete
    // list, so exactly one event may follow.
    w.events->names.clear();
    ASSERT_TRUE(w.Tap(c.button));
    if (c.event) {
        EXPECT_EQ(w.events->names, Strings{*c.event});
    } else {
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(w.events->names.empty()) << w.events->names.front();
    }
}

// With no saved dress-up all three modes share the lv1 event. After that dress-up sends avatar,
// battle sends battle and cosplay sends nothing. The "none" button breaks this pattern: it sends
// lv1 in cosplay and in dress-up even after a save.
INSTANTIATE_TEST_SUITE_P(
    ModesAndPhases, ItemBtnEvents,
    testing::Values(
        EventCase{Mode::DRESS_UP, 0, T::FRONT_HAIR, "GirlFrontHair03", "ev_lv1_choose_item_tab_4"},
        EventCase{Mode::BATTLE, 0, T::FRONT_HAIR, "GirlFrontHair03", "ev_lv1_choose_item_tab_4"},
        EventCase{Mode::COSPLAY, 0, T::FRONT_HAIR, "GirlFrontHair03", "ev_lv1_choose_item_tab_4"},
        EventCase{Mode::DRESS_UP, 1, T::FRONT_HAIR, "GirlFrontHair03",
                  "ev_avatar_choose_item_tab_4"},
        EventCase{Mode::BATTLE, 3, T::FRONT_HAIR, "GirlFrontHair03", "ev_battle_choose_item_tab_4"},
        EventCase{Mode::COSPLAY, 1, T::FRONT_HAIR, "GirlFrontHair03", std::nullopt},
        EventCase{Mode::COSPLAY, 1, T::NECKLACE, "GirlNecklace00", "ev_lv1_choose_item_tab_12"},
        EventCase{Mode::DRESS_UP, 1, T::NECKLACE, "GirlNecklace00", "ev_lv1_choose_item_tab_12"},
        EventCase{Mode::DRESS_UP, 1, T::NECKLACE, "GirlNecklace01",
                  "ev_avatar_choose_item_tab_12"}));

TEST(ItemBtnWorn, TappingTheWornMustHaveItemChangesNothing) {
    CatalogueWorld w;
    w.Open(T::FRONT_HAIR);
    ASSERT_EQ(w.doll->frontHair(), "FrontHair/GirlFrontHair01");
    w.Listen();
    w.NoteSounds();
    w.journal.entries.clear();

    // Hair cannot be taken off, so a tap on the worn one is only heard and counted. No event,
    // vibration, skin change or selection follows.
    ASSERT_TRUE(w.Tap("GirlFrontHair01"));
    w.NoteSounds();

    // The grid starts with item 01, not a "none" button: the session has nothing to choose.
    EXPECT_EQ(w.journal.entries, (Strings{"sound BUTTON", "count 1", "back to none"}));
    EXPECT_EQ(w.doll->frontHair(), "FrontHair/GirlFrontHair01");
}

TEST(ItemBtnWorn, TappingTheWornOptionalItemChoosesTheNoneButton) {
    CatalogueWorld w;
    w.doll->ChangeSkin("Necklace/GirlNecklace02", T::NECKLACE, false);
    w.Open(T::NECKLACE);
    ItemBtn* none = w.itemList->ButtonAt(0);
    ASSERT_TRUE(none->IsItemNone());
    ASSERT_TRUE(w.Button("GirlNecklace02")->IsChosen());
    const ListeningSession& listener = w.Listen();

    ASSERT_TRUE(w.Tap("GirlNecklace02"));

    EXPECT_EQ(listener.backToNone, 1);
    // Taking a necklace off puts on the skin with code 00, not an empty name. An empty name is
    // what the doll reports when no necklace was ever chosen.
    EXPECT_EQ(w.doll->necklace(), "Necklace/GirlNecklace00");
    EXPECT_TRUE(none->IsChosen());
    EXPECT_FALSE(w.Button("GirlNecklace02")->IsChosen());
    EXPECT_EQ(w.session->_itemChoose.Get(), none);
}

TEST(ItemBtnWorn, TheNoneButtonShowsTheNonePictureAndLinksCodeZero) {
    CatalogueWorld w;
    w.Open(T::NECKLACE);
    ItemBtn* none = w.itemList->ButtonAt(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Name(), "GirlNecklace00");
    EXPECT_TRUE(none->IsItemNone());
    EXPECT_FALSE(w.itemList->ButtonAt(1)->IsItemNone());
    // The "none" button draws its own picture, while its skin link is built from the category and
    // name like that of other items.
    EXPECT_EQ(none->Img()->sprite, none->imgNone);
    EXPECT_EQ(none->SkinLink(), "Necklace/GirlNecklace00");
}

TEST(ItemBtnWithoutDoll, OnlyPlaysTheClick) {
    CatalogueWorld w;
    w.Open(T::FRONT_HAIR);
    ItemBtn* button = w.Button("GirlFrontHair03");
    // Sets the same button up again with the same position, picture, name and category. Position 2
    // is where hair 03 stands in 01, 02, 03, so the null doll is the difference being tested.
    button->SetInfoItemBtn(2, nullptr, false, button->Img()->sprite, "GirlFrontHair03",
                           T::FRONT_HAIR);
    w.NoteSounds();
    w.journal.entries.clear();
    ASSERT_TRUE(w.Tap("GirlFrontHair03"));
    w.NoteSounds();
    // Without a doll the tap ends right after the click sound: it is not even counted.
    EXPECT_EQ(w.journal.entries, Strings{"sound BUTTON"});
    EXPECT_EQ(w.session->ChoiceItemCount(), 0);
}

TEST(ItemBtnNewMark, ClearedByTheFirstTapAndRememberedAcrossSetUps) {
    CatalogueWorld w;
    w.Open(T::NECKLACE);
    ItemBtn* fresh = w.Button("GirlNecklace05");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsNew());
    EXPECT_TRUE(fresh->itemNew->ActiveSelf());
    EXPECT_FALSE(w.Button("GirlNecklace03")->IsNew()) << "the content lists only 05 as new";

    ASSERT_TRUE(w.Tap("GirlNecklace05"));
    EXPECT_FALSE(fresh->IsNew());
    EXPECT_FALSE(fresh->itemNew->ActiveSelf());
    // The save lists the items whose mark has been cleared, not those still new, so the 5 must
    // appear in it after the tap.
    EXPECT_NE(w.dolls.game.SaveText(Configs::DATA_ITEMS_NEW_GIRL).find('5'), std::string::npos);

    // Another tab and back: the mark stays cleared, also after a new launch.
    w.Open(T::FRONT_HAIR);
    w.Open(T::NECKLACE);
    EXPECT_FALSE(w.Button("GirlNecklace05")->IsNew());
    EXPECT_FALSE(w.Button("GirlNecklace05")->itemNew->ActiveSelf());
    // Emptying the list in memory and loading again imitates a new launch; the answer below can
    // then only come from the saved text.
    w.Data().dataItemNewGirl = {};
    w.Data().LoadDataStart();
    EXPECT_FALSE(w.Data().CheckItemNew(T::NECKLACE, 5, DollType::GIRL));
}

// The daily lock is read at the button's catalogue position. The front hair previews are
// 01, 02, 03, 05, 14, 22: every item code differs from its position, so reading at the code
// would show the neighbour's state (or nothing past the end of the string).
TEST(ItemBtnLock, ReadsTheLockStateAtTheCataloguePosition) {
    CatalogueWorld w;
    // The 3 stands at position 2, which is hair 03. Reading at the item code would lock hair 02
    // instead, and hair 03 would get the 4 at position 3.
    SetLocks(w, T::FRONT_HAIR, "443444");
    w.Open(T::FRONT_HAIR);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"GirlFrontHair01", false}, {"GirlFrontHair02", false}, {"GirlFrontHair03", true},
        {"GirlFrontHair05", false}, {"GirlFrontHair14", false}, {"GirlFrontHair22", false}};
    for (const auto& [name, locked] : expected) {
        ItemBtn* button = w.Button(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->IsLockedDailyReward(), locked) << name;
        // The lock picture has to agree with the state the button reports.
        EXPECT_EQ(button->Object().Find("Mask/Lock")->ActiveSelf(), locked) << name;
    }
}

TEST(ItemBtnLock, TheLoadingRulesLockTheDailyItemOnItsOwnButton) {
    CatalogueWorld w;
    w.BuildLockStates();
    w.Open(T::FRONT_HAIR);
    for (const auto& ref : w.itemList->ListButtonItems()) {
        ItemBtn* button = ref.Get();
        // Buttons are pooled, so the list can hold hidden ones that do not belong to this tab.
        if (!button->Object().ActiveSelf()) {
            continue;
        }
        // Comparing the two conditions checks both directions: hair 14 must be locked and no other
        // shown hair may be.
        EXPECT_EQ(button->IsLockedDailyReward(), button->Name() == "GirlFrontHair14")
            << button->Name();
    }
}

TEST(ItemBtnLock, AStringShorterThanTheCatalogueReadsAsUnlocked) {
    CatalogueWorld w;
    // Two digits cover positions 0 and 1, hairs 01 and 02. Hair 03 at position 2 is already past
    // the end and must read as unlocked, without an out-of-range access.
    SetLocks(w, T::FRONT_HAIR, "33");
    w.Open(T::FRONT_HAIR);
    EXPECT_TRUE(w.Button("GirlFrontHair02")->IsLockedDailyReward());
    EXPECT_FALSE(w.Button("GirlFrontHair03")->IsLockedDailyReward());
    EXPECT_FALSE(w.Button("GirlFrontHair22")->IsLockedDailyReward());
}

TEST(ItemBtnLock, CheckButtonLiftsTheLockOnceTheItemIsUnlocked) {
    CatalogueWorld w;
    w.BuildLockStates();
    w.Open(T::FRONT_HAIR);
    ItemBtn* locked = w.Button("GirlFrontHair14");
    ASSERT_TRUE(locked->IsLockedDailyReward());
    // HandleItemData and ItemData take the catalogue position, not the code in the name. Code 14
    // in 01, 02, 03, 05, 14, 22 gives position 4.
    const int position =
        w.Data().ConvertItemNameIndexToItemIndex(T::FRONT_HAIR, 14, DollType::GIRL);
    w.Data().HandleItemData(T::FRONT_HAIR, position, DollType::GIRL);
    EXPECT_TRUE(locked->IsLockedDailyReward()) << "only a set-up or CheckButton reads again";

    // The list finds the button by category and position and has it read its state again, which
    // also hides the lock picture.
    w.itemList->CheckBtnItem(ItemData(T::FRONT_HAIR, position, DollType::GIRL));
    EXPECT_FALSE(locked->IsLockedDailyReward());
    EXPECT_FALSE(locked->Object().Find("Mask/Lock")->ActiveSelf());
    ASSERT_TRUE(w.Tap("GirlFrontHair14"));
    EXPECT_EQ(w.doll->frontHair(), "FrontHair/GirlFrontHair14");
}

TEST(ItemBtnTasks, EverySetUpReportsTwoStepsOfUnlockNewItem) {
    CatalogueWorld w;
    const int before = w.UnlockNewItemSteps();
    w.Open(T::OUTFIT);
    // Counted against the value from before the first tab. 40 outfits give 80 steps, five
    // necklaces raise that to 90, and one CheckButton call, which reports like a set-up, makes it
    // 92.
    EXPECT_EQ(w.UnlockNewItemSteps() - before, 2 * 40);
    w.Open(T::NECKLACE);
    EXPECT_EQ(w.UnlockNewItemSteps() - before, 2 * 40 + 2 * 5);
    w.Button("GirlNecklace01")->CheckButton();
    EXPECT_EQ(w.UnlockNewItemSteps() - before, 2 * 40 + 2 * 5 + 2);
}

TEST(ItemBtnHint, MarksTheHintedItemsOfTheBattleThemeOnlyInBattle) {
    CatalogueWorld w;
    DataCenter* content = w.dolls.content;
    const auto& previews = content->GetPreview(T::FRONT_HAIR, DollType::GIRL);
    HintBattleConfig first;
    first.spriteItem1 = previews[1];  // GirlFrontHair02
    HintBattleConfig second;
    second.spriteItem1 = previews[0];
    second.spriteItem5 = previews[3];  // GirlFrontHair05, an optional hint
    // The list index is the battle theme's index. Theme 0 hints one hair, theme 1 two hairs
    // through different fields, so both the choice of theme and the reading of several fields are
    // covered.
    content->hintBattleSO.ListHintBattle = {first, second};

    // Walks only the shown slots, so a leftover hint on a hidden pooled button is not counted.
    const auto hinted = [&] {
        Strings names;
        for (int i = 0; i < w.itemList->ShownCount(); ++i) {
            if (w.itemList->ButtonAt(i)->IsShowingHintBattle()) {
                names.push_back(w.itemList->ButtonAt(i)->Name());
            }
        }
        return names;
    };
    w.SetMode(Mode::BATTLE);
    w.session->SetIndexBgBattle(1);
    w.Open(T::FRONT_HAIR);
    EXPECT_EQ(hinted(), (Strings{"GirlFrontHair01", "GirlFrontHair05"}));
    // The theme is looked up while buttons are set up, so each change needs the tab to be opened
    // again. Hair 01 and 05 must also lose the hints they had a moment ago.
    w.session->SetIndexBgBattle(0);
    w.Open(T::FRONT_HAIR);
    EXPECT_EQ(hinted(), Strings{"GirlFrontHair02"});
    // The list has two entries, so index 7 lies past its end and must give no hint rather than
    // fail.
    w.session->SetIndexBgBattle(7);  // no hint for that theme
    w.Open(T::FRONT_HAIR);
    EXPECT_TRUE(hinted().empty());
    w.SetMode(Mode::DRESS_UP);
    // Theme 0 does have a hint, so an empty result here is due to the mode alone.
    w.session->SetIndexBgBattle(0);
    w.Open(T::FRONT_HAIR);
    EXPECT_TRUE(hinted().empty());
}

TEST(ItemBtnMatch, MatchesCategoryAndCataloguePosition) {
    CatalogueWorld w;
    w.Open(T::FRONT_HAIR);
    ItemBtn* button = w.Button("GirlFrontHair05");
    EXPECT_EQ(button->GetItemIndex(), 5);
    EXPECT_EQ(button->ItemPosition(), 3);
    EXPECT_TRUE(button->IsMatch(ItemData(T::FRONT_HAIR, 3, DollType::GIRL)));
    // 5 is this item's code but another item's position (hair 22), so a match on the code would
    // wrongly pass.
    EXPECT_FALSE(button->IsMatch(ItemData(T::FRONT_HAIR, 5, DollType::GIRL)));
    EXPECT_FALSE(button->IsMatch(ItemData(T::BACK_HAIR, 3, DollType::GIRL)));
}

}  // namespace
