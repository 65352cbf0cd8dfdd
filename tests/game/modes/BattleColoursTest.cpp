/*
 * Recolouring worn items must leave the battle's bonuses unchanged, and the colours must follow
 * the couple on stage. The single test dresses the girl from theme 0's hints, takes both bonuses
 * as a baseline, colours both dolls and takes them again. The clothes go on before the baseline
 * and stay on, so colour is the one difference between the two readings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/DataCenter.h"
#include "game/data/ItemColors.h"
#include "game/data/Slave.h"
#include "game/modes/battle/BattleScoring.h"
#include "tests/game/modes/BattleWorld.h"

namespace {

using battle_tests::BattleWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

// The battle's theme bonus and items-worn bonus come from the items, whatever their colours.
TEST(BattleColours, TheThemeAndItemBonusesIgnoreColours) {
    BattleWorld game;
    game.EnterSession(0);
    const DataCenter* data = DataCenter::Instance();
    ASSERT_FALSE(data->hintBattleSO.ListHintBattle.empty());
    const HintBattleConfig& hint = data->hintBattleSO.ListHintBattle[0];
    // The girl wears every hinted item that is hers.
    std::vector<std::pair<int, std::string>> hinted;
    // A hint holds bare sprites, so each name is looked up in the girl's previews to learn its
    // item type. Empty slots and the boy's items add nothing.
    for (const auto* sprite : hint.SpriteItems()) {
        if (!*sprite) continue;
        for (int t = 0; t < Configs::DOLL_ITEM_TYPE_COUNT; ++t) {
            const auto type = static_cast<ITEM_TYPE>(t);
            for (const auto& preview : data->GetPreview(type, DollType::GIRL)) {
                if (preview && preview->name == (*sprite)->name) {
                    hinted.emplace_back(t, Slave::GetSkinLink(type, preview->name, DollType::GIRL));
                }
            }
        }
    }
    ASSERT_FALSE(hinted.empty()) << "theme 0 hints at some of the girl's items";
    game.Wear(hinted);
    CoupleDollController* couple = game.Session()->coupleDoll.Get();
    BattleSceneController* battle = game.Battle();
    // One call yields both bonuses: the theme part lands in _playerScoreHint, the worn part is
    // returned. Zeroing the field first keeps an earlier result from passing as a new one.
    const auto bonuses = [&] {
        battle->_playerScoreHint = 0;
        const int worn = battle->CalculateScoreBonus(couple, false);
        return std::pair{battle->_playerScoreHint, worn};
    };
    const auto plain = bonuses();
    ASSERT_GT(plain.first, 0) << "the hinted items earn a theme bonus";

    int swatch = 0;
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        for (ITEM_TYPE type : ItemColors::Recolourable()) {
            // Swatches run from 1 to kSwatchCount and then start again at 1; 0 is not used.
            ASSERT_TRUE(doll->SetItemColor(type, 1 + swatch++ % ItemColors::kSwatchCount));
        }
    }
    ASSERT_FALSE(couple->GetDollGirl()->GetColors().Empty());
    EXPECT_EQ(bonuses(), plain);
    EXPECT_EQ(BattleScoring::CountMatches(hint, couple->GetDollGirl()->GetDollData(),
                                          couple->GetDollBoy()->GetDollData()),
              static_cast<int>(hinted.size()));

    // The couple goes on stage in its colours.
    VersusSceneController* versus = game.Versus();
    versus->SetUpPlayerDoll(couple);
    EXPECT_EQ(versus->playerCoupleDoll->GetDollGirl()->GetColorText(),
              couple->GetDollGirl()->GetColorText());
    EXPECT_EQ(versus->playerCoupleDoll->GetDollBoy()->GetColorText(),
              couple->GetDollBoy()->GetColorText());
}

}  // namespace
