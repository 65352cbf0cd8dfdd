/*
 * Checks the controller that owns the pair of dolls: which of them a mode shows and where, which
 * one is being dressed, when outfits survive a swap or refresh, and what is counted and reported
 * as worn. The tests call the controller directly on a CoupleWorld, whose girl stands at x -300
 * and boy at x 300, both at y -100. The fixture's session counts how often the controller asks for
 * the catalogue to be rebuilt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/dressing/CoupleFixture.h"

namespace {

using couple_test::CoupleWorld;
using couple_test::Link;
using couple_test::T;
using Mode = Configs::GAME_MODE;

float X(const DollController* doll) {
    return doll->Transform().LocalPosition().x;
}

TEST(CoupleSetUp, CosplayShowsOnlyTheTargetDollCentredInItsDefaults) {
    CoupleWorld w;
    // Dressed beforehand to show that the set-up resets the hidden doll as well as the one on
    // show.
    w.girl->SetDollData({Link(T::OUTFIT, DollType::GIRL, 5)});
    w.couple->InitDoll(Mode::COSPLAY, -1, DollType::BOY);
    EXPECT_FALSE(w.girl->Object().ActiveSelf());
    EXPECT_TRUE(w.boy->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(w.boy), 0);
    EXPECT_FLOAT_EQ(X(w.girl), 0);
    EXPECT_FLOAT_EQ(w.boy->Transform().LocalPosition().y, -100) << "the height stays";
    EXPECT_EQ(w.couple->GetDoll(), w.boy);
    EXPECT_FALSE(w.couple->IsChooseDollGirl());
    EXPECT_EQ(w.couple->GetIndexDollEdit(), -1);
    EXPECT_TRUE(w.girl->IsDefaultSkin());
    EXPECT_TRUE(w.boy->IsDefaultSkin());
    EXPECT_EQ(w.girl->outfit(), "Outfit/GirlOutfit01");
}

TEST(CoupleSetUp, OtherModesShowBothDollsWhereTheyStoodAndTheBackgroundOnlyInDressUp) {
    CoupleWorld w;
    engine::GameObject* background = engine::GameObject::Create("Background");
    // There is no redraw callback, since only the showing and hiding of the object matters here.
    w.girl->SetBackgroundController({background, nullptr});
    // Cosplay first moves the dolls to the centre, so the x values below prove that the next mode
    // puts them back.
    w.couple->InitDoll(Mode::COSPLAY, -1, DollType::GIRL);
    w.couple->InitDoll(Mode::DRESS_UP, 4, DollType::GIRL);
    EXPECT_TRUE(w.girl->Object().ActiveSelf());
    EXPECT_TRUE(w.boy->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(w.girl), -300);
    EXPECT_FLOAT_EQ(X(w.boy), 300);
    EXPECT_EQ(w.couple->GetDoll(), w.girl);
    EXPECT_EQ(w.couple->GetIndexDollEdit(), 4);
    EXPECT_TRUE(background->ActiveSelf());
    w.couple->InitDoll(Mode::BATTLE, -1, DollType::GIRL);
    EXPECT_FALSE(background->ActiveSelf());
}

TEST(CoupleDressedDoll, SwapKeepsTheNewDollsOutfitPopsItAndDrawsItInFront) {
    CoupleWorld w;
    w.couple->InitDoll(Mode::DRESS_UP, -1, DollType::GIRL);
    // The last child is drawn on top of its siblings, so the order under the root tells which doll
    // is in front.
    EXPECT_EQ(w.root->Children().back().get(), w.girl->GetGameObject());
    const std::string outfit = Link(T::OUTFIT, DollType::BOY, 5);
    w.boy->SetDollData({outfit});

    w.couple->SwapDoll();
    EXPECT_EQ(w.couple->GetDoll(), w.boy);
    EXPECT_EQ(w.boy->outfit(), outfit) << "RefrshUI(true) keeps what the doll wears";
    EXPECT_EQ(w.root->Children().back().get(), w.boy->GetGameObject());
    // Stops part of the way into the pop, while the scale is still above its resting value of 1.
    w.Frames(12);
    EXPECT_GT(w.boy->Transform().localScale.x, 1.0f) << "and plays its pop";
    EXPECT_EQ(w.session.initListCatalouge, 1);

    w.couple->RefrshUI(false);
    EXPECT_EQ(w.boy->outfit(), "Outfit/BoyOutfit01") << "a new couple (-1) is reset";

    w.couple->ChooseDollGirl();
    EXPECT_EQ(w.couple->GetDoll(), w.girl);
    w.couple->ChooseDollBoy();
    EXPECT_EQ(w.couple->GetDoll(), w.boy);
    EXPECT_EQ(w.session.initListCatalouge, 3);
}

TEST(CoupleDressedDoll, AStoredCoupleKeepsItsOutfitOnRefresh) {
    CoupleWorld w;
    w.couple->InitDoll(Mode::DRESS_UP, 2, DollType::GIRL);
    const std::string hair = Link(T::FRONT_HAIR, DollType::GIRL, 3);
    // The first list is the girl's and the second the boy's. The index 2 given to InitDoll marks a
    // stored couple, so the refresh keeps these outfits, where it would reset them for -1.
    w.couple->InitDataCoupleDoll({hair}, {Link(T::OUTFIT, DollType::BOY, 2)});
    w.couple->RefrshUI(false);
    EXPECT_EQ(w.girl->frontHair(), hair);
    EXPECT_EQ(w.boy->outfit(), Link(T::OUTFIT, DollType::BOY, 2));
    w.couple->InitDataSingleDoll({Link(T::OUTFIT, DollType::BOY, 3)}, DollType::BOY);
    EXPECT_EQ(w.boy->outfit(), Link(T::OUTFIT, DollType::BOY, 3));
    EXPECT_EQ(w.girl->frontHair(), hair);
}

TEST(CoupleWornItems, CountsWithoutNoseNoneItemsAndDefaultMustHaves) {
    CoupleWorld w;
    w.girl->SetDollData({Link(T::FRONT_HAIR, DollType::GIRL, 1), Link(T::OUTFIT, DollType::GIRL, 5),
                         Link(T::NECKLACE, DollType::GIRL, 0), Link(T::CHEEKS, DollType::GIRL, 2)});
    w.boy->ResetSkin();
    // The girl's outfit 05 and cheeks 02 count; front hair 01 is a must-have at its default and
    // necklace 00 is the "none" item. The boy in his defaults adds nothing.
    EXPECT_EQ(w.couple->GetTotalItemChoosed(), 2);

    w.boy->SetDollData({Link(T::NOSE, DollType::BOY, 9), Link(T::EYE, DollType::BOY, 2),
                        Link(T::GLASSES, DollType::BOY, 1)});
    // The girl's two stay and the boy adds two. Glasses 01 counts despite its low code, because
    // glasses are optional and 01 is a real choice there.
    EXPECT_EQ(w.couple->GetTotalItemChoosed(), 4) << "eye 02 and glasses 01; never the nose";
}

TEST(CoupleWornItems, ReportsHairOutfitAndHeaddressOfTheGirlThenTheBoy) {
    CoupleWorld w;
    w.girl->SetDollData(
        {Link(T::OUTFIT, DollType::GIRL, 7), Link(T::FRONT_HAIR, DollType::GIRL, 12)});
    w.boy->SetDollData({Link(T::HEADDRESS, DollType::BOY, 3)});
    w.couple->LogEventItemsUsed();
    // The tab number is the category number plus one: front hair 3 gives tab_4, back hair 4 gives
    // tab_5, outfit 10 gives tab_11 and headdress 17 gives tab_18. Must-haves at their default are
    // reported as item 1, while the girl, who has no headdress, gets no tab_18 event.
    EXPECT_EQ(w.Events(), (std::vector<std::string>{
                              "ev_complete_girl_item_12_tab_4", "ev_complete_girl_item_1_tab_5",
                              "ev_complete_girl_item_7_tab_11", "ev_complete_boy_item_1_tab_4",
                              "ev_complete_boy_item_1_tab_5", "ev_complete_boy_item_1_tab_11",
                              "ev_complete_boy_item_3_tab_18"}));
}

TEST(CoupleOutfits, RandomHomeAndVersusOperationsDressBothDolls) {
    CoupleWorld w;
    w.couple->LoadDataFirst();
    EXPECT_EQ(w.girl->ListTabAll().size(), 19u);
    EXPECT_EQ(w.boy->ListTabAll().size(), 19u);
    w.couple->ResetSkinCoupleDoll();
    w.couple->RandomSkinSetHome();
    // Known in spite of the random choice, since the fixture gives each girl set outfit 03 and
    // each boy set outfit 02.
    EXPECT_EQ(w.girl->outfit(), "Outfit/GirlOutfit03");
    EXPECT_EQ(w.boy->outfit(), "Outfit/BoyOutfit02");
    EXPECT_FALSE(w.girl->IsDefaultSkin());
    w.couple->ResetSkinCoupleDoll();
    w.couple->RandomSkinSetVersus();
    EXPECT_FALSE(w.girl->LastExtraCategories().empty());
    EXPECT_FALSE(w.boy->LastExtraCategories().empty());
}

}  // namespace
