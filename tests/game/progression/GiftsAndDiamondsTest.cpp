/*
 * Drives the gift and free-diamond popups through simulated taps and time, then checks the gem
 * balance, the item locks and what the popups show. Each test builds its own ProgressionWorld and
 * goes to the home screen before it touches the UserData, UIManager or SplashCoin singletons they
 * share. Taps start animations and coin flights, so most results are read after Advance has moved
 * the clock on. Tests that depend on which gift type comes up repeat until both have been seen.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/ui/Text.h"
#include "game/progression/GiftController.h"
#include "game/progression/PopupClaimGift.h"
#include "game/progression/PopupFreeDiamondReceived.h"
#include "game/progression/PopupGiftController.h"
#include "game/progression/SplashCoin.h"
#include "game/shell/links/HomeLinks.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

using progression_tests::ProgressionWorld;
using T = Configs::ITEM_TYPE;
using S = Configs::STATE_ITEM;

// The payment is split over the coins: 20 landings of 15 take the balance from 100 to 400. Each
// intermediate balance is checked, so paying the whole sum on one landing would fail even though
// the total is right.
TEST(GiftsAndDiamonds, FreeDiamondsArriveAsTwentyCoinsOfFifteenWithOneSound) {
    ProgressionWorld game;
    game.StartAtHome();
    game.AnswerVideos(true);
    UserData::Instance()->SetGem(100);
    // Recording starts after the balance is seeded, so the write of 100 is not among the twenty
    // counted below.
    game.RecordGem();

    ASSERT_TRUE(game.Tap("OnClickBtnGiftDiamond"));
    game.Advance(0.5);
    ASSERT_TRUE(game.IsShown("PopupFreeDiamondReceived"));
    auto* received = game.LoadedPopup<PopupFreeDiamondReceived>("PopupFreeDiamondReceived");
    EXPECT_EQ(received->_txtDiamond->GetText(), "x300");
    EXPECT_TRUE(game.gemWrites.empty()) << "nothing is paid before the popup is closed";

    const size_t soundsBefore = game.Plays(Configs::SOUND_INDEX::DIAMOND);
    ASSERT_TRUE(game.Tap("OnClickClose"));
    // Either result of this tap is accepted, since the popup may already have stopped taking taps;
    // the twenty writes counted below show that it paid nothing.
    ASSERT_TRUE(game.Tap("OnClickClose") || true);  // a second tap while it closes pays nothing
    game.Advance(0.3);
    EXPECT_GT(SplashCoin::inst()->FlyingCount(), 0) << "the coins are in the air";
    game.Advance(2);
    EXPECT_EQ(SplashCoin::inst()->FlyingCount(), 0);

    ASSERT_EQ(game.gemWrites.size(), 20u);
    for (size_t i = 0; i < game.gemWrites.size(); ++i) {
        EXPECT_FLOAT_EQ(game.gemWrites[i], 100 + 15.0f * static_cast<float>(i + 1)) << i;
    }
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 400);
    EXPECT_EQ(game.GetHome()->TxtGem()->GetText(), "400") << "home's counter follows";
    EXPECT_EQ(game.Plays(Configs::SOUND_INDEX::DIAMOND) - soundsBefore, 1u);
    EXPECT_FALSE(game.IsShown("PopupFreeDiamondReceived"));
}

// Twenty coins give 22 calls: one per landing, plus one each for the first and last callbacks.
// Moving the target in mid-effect must not lose or repeat a call.
TEST(GiftsAndDiamonds, CoinsFollowACounterThatMovesAndCallBackInOrder) {
    ProgressionWorld game;
    game.StartAtHome();
    SplashCoin* coins = SplashCoin::inst();
    ASSERT_NE(coins, nullptr);
    engine::GameObject* from = engine::GameObject::Create("From", &coins->Object());
    engine::GameObject* to = engine::GameObject::Create("To", &coins->Object());
    from->Transform().SetPosition({0, -500});
    to->Transform().SetPosition({300, 700});
    std::vector<std::string> calls;
    coins->SplashCoinEffect(
        to, from, [&] { calls.push_back("coin"); }, [&] { calls.push_back("first"); },
        [&] { calls.push_back("last"); });
    game.Advance(0.6);
    to->Transform().SetPosition({-300, 700});
    game.Advance(1.5);
    ASSERT_EQ(calls.size(), 22u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "coin"), 20);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "last"), 1);
    // Each landing calls first (if it is the first spawned) before its own coin callback.
    const auto first = std::find(calls.begin(), calls.end(), "first");
    ASSERT_NE(first + 1, calls.end());
    EXPECT_EQ(*(first + 1), "coin");
    const auto last = std::find(calls.begin(), calls.end(), "last");
    // The order is reversed at this end: the last callback comes right after a coin callback, not
    // before one.
    EXPECT_EQ(*(last - 1), "coin");

    // Without a target nothing flies, and the payer still gets every callback.
    calls.clear();
    // No Advance follows this call, so the twenty callbacks have to run before it returns.
    coins->SplashCoinEffect(nullptr, from, [&] { calls.push_back("coin"); });
    EXPECT_EQ(calls.size(), 20u);
    EXPECT_EQ(coins->FlyingCount(), 0);
}

TEST(GiftsAndDiamonds, TheLockedItemPickPrefersVideoItemsThenDiamondItems) {
    struct Case {
        const char* name;
        std::vector<ProgressionWorld::LockedItem> locked;
        size_t expectedCount;
        std::set<std::tuple<int, int, int>> allowed;  // type, index, doll
    };
    // The second case allows three keys but expects two items, because the draw may take any two
    // of the three. In the key {18, 1, 1} the enums are cast to int: WINGS, index 1, for the boy.
    // The daily-locked item is in no allowed set.
    const Case cases[] = {
        {"one video item among diamond items",
         {{T::OUTFIT, 3, DollType::GIRL, S::LOCK_ADS},
          {T::EYE, 2, DollType::GIRL, S::LOCK_DIAMOND},
          {T::EYE, 4, DollType::BOY, S::LOCK_DIAMOND},
          {T::WINGS, 1, DollType::BOY, S::LOCK_DIAMOND}},
         1,
         {{10, 3, 0}}},
        {"only diamond items",
         {{T::EYE, 2, DollType::GIRL, S::LOCK_DIAMOND},
          {T::EYE, 4, DollType::BOY, S::LOCK_DIAMOND},
          {T::WINGS, 1, DollType::BOY, S::LOCK_DIAMOND},
          {T::NOSE, 1, DollType::GIRL, S::LOCK_DAILY}},
         2,
         {{1, 2, 0}, {1, 4, 1}, {18, 1, 1}}},
        {"nothing locked but a daily item", {{T::NOSE, 1, DollType::GIRL, S::LOCK_DAILY}}, 0, {}},
    };
    ProgressionWorld game;
    game.StartAtHome();
    for (const Case& c : cases) {
        ProgressionWorld::SetLocks(c.locked);
        for (int draw = 0; draw < 5; ++draw) {
            const std::vector<ItemData> picked = GiftController::GetListItemUnlock();
            ASSERT_EQ(picked.size(), c.expectedCount) << c.name;
            std::set<std::tuple<int, int, int>> seen;
            for (const ItemData& item : picked) {
                const auto key = std::make_tuple(static_cast<int>(item.ItemType), item.ItemIndex,
                                                 static_cast<int>(item.ItemDollType));
                EXPECT_TRUE(c.allowed.count(key)) << c.name;
                seen.insert(key);
            }
            // The set drops duplicates, so equal sizes mean that no item was drawn twice.
            EXPECT_EQ(seen.size(), picked.size()) << c.name << ": the two items differ";
        }
    }
}

// Each round claims one gift of whichever type comes up: type 1 adds 200 gems, type 0 adds none,
// and both unlock the item. The two headdresses share type and number, so only the doll type keeps
// their locks apart.
TEST(GiftsAndDiamonds, AClaimGiftUnlocksABoyItemForTheBoyAndShowsWhatArrived) {
    ProgressionWorld game;
    game.StartAtHome();
    UserData* data = UserData::Instance();
    // Both types come up over a few seeds; each pays its own way.
    std::set<int> typesSeen;
    // Twelve rounds cap the search; the check after the loop fails if one type never came up.
    for (int round = 0; round < 12 && typesSeen.size() < 2; ++round) {
        // The girl's headdress of the same number is locked too, for diamonds.
        ProgressionWorld::SetLocks({{T::HEADDRESS, 2, DollType::BOY, S::LOCK_ADS},
                                    {T::HEADDRESS, 2, DollType::GIRL, S::LOCK_DIAMOND}});
        // Like the locks above, the balance is reset each round, because the previous claim may
        // have paid 200.
        data->SetGem(0);
        UIManager::Instance()->Open(PopupId::ClaimGift);
        game.Advance(0.5);
        auto* claim = game.LoadedPopup<PopupClaimGift>("PopupClaimGift");
        ASSERT_NE(claim, nullptr);
        // Both headdresses are locked, but a video lock goes before a diamond lock, so the list
        // holds the boy's alone.
        ASSERT_EQ(claim->_listItemToUnlock.size(), 1u);
        const int type = claim->_typeClaim;
        typesSeen.insert(type);
        ASSERT_TRUE(game.Tap("OnClickClaim"));
        // The received popup opens as the claim popup closes; its buttons take taps once its
        // opening animation is over.
        game.Advance(1.0);
        EXPECT_FALSE(game.IsShown("PopupClaimGift"));
        EXPECT_TRUE(data->CheckItem(T::HEADDRESS, 2, S::UNLOCK, DollType::BOY));
        EXPECT_TRUE(data->CheckItem(T::HEADDRESS, 2, S::LOCK_DIAMOND, DollType::GIRL))
            << "the girl's headdress stays as it was";
        ASSERT_TRUE(game.IsShown("PopupGiftReceived"));
        auto* received = game.LoadedPopup<PopupGiftController>("PopupGiftReceived");
        EXPECT_EQ(received->ShownItemCount(), 1);
        EXPECT_FALSE(received->IsSetPictureShown());
        EXPECT_EQ(received->_diamondBox->ActiveSelf(), type == 1);
        EXPECT_FLOAT_EQ(data->Gem(), type == 1 ? 200.0f : 0.0f);
        ASSERT_TRUE(game.Tap("OnClickClose"));
        game.Advance(0.5);
    }
    EXPECT_EQ(typesSeen.size(), 2u);
}

// Without a Button on the mask, a tap beside the panel has no click handler of that kind to
// trigger.
TEST(GiftsAndDiamonds, TheClaimGiftMaskDoesNotDismissTheGift) {
    ProgressionWorld game;
    game.StartAtHome();
    UIManager::Instance()->Open(PopupId::ClaimGift);
    game.Advance(0.5);
    ASSERT_TRUE(game.IsShown("PopupClaimGift"));
    auto* claim = game.LoadedPopup<PopupClaimGift>("PopupClaimGift");
    EXPECT_EQ(claim->Mask()->Object().GetComponent<engine::Button>(), nullptr);
}

// An empty pick must not block the claim: the popup still opens, can be claimed and leads to the
// received popup, which then shows no items.
TEST(GiftsAndDiamonds, WithNothingLockedTheClaimGiftShowsNoItemAndOnlyTypeOnePays) {
    ProgressionWorld game;
    game.StartAtHome();
    UserData* data = UserData::Instance();
    std::set<int> typesSeen;
    for (int round = 0; round < 12 && typesSeen.size() < 2; ++round) {
        ProgressionWorld::SetLocks({});
        data->SetGem(0);
        UIManager::Instance()->Open(PopupId::ClaimGift);
        game.Advance(0.5);
        auto* claim = game.LoadedPopup<PopupClaimGift>("PopupClaimGift");
        EXPECT_TRUE(claim->_listItemToUnlock.empty());
        const int type = claim->_typeClaim;
        typesSeen.insert(type);
        // The two types show items through different images, a list for type 0 and a single one
        // for type 1, so each is checked on its own.
        if (type == 0) {
            for (auto& image : claim->_listItemImageType1) {
                EXPECT_FALSE(image->Object().ActiveInHierarchy());
            }
        } else {
            EXPECT_FALSE(claim->_itemImageType2->Object().ActiveInHierarchy());
        }
        ASSERT_TRUE(game.Tap("OnClickClaim"));
        // The received popup opens as the claim popup closes; its buttons take taps once its
        // opening animation is over.
        game.Advance(1.0);
        auto* received = game.LoadedPopup<PopupGiftController>("PopupGiftReceived");
        EXPECT_EQ(received->ShownItemCount(), 0);
        EXPECT_FLOAT_EQ(data->Gem(), type == 1 ? 200.0f : 0.0f);
        ASSERT_TRUE(game.Tap("OnClickClose"));
        game.Advance(0.5);
    }
    EXPECT_EQ(typesSeen.size(), 2u);
}

// No balance is set here, so the expected 300 is the whole gift on top of a start at zero. Unlike
// the button at home, this one leads first to a popup with a watch button.
TEST(GiftsAndDiamonds, FreeDiamondsInTheDressUpSessionFlyToTheSessionsCounter) {
    ProgressionWorld game;
    game.StartAtHome();
    ASSERT_TRUE(game.EnterDressUp());
    game.AnswerVideos(true);
    ASSERT_TRUE(game.Tap("OnClickBtnFreeDiamond"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickBtnWatch"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("PopupFreeDiamondReceived/Panel/OnClickClose"));
    game.Advance(0.6);
    // The coins head for the session's bar, not home's hidden one.
    engine::GameObject* bar = game.Session()->_gemText->Object().Parent();
    // The counter is looked up while the session is open, so it must resolve to the icon beside
    // the session's gem text.
    EXPECT_EQ(HomeLinks::DiamondCounter(), bar->Find("IconDiamond"));
    ASSERT_GT(SplashCoin::inst()->FlyingCount(), 0);
    game.Advance(1.5);
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 300);
    EXPECT_EQ(game.Session()->_gemText->GetText(), "300");
}

}  // namespace
