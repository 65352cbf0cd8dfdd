#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Slave.h"
#include "game/modes/battle/BattleBreakdownView.h"
#include "game/modes/battle/BattleScoring.h"
#include "tests/game/modes/BattleWorld.h"

namespace {

using battle_tests::BattleWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

constexpr int kFantasy = 3;  // hinted: girl wings 05, headdress 20, outfit 34, earring 08;
                             // boy wings 04, headdress 12

std::pair<int, std::string> Link(ITEM_TYPE type, const char* skin, DollType doll) {
    return {static_cast<int>(type), Slave::GetSkinLink(type, skin, doll)};
}

// A battle played from the versus hand-over to the result, likes tapped during the show.
struct PlayedBattle : BattleWorld {
    PlayedBattle(uint64_t seed, int countPlayBattle, int itemTaps,
                 const std::vector<std::pair<int, std::string>>& girl,
                 const std::vector<std::pair<int, std::string>>& boy, int likes) {
        UserData::Instance()->SetCountPlayBattle(countPlayBattle);
        EnterSession(kFantasy);
        Session()->SetChoiceItemCount(itemTaps);
        Wear(girl, boy);
        run.Engine().Rng().Seed(seed);
        StartScoring();
        Advance(1.5);
        for (int i = 0; i < likes; ++i) {
            Battle()->OnClickBtnLove();
            Frames(1);
        }
        for (int frame = 0; frame < 60 * 20 && !Battle()->IsCompared(); ++frame) Frames(1);
        Advance(2.5);  // the hand-over to the result
    }
    BattleBreakdownView* Card() { return Result()->breakdownView.Get(); }
};

// The numbers a column shows: its total and the value of every row on screen.
struct Shown {
    int total = 0;
    int sumOfRows = 0;
    int rows = 0;
};

Shown Read(const BattleBreakdownView::Column& column) {
    Shown shown;
    shown.total = std::stoi(column.total->GetText());
    for (const auto& row : column.rows) {
        if (!row.root->ActiveInHierarchy()) continue;
        ++shown.rows;
        shown.sumOfRows += std::stoi(row.value->GetText());
    }
    return shown;
}

// The names of the theme row's pictures on screen, in order.
std::vector<std::string> ThemePictures(const BattleBreakdownView::Column& column) {
    for (const auto& row : column.rows) {
        if (!row.root->ActiveInHierarchy() || row.label->GetText() != "Theme") continue;
        std::vector<std::string> names;
        for (const auto& thumb : row.thumbs) {
            if (thumb->Object().ActiveInHierarchy() && thumb->sprite) {
                names.push_back(thumb->sprite->name);
            }
        }
        return names;
    }
    return {"no theme row"};
}

// For battles of several seeds, first and later battles, with and without item taps, theme
// items and likes: the card's rows add up to the totals the scoring showed, on both sides.
TEST(ScoreBreakdown, TheRowsOfBothSidesAddUpToTheTotalsTheScoringShowed) {
    const auto wings = Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL);
    const auto headdress = Link(ITEM_TYPE::HEADDRESS, "BoyHeaddress12", DollType::BOY);
    const auto plain = Link(ITEM_TYPE::GLASSES, "GirlGlasses03", DollType::GIRL);
    struct Case {
        uint64_t seed;
        int countPlayBattle;  // 1: the install's first battle
        int itemTaps;         // 0: the sheet's stand-in cheers
        std::vector<std::pair<int, std::string>> girl, boy;
        int likes;
        int playerRows;
    };
    const Case cases[] = {
        {11, 2, 3, {}, {}, 0, 7},      {12, 2, 3, {wings, plain}, {headdress}, 4, 7},
        {13, 1, 3, {plain}, {}, 2, 7}, {14, 1, 0, {wings}, {}, 0, 7},
        {15, 5, 0, {}, {}, 7, 7},      {16, 3, 8, {wings}, {headdress}, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        PlayedBattle game(c.seed, c.countPlayBattle, c.itemTaps, c.girl, c.boy, c.likes);
        BattleSceneController* battle = game.Battle();
        ASSERT_TRUE(battle->IsCompared());
        const BattleBreakdown breakdown = battle->Breakdown();
        EXPECT_EQ(breakdown.player.Total(), battle->_playerScore);
        EXPECT_EQ(breakdown.bot.Total(), battle->_botScore);
        ASSERT_NE(game.Card(), nullptr);
        ASSERT_TRUE(game.Card()->Object().ActiveInHierarchy());
        const Shown player = Read(game.Card()->player);
        const Shown bot = Read(game.Card()->bot);
        EXPECT_EQ(player.total, battle->_playerScore);
        EXPECT_EQ(player.sumOfRows, player.total);
        EXPECT_EQ(player.rows, c.playerRows);
        EXPECT_EQ(bot.total, battle->_botScore);
        EXPECT_EQ(bot.sumOfRows, bot.total);
        EXPECT_EQ(bot.rows, 6) << "four cheers, the items-worn bonus and the theme";
        const BattleBreakdown::Line* likes =
            breakdown.player.Find(BattleBreakdown::LineKind::Likes);
        ASSERT_NE(likes, nullptr);
        EXPECT_EQ(likes->value, c.likes);
        EXPECT_EQ(breakdown.bot.Find(BattleBreakdown::LineKind::Likes), nullptr);
    }
}

// The bonus rows say which rule made them: the worn items (with the items counted), the first
// battle's catch-up, or a stand-in cheer when nothing was tapped.
TEST(ScoreBreakdown, TheBonusRowNamesTheRuleThatMadeIt) {
    struct Case {
        int countPlayBattle, itemTaps;
        const char* playerBonus;
    };
    for (const Case& c : {Case{2, 3, "Items worn"}, Case{2, 0, "Cute"}}) {
        PlayedBattle game(21, c.countPlayBattle, c.itemTaps, {}, {}, 0);
        const BattleBreakdown breakdown = game.Battle()->Breakdown();
        ASSERT_GE(breakdown.player.lines.size(), 5u);
        EXPECT_EQ(BattleBreakdown::Label(breakdown.player.lines[4]), c.playerBonus);
        EXPECT_EQ(game.Card()->player.rows[4].label->GetText(), c.playerBonus);
        EXPECT_EQ(BattleBreakdown::Label(breakdown.bot.lines[4]), "Items worn");
        EXPECT_EQ(breakdown.player.itemsWorn,
                  game.Battle()->playerCoupleDoll->GetTotalItemChoosed());
    }
    // A first battle the player would lose before the bonus: the bonus is the catch-up.
    for (uint64_t seed = 30; seed < 60; ++seed) {
        PlayedBattle game(seed, 1, 3, {}, {}, 0);
        BattleSceneController* battle = game.Battle();
        const int draws = BattleScoring::Sum(battle->_listPlayerCheerData, 4);
        const int botSum = BattleScoring::Sum(battle->_listBotCheerData, 5);
        if (draws >= botSum) continue;
        const BattleBreakdown breakdown = battle->Breakdown();
        EXPECT_EQ(breakdown.player.lines[4].kind, BattleBreakdown::LineKind::FirstBattle);
        EXPECT_EQ(breakdown.player.lines[4].value,
                  botSum - draws + BattleScoring::kFirstBattleLead);
        EXPECT_EQ(game.Card()->player.rows[4].label->GetText(), "First battle");
        return;
    }
    ADD_FAILURE() << "no seed gave a first battle behind before its bonus";
}

// The theme row shows the pictures of exactly the hint items the bonus counted.
TEST(ScoreBreakdown, TheThemeRowShowsTheHintItemsThatCounted) {
    struct Case {
        std::vector<std::pair<int, std::string>> girl, boy;
        std::vector<std::string> pictures;  // the hint pictures expected, girl first
        int points;
    };
    const Case cases[] = {
        {{Link(ITEM_TYPE::GLASSES, "GirlGlasses03", DollType::GIRL)}, {}, {}, 0},
        {{Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL)}, {}, {"GirlWings05"}, 10},
        {{Link(ITEM_TYPE::WINGS, "GirlWings04", DollType::GIRL),
          Link(ITEM_TYPE::HEADDRESS, "GirlHeaddress20", DollType::GIRL)},
         {Link(ITEM_TYPE::WINGS, "BoyWings04", DollType::BOY)},
         {"GirlHeaddress20", "BoyWings04"},
         25},
        {{Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL),
          Link(ITEM_TYPE::OUTFIT, "GirlOutfit34", DollType::GIRL),
          Link(ITEM_TYPE::EARRING, "GirlEarring08", DollType::GIRL)},
         {Link(ITEM_TYPE::HEADDRESS, "BoyHeaddress12", DollType::BOY)},
         {"GirlOutfit34", "GirlEarring08", "GirlWings05", "BoyHeaddress12"},
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictures.size()) + " hint items");
        PlayedBattle game(41, 2, 3, c.girl, c.boy, 0);
        std::vector<std::string> shown = ThemePictures(game.Card()->player);
        std::vector<std::string> expected = c.pictures;
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        const BattleBreakdown breakdown = game.Battle()->Breakdown();
        const BattleBreakdown::Line* theme =
            breakdown.player.Find(BattleBreakdown::LineKind::Theme);
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->value, c.points);
        EXPECT_EQ(ThemePictures(game.Card()->bot), std::vector<std::string>{})
            << "the rival earns no theme bonus";
    }
}

// A result opened without a breakdown (as a test or a later caller may) shows none rather than
// the previous battle's numbers.
TEST(ScoreBreakdown, AResultOpenedWithoutItsBreakdownShowsNoEarlierOne) {
    PlayedBattle game(51, 2, 3, {}, {}, 0);
    ASSERT_TRUE(game.Card()->Object().ActiveInHierarchy());
    game.Result()->Init(true, game.Session()->coupleDoll.Get(), 10);
    game.Frames(1);
    EXPECT_FALSE(game.Card()->Object().ActiveSelf());
}

}  // namespace
