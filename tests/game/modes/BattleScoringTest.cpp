/*
 * Covers how a battle is scored, from the rules in BattleScoring to the show that plays them on
 * screen. StartAndDraw starts the show and returns once each side's sheet of cheers is drawn; the
 * running totals then grow step by step until the comparison decides the winner. Clothes, battle
 * count and tap count shape the sheets, so a test sets them before StartAndDraw. Later tests check
 * what the show puts on screen: rising numbers, bursts, comments and colours read from text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/Slave.h"
#include "game/modes/battle/BattleSceneLayout.h"
#include "game/modes/battle/BattleScoring.h"
#include "game/modes/battle/CommentController.h"
#include "game/modes/battle/HexColor.h"
#include "game/shell/ui/UiParts.h"
#include "tests/game/modes/BattleWorld.h"

namespace {

using battle_tests::BattleWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

constexpr int kFantasy = 3;  // six hinted items: girl wings 05, headdress 20, outfit 34,
                             // earring 08; boy wings 04, headdress 12

std::pair<int, std::string> Link(ITEM_TYPE type, const char* skin, DollType doll) {
    return {static_cast<int>(type), Slave::GetSkinLink(type, skin, doll)};
}

// A scoring world past its first battle, an item tapped since the start.
struct ScoringWorld : BattleWorld {
    // Both values switch off a special case: a battle count of 1 pads the player's bonus towards a
    // win, and a tap count of 0 turns the player's first five steps into Cute. Tests of those
    // cases set the values back themselves.
    ScoringWorld() {
        UserData::Instance()->SetCountPlayBattle(2);
        EnterSession(kFantasy);
        Session()->SetChoiceItemCount(3);
    }
    BattleSceneController* StartAndDraw() {
        StartScoring();
        Frames(2);  // the show draws the sheets on its first step
        return Battle();
    }
    void RunToComparison() {
        // Gives up after 20 s of frames, well past the latest comparison at 13 s. It does not
        // report a timeout, so callers have to check the outcome.
        for (int frame = 0; frame < 60 * 20 && !Battle()->IsCompared(); ++frame) Frames(1);
    }
};

// Any theme item adds a sixth entry, Recommend, to the player's sheet and two seconds to the show.
// The number of items changes that entry's score, 10 for one and 25 for two, but not the time.
TEST(BattleScoring, TheShowHasFiveOrSixStepsAndComparesAtElevenOrThirteenSeconds) {
    struct Case {
        int themeItems;
        size_t playerEntries;
        int recommend;
        double compareAt;
    };
    const Case cases[] = {{0, 5, 0, 11.0}, {1, 6, 10, 13.0}, {2, 6, 25, 13.0}};
    for (const Case& c : cases) {
        ScoringWorld game;
        std::vector<std::pair<int, std::string>> girl;
        if (c.themeItems >= 1)
            girl.push_back(Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL));
        if (c.themeItems >= 2)
            girl.push_back(Link(ITEM_TYPE::HEADDRESS, "GirlHeaddress20", DollType::GIRL));
        game.Wear(girl);
        // Taken before the show starts, because the frames spent in StartAndDraw count towards the
        // comparison time.
        const double start = game.run.Now();
        BattleSceneController* battle = game.StartAndDraw();
        ASSERT_EQ(battle->_listBotCheerData.size(), 5u);
        EXPECT_EQ(battle->_listBotCheerData[4].CheerType, CheerType::Custom);
        ASSERT_EQ(battle->_listPlayerCheerData.size(), c.playerEntries) << c.themeItems;
        EXPECT_EQ(battle->_listPlayerCheerData[4].CheerType, CheerType::Custom);
        if (c.recommend) {
            EXPECT_EQ(battle->_listPlayerCheerData[5].CheerType, CheerType::Recommend);
            EXPECT_EQ(battle->_listPlayerCheerData[5].Score, c.recommend);
        }
        while (game.run.Now() - start < c.compareAt - 0.1) game.Frames(1);
        // The comparison is caught between 0.1 s before and 0.1 s after its due time: for 11.0 it
        // is still open at about 10.9 and done at about 11.1.
        EXPECT_FALSE(battle->IsCompared()) << c.themeItems;
        game.Advance(0.2);
        EXPECT_TRUE(battle->IsCompared()) << c.themeItems;
        // The shown totals are the sums of the sheets (the bot's bonus lands with the fifth
        // step, the player's theme bonus alone on the sixth).
        auto firstFive = [](const std::vector<CheerData>& sheet) {
            int total = 0;
            for (size_t i = 0; i < 5; ++i) total += sheet[i].Score;
            return total;
        };
        EXPECT_EQ(battle->_playerScore, firstFive(battle->_listPlayerCheerData) + c.recommend);
        EXPECT_EQ(battle->_botScore, firstFive(battle->_listBotCheerData));
    }
}

// A count beyond the end adds the whole sheet: asking for 9 of three entries gives 3 + 40 + 500 =
// 543. An empty sheet gives 0.
TEST(BattleScoring, SumAddsTheFirstStepsOfASheet) {
    const std::vector<CheerData> sheet = {
        {CheerType::Custom, 3}, {CheerType::Custom, 40}, {CheerType::Recommend, 500}};
    struct Case {
        size_t count;
        int total;
    };
    for (const Case c : {Case{0, 0}, Case{1, 3}, Case{2, 43}, Case{3, 543}, Case{9, 543}}) {
        EXPECT_EQ(BattleScoring::Sum(sheet, c.count), c.total) << c.count;
    }
    EXPECT_EQ(BattleScoring::Sum({}, 5), 0);
}

// Matches are added up over both dolls. threeGirl holds two links and threeBoy one, which makes
// three; the longer lists hold four and two. Past three the points stay at 50.
TEST(BattleScoring, ThreeAndSixThemeItemsBothGiveFifty) {
    const std::vector<std::pair<int, std::string>> threeGirl = {
        Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL),
        Link(ITEM_TYPE::HEADDRESS, "GirlHeaddress20", DollType::GIRL)};
    const std::vector<std::pair<int, std::string>> threeBoy = {
        Link(ITEM_TYPE::WINGS, "BoyWings04", DollType::BOY)};
    std::vector<std::pair<int, std::string>> sixGirl = threeGirl;
    sixGirl.push_back(Link(ITEM_TYPE::OUTFIT, "GirlOutfit34", DollType::GIRL));
    sixGirl.push_back(Link(ITEM_TYPE::EARRING, "GirlEarring08", DollType::GIRL));
    std::vector<std::pair<int, std::string>> sixBoy = threeBoy;
    sixBoy.push_back(Link(ITEM_TYPE::HEADDRESS, "BoyHeaddress12", DollType::BOY));
    for (int worn : {3, 6}) {
        ScoringWorld game;
        game.Wear(worn == 3 ? threeGirl : sixGirl, worn == 3 ? threeBoy : sixBoy);
        BattleSceneController* battle = game.StartAndDraw();
        EXPECT_EQ(battle->_playerScoreHint, 50) << worn;
        ASSERT_EQ(battle->_listPlayerCheerData.size(), 6u);
        EXPECT_EQ(battle->_listPlayerCheerData[5].Score, 50) << worn;
    }
}

// One match gives 10 points, two give 25, and three or more give 50.
TEST(BattleScoring, ThemePointsAndMatchesFollowTheTable) {
    struct Case {
        int matches, points;
    };
    for (const Case c : {Case{0, 0}, Case{1, 10}, Case{2, 25}, Case{3, 50}, Case{6, 50}}) {
        EXPECT_EQ(BattleScoring::ThemePoints(c.matches), c.points) << c.matches;
    }
    HintBattleConfig config;
    config.spriteItem1 = std::make_shared<engine::Sprite>();
    config.spriteItem1->name = "GirlOutfit05";
    config.spriteItem4 = std::make_shared<engine::Sprite>();  // set, but without a name
    // An entry counts once even when it holds two names; empty entries never count.
    const std::vector<std::string> girl = {"Outfit/GirlOutfit05", "", "Glasses/GirlGlasses03"};
    // The girl's outfit matches, her empty entry and her glasses do not, and the boy's list holds
    // the same outfit again: 1 + 1 = 2. A name worn by both dolls therefore counts for each.
    EXPECT_EQ(BattleScoring::CountMatches(config, girl, {"Outfit/GirlOutfit05"}), 2);
    EXPECT_FALSE(BattleScoring::CheckPlayerChooseRightItemHint(config, "Glasses/GirlGlasses03"))
        << "a nameless picture matches nothing";
}

// The player's custom bonus is set so that the sheet alone ends 15 ahead. If the bot's five steps
// make 150 and the player's first four 120, the bonus is 150 - 120 + 15 = 45 and the player ends
// on 165.
TEST(BattleScoring, TheFirstBattleIsWonWithZeroLikesWhenAnItemWasTapped) {
    ScoringWorld game;
    for (int round = 0; round < 8; ++round) {
        // Set again in each round, because the comparison moves the count on to 2 and the next
        // battle would no longer be a first one.
        UserData::Instance()->SetCountPlayBattle(1);
        game.Session()->coupleDoll->ResetSkinCoupleDoll();
        BattleSceneController* battle = game.StartAndDraw();
        const int botSum = BattleScoring::Sum(battle->_listBotCheerData, 5);
        const int playerDraws = BattleScoring::Sum(battle->_listPlayerCheerData, 4);
        const int bonus = battle->_listPlayerCheerData[4].Score;
        if (playerDraws < botSum) {
            EXPECT_EQ(bonus, botSum - playerDraws + 15) << round;
        } else {
            // The four draws already reach the bot's sum, so nothing is padded and default clothes
            // earn 0. The totals may then be equal, and a tie has to count as a win.
            EXPECT_EQ(bonus, 0) << "default couple: the base bonus " << round;
        }
        game.RunToComparison();
        EXPECT_TRUE(battle->LastIsWin()) << round;
        EXPECT_GE(battle->_playerScore, battle->_botScore) << round;
        EXPECT_EQ(UserData::Instance()->CountPlayBattle(), 2);
        game.Advance(3);
        // Hides the result screen that followed the comparison, so the next round starts with it
        // closed.
        game.Result()->Show(false);
    }
}

TEST(BattleScoring, WithoutAnyTapSinceTheStartEveryPlayerStepIsACute) {
    ScoringWorld game;
    // Undoes the constructor's 3 before the sheets are drawn; a later change would not reach them.
    game.Session()->SetChoiceItemCount(0);
    game.Wear({Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL)});
    BattleSceneController* battle = game.StartAndDraw();
    ASSERT_EQ(battle->_listPlayerCheerData.size(), 6u) << "the theme bonus is still counted";
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(battle->_listPlayerCheerData[i].CheerType, CheerType::Cute) << i;
        EXPECT_GE(battle->_listPlayerCheerData[i].Score, 20);
        EXPECT_LE(battle->_listPlayerCheerData[i].Score, 40);
    }
    // The wings still earn their theme points, so this sheet adds up to between 5 * 20 + 10 = 110
    // and 5 * 40 + 10 = 210.
    EXPECT_EQ(battle->_listPlayerCheerData[5].Score, 10);
}

// Clothes other than the default earn between 4 and 4.5 points an item, cut to a whole number:
// five items give 20 to 22, since 22.5 loses its fraction. The bot is scored directly, once in
// default clothes and once in a random set.
TEST(BattleScoring, DefaultOnlyCouplesGetACustomBonusOfZero) {
    ScoringWorld game;
    game.Session()->coupleDoll->ResetSkinCoupleDoll();
    BattleSceneController* battle = game.StartAndDraw();
    EXPECT_EQ(battle->_listPlayerCheerData[4].CheerType, CheerType::Custom);
    EXPECT_EQ(battle->_listPlayerCheerData[4].Score, 0);
    CoupleDollController* bot = game.Versus()->botCoupleDoll.Get();
    bot->ResetSkinCoupleDoll();
    EXPECT_EQ(battle->CalculateScoreBonus(bot, true), 0);
    bot->RandomSkinSetVersus();
    const int worn = bot->GetTotalItemChoosed();
    const int bonus = battle->CalculateScoreBonus(bot, true);
    EXPECT_GE(bonus, 4 * worn);
    EXPECT_LE(bonus, static_cast<int>(4.5f * static_cast<float>(worn)));
}

TEST(BattleScoring, LikesCountUntilTheBannersAndNothingAfter) {
    ScoringWorld game;
    BattleSceneController* battle = game.StartAndDraw();
    game.Advance(1.5);
    // No frame runs between this reading and the two taps, so no step of the show can add to the
    // total and the difference is the likes alone.
    const int before = battle->_playerScore;
    ASSERT_TRUE(game.Tap("OnClickBtnLove"));
    ASSERT_TRUE(game.Tap("OnClickBtnLove"));
    EXPECT_EQ(battle->_playerScore, before + 2);
    EXPECT_EQ(battle->_txtPlayerScore->GetText(), std::to_string(before + 2));
    EXPECT_EQ(game.CountEvent("ev_btn_like"), 2);
    EXPECT_FALSE(battle->hand->ActiveSelf());
    game.RunToComparison();
    const int total = battle->_playerScore;
    EXPECT_FALSE(game.Tap("OnClickBtnLove")) << "the like button is gone";
    // Called directly because a tap can no longer reach the button. The method itself must refuse
    // likes once the totals are compared, or a late call would change a decided score.
    battle->OnClickBtnLove();
    EXPECT_EQ(battle->_playerScore, total);
    EXPECT_EQ(game.CountEvent("ev_btn_like"), 2);
}

// Starting at y = 20, the number has to be at about 220 after 1.05 s and inactive by 1.55 s.
TEST(BattleScoring, ARisingNumberEndsTwoHundredAboveItsStartAndIsGoneAfterOneAndAHalfSeconds) {
    ScoringWorld game;
    BattleSceneController* battle = game.StartAndDraw();
    engine::GameObject* parent = battle->playerHolder.Get();
    const size_t children = parent->ChildCount();
    battle->SpawnScoreFly(parent, {10, 20}, 42);
    engine::GameObject* fly = parent->Child(parent->ChildCount() - 1);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->GetComponent<engine::Text>()->GetText(), "+42");
    game.Advance(1.05);
    EXPECT_NEAR(fly->Transform().anchoredPosition.y, 220, 0.5);
    game.Advance(0.5);
    EXPECT_FALSE(fly->ActiveInHierarchy()) << "back in the pool";
    // The object is pooled, not destroyed, so it can still be read here. Its alpha must be back at
    // 1, or the next number to reuse it would start out faded.
    EXPECT_FLOAT_EQ(fly->GetComponent<engine::Text>()->color.a, 1.0f);
    EXPECT_LE(parent->ChildCount(), children + 3);
}

TEST(HexColor, ReadsSixOrEightDigitsAndFallsBackToWhiteOtherwise) {
    struct Case {
        const char* text;
        engine::Color color;
        bool logged;
    };
    // Each pair of digits is one channel divided by 255, in the order red, green, blue, alpha; six
    // digits mean full alpha. A leading # or 0x is not counted as digits. So 0x7a0eff80 gives
    // 122/255, 14/255, 1 and 128/255, while five, seven or ten digits, or a letter such as z, give
    // white and one log line.
    const Case cases[] = {
        {"008def", {0, 0x8d / 255.0f, 0xef / 255.0f, 1}, false},
        {"#d90080", {0xd9 / 255.0f, 0, 0x80 / 255.0f, 1}, false},
        {"0x7a0eff80", {0x7a / 255.0f, 0x0e / 255.0f, 1, 0x80 / 255.0f}, false},
        {"F7811D", {0xf7 / 255.0f, 0x81 / 255.0f, 0x1d / 255.0f, 1}, false},
        {"", {1, 1, 1, 1}, true},
        {"abc", {1, 1, 1, 1}, true},
        {"00d7b", {1, 1, 1, 1}, true},
        {"00d7b7a", {1, 1, 1, 1}, true},
        {"zz00ff", {1, 1, 1, 1}, true},
        {"#00d7b7ff00", {1, 1, 1, 1}, true},
    };
    BattleWorld game;
    for (const Case& c : cases) {
        // Cleared for each case so that the count below belongs to this text alone.
        game.run.world->Logs().Clear();
        const engine::Color got = hexToColor(c.text);
        EXPECT_NEAR(got.r, c.color.r, 1e-6) << c.text;
        EXPECT_NEAR(got.g, c.color.g, 1e-6) << c.text;
        EXPECT_NEAR(got.b, c.color.b, 1e-6) << c.text;
        EXPECT_NEAR(got.a, c.color.a, 1e-6) << c.text;
        EXPECT_EQ(game.run.world->Logs().Count("is not 6 or 8 hexadecimal digits"),
                  c.logged ? 1u : 0u)
            << c.text;
    }
}

}  // namespace

namespace {

// Starts inside out, with the minimum far above the maximum, so the first point replaces all four
// limits.
struct WorldBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
// Takes the extremes of all four corners instead of two opposite ones, so the box also encloses an
// object that is turned or mirrored. Its sides stay parallel to the axes.
WorldBox BoxOf(const engine::GameObject& object) {
    engine::Vec2 c[4];
    object.Transform().WorldCorners(c);
    WorldBox b;
    for (const auto& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace

TEST(BattleComments, ANewCommentAppearsWholeInsideTheFeedWindow) {
    ScoringWorld game;
    BattleSceneController* battle = game.StartAndDraw();
    game.Advance(1.1);
    CommentController* feed = battle->_commentController.Get();
    ASSERT_NE(feed, nullptr);
    engine::GameObject* holder = feed->_contentHolder.Get();
    ASSERT_GE(holder->ChildCount(), 1u);
    // New comments are appended, so the last child is the newest.
    const engine::GameObject* newest = holder->Child(holder->ChildCount() - 1);
    const WorldBox window = BoxOf(*feed->rectMask.Get());
    // Every part of the comment, its reactions included, inside the window that clips it.
    std::vector<const engine::GameObject*> parts = {newest};
    for (const auto& child : newest->Children()) parts.push_back(child.get());
    for (const engine::GameObject* part : parts) {
        // Only top and bottom are compared, y0 being the lower edge. A part that sticks out
        // sideways is not noticed here.
        const WorldBox b = BoxOf(*part);
        EXPECT_GE(b.y0, window.y0) << part->Name() << " below the window's bottom edge";
        EXPECT_LE(b.y1, window.y1) << part->Name();
    }
}

TEST(BattleComments, EveryCommentFitsItsBubbleAtTheSmallestLabelSize) {
    ScoringWorld game;
    BattleSceneController* battle = game.StartAndDraw();
    // Uses the template the feed's lines are made from, so box and font size are the real ones.
    // One line is enough: its text is replaced for each comment and measured again.
    engine::GameObject* line = engine::ObjectPool::Get().Spawn(BattleSceneLayout::CommentTemplate(),
                                                               battle->GetGameObject());
    ASSERT_NE(line, nullptr);
    engine::Text* text = line->Find("TxtComment")->GetComponent<engine::Text>();
    ASSERT_GE(text->fontSize, UiParts::kMinFontSize);
    const engine::Vec2 box = text->Transform().sizeDelta;
    const auto& comments = DataCenter::Instance()->_commentData;
    ASSERT_FALSE(comments.empty());
    for (const std::string& comment : comments) {
        text->SetText(comment);
        EXPECT_LE(text->PreferredHeight(), box.y) << comment;
        EXPECT_LE(text->LineCount(), 2) << comment;
    }
}

// What lands on a total: the "+N" ends its rise inside the screen, the sparkles burst behind it.
TEST(BattleScoring, WhatLandsOnATotalStaysOnScreenAndBehindIt) {
    ScoringWorld game;
    BattleSceneController* battle = game.StartAndDraw();
    for (engine::Text* total : {battle->_txtPlayerScore.Get(), battle->_txtBotScore.Get()}) {
        engine::GameObject* target = &total->Object();
        const engine::GameObject* screen = target;
        while (screen->Parent()) screen = screen->Parent();
        battle->SpawnScoreFly(target, {0, 0}, 56);
        engine::GameObject* fly = target->Child(target->ChildCount() - 1);
        ASSERT_NE(fly, nullptr);
        game.Advance(1.0);
        EXPECT_LE(BoxOf(*fly).y1, BoxOf(*screen).y1 + 0.5f) << target->Name() << ": cut at the top";

        // The burst belongs to the total's parent, because a child of the total would be drawn
        // over the number.
        engine::GameObject* panel = target->Parent();
        const size_t before = panel->ChildCount();
        battle->SpawnStarExplosion(target);
        ASSERT_EQ(panel->ChildCount(), before + 1) << "the burst is the total's sibling";
        engine::GameObject* burst = nullptr;
        // Looks for the sibling directly before the total. Inserting the burst pushes the total up
        // by one: with the total at index 4, the burst takes 4 and the total moves to 5.
        for (const auto& child : panel->Children()) {
            if (child.get() != target && child->SiblingIndex() == target->SiblingIndex() - 1) {
                burst = child.get();
            }
        }
        ASSERT_NE(burst, nullptr) << "drawn just before the total";
        EXPECT_NEAR(burst->Transform().Position().x, target->Transform().Position().x, 0.5f);
        EXPECT_NEAR(burst->Transform().Position().y, target->Transform().Position().y, 0.5f);
    }
}
