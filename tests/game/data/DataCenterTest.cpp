/*
 * Checks what DataCenter reads from the game's content: preview sprites, item sets, shared tables
 * and battle hints, along with the parsers for tasks and names. Tests on the fixture first add
 * pictures or tables, then start the game and fetch DataCenter::Instance(). Previews arrive with a
 * frame after that, so tests that read them run a frame, boot the game or load them directly. Bad
 * or missing entries mostly keep their place as empty or null slots, because positions serve as
 * indexes. The last two tests use the build's own content and skip when its art is absent.
 */
#include <gtest/gtest.h>

#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/ListName.h"
#include "game/data/TaskSO.h"
#include "tests/game/data/GameDataRun.h"

using testing_support::ContentFixture;
using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

// Each entry is dereferenced, so the list must hold no null sprite.
std::vector<std::string> NamesOf(const DataCenter::SpriteList& sprites) {
    std::vector<std::string> names;
    for (const auto& sprite : sprites) names.push_back(sprite->name);
    return names;
}

class DataCenterContent : public ::testing::Test {
  protected:
    // Copies the tables but does not start the game, which leaves a test room to add its own
    // pictures first.
    void SetUp() override { game.Content().CopyTables(); }
    GameWorld game;
};

TEST_F(DataCenterContent, PreviewsAreTheFolderSpritesInAscendingNameOrder) {
    // The numbers are out of order and split between loose pictures and an atlas. Two digits with
    // a leading zero make name order the same as number order.
    game.Content().AddPreviews(DollType::GIRL, T::OUTFIT, {12, 2, 0});
    game.Content().AddPreviewAtlas("Outfits", DollType::GIRL, T::OUTFIT, {5, 40});
    game.Content().AddPreviews(DollType::BOY, T::OUTFIT, {3});
    game.Start();
    DataCenter& content = *DataCenter::Instance();
    EXPECT_TRUE(content.GetPreview(T::OUTFIT, DollType::GIRL).empty())
        << "not before the first frame";
    // The previews load on this frame.
    game.World().Frames(1);
    EXPECT_EQ(NamesOf(content.GetPreview(T::OUTFIT, DollType::GIRL)),
              (std::vector<std::string>{"GirlOutfit00", "GirlOutfit02", "GirlOutfit05",
                                        "GirlOutfit12", "GirlOutfit40"}))
        << "loose pictures and atlas sprites together";
    EXPECT_EQ(NamesOf(content.GetPreview(T::OUTFIT, DollType::BOY)),
              (std::vector<std::string>{"BoyOutfit03"}));
    EXPECT_EQ(NamesOf(content.GetPreview(T::OUTFIT, static_cast<DollType>(7))),
              NamesOf(content.GetPreview(T::OUTFIT, DollType::GIRL)))
        << "any doll type but the boy reads the girl's previews";
    EXPECT_TRUE(content.GetPreview(T::WINGS, DollType::GIRL).empty());
    // Categories outside 0 to 22 read as empty, on both sides of the range.
    EXPECT_TRUE(content.GetPreview(static_cast<T>(23), DollType::GIRL).empty());
    EXPECT_TRUE(content.GetPreview(static_cast<T>(-1), DollType::BOY).empty());

    // A category without pictures still has its entry, so both lists hold 23.
    ASSERT_EQ(content.ListDataGirlPreview.size(), 23u);
    ASSERT_EQ(content.ListDataBoyPreview.size(), 23u);
    // Counts along with the loop: the keys must be 0 to 22, in that order.
    int c = 0;
    for (const auto& [type, sprites] : content.ListDataBoyPreview)
        EXPECT_EQ(static_cast<int>(type), c++);
    EXPECT_TRUE(game.Logs().Contains("Load Preview Sprite"));
    EXPECT_TRUE(game.Logs().Contains("Load Done Preview"));
}

TEST_F(DataCenterContent, EveryCatalogueItemHasItsPreviewPosition) {
    game.Content().AddCataloguePreviewAtlas();
    game.Start();
    UserData& userData = game_data_run::Boot(game);
    // Boot has already brought the previews in, so no frame is run here.
    const auto& outfits = DataCenter::Instance()->GetPreview(T::OUTFIT, DollType::GIRL);
    ASSERT_EQ(outfits.size(), 40u);
    // Turns the number in an item's name into its position in the preview list: with 01 first, 14
    // sits at 13.
    EXPECT_EQ(userData.ConvertItemNameIndexToItemIndex(T::OUTFIT, 14, DollType::GIRL), 13)
        << "outfits start at 01";
    EXPECT_EQ(userData.ConvertItemNameIndexToItemIndex(T::CHEEKS, 3, DollType::GIRL), 3)
        << "cheeks start at 00, the empty choice";
    EXPECT_EQ(DataCenter::Instance()->GetPreview(T::GRADIENT, DollType::BOY).size(), 17u);
}

TEST_F(DataCenterContent, ItemSetsParseTheirPairs) {
    game.Start();
    // Called for its effect, so that the DataCenter exists before the frame below runs.
    DataCenter::Instance();
    game.World().Frames(1);
    const DataCenter& content = *DataCenter::Instance();
    ASSERT_GT(content.ListItemSetConfigGirl().size(), 34u) << "the random presets 32-34 exist";
    ASSERT_GT(content.ListItemSetConfigBoy().size(), 20u) << "the random presets 19 and 20 exist";
    const ItemSetConfigData& first = content.ListItemSetConfigGirl()[0];
    // Each pair is a category and an item number, split at the dash: "10-2" becomes {10, 2}, the
    // last of eight.
    EXPECT_EQ(first.StrArrItem, "0-1,1-2,2-2,3-2,4-2,6-3,7-1,10-2");
    EXPECT_EQ(first.ArrItem.size(), 8u);
    EXPECT_EQ(first.ArrItem[7], (std::array<int, 2>{10, 2}));
    // An Id equals its position in the list, so a set can be found by index.
    for (size_t i = 0; i < content.ListItemSetConfigGirl().size(); ++i) {
        EXPECT_EQ(content.ListItemSetConfigGirl()[i].Id, static_cast<int>(i));
    }
}

// The first number must be 0 to 22 and the second at most 99; a leading zero is fine. In "3-12,,7"
// the empty piece and the lone 7 each cost one warning, and in the fourth text all six pieces are
// refused. Good pairs next to bad ones are kept.
TEST(ItemSetPairs, PairsAndMalformedPairs) {
    testing_support::TestWorld world;
    struct Case {
        std::string text;
        std::vector<std::array<int, 2>> pairs;
        size_t warnings;
    } cases[] = {
        {"19-3,20-0", {{19, 3}, {20, 0}}, 0},
        {"10-05", {{10, 5}}, 0},
        {"3-12,,7", {{3, 12}}, 2},
        {"23-1,-1-2,4-100,x-1,4-y,4-", {}, 6},
        {"22-99,0-0", {{22, 99}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the warnings are counted per text.
        world.Logs().Clear();
        ItemSetConfigData data;
        data.StrArrItem = c.text;
        data.ParseItems("test");
        EXPECT_EQ(data.ArrItem, c.pairs) << c.text;
        EXPECT_EQ(world.Logs().Count("malformed pair"), c.warnings) << c.text;
    }
    // The 7 is not an object but still takes up index 1, so Id 2 stays at index 2. A value that is
    // not an array gives an empty list.
    const auto list =
        ItemSetConfigData::ParseList(R"([{"Id":0,"StrArrItem":"1-2"},7,{"Id":2}])", "t");
    ASSERT_EQ(list.size(), 3u) << "a bad entry keeps its place";
    EXPECT_TRUE(list[1].ArrItem.empty());
    EXPECT_EQ(list[2].Id, 2);
    EXPECT_TRUE(ItemSetConfigData::ParseList("{}", "t").empty());
}

TEST_F(DataCenterContent, TheSharedTablesAreRead) {
    game.Start();
    DataCenter& content = *DataCenter::Instance();
    ASSERT_EQ(content.ListColorFilter.size(), 5u);
    // The list is indexed by the enum's value, so its slots must follow FilterColor; None is fully
    // transparent.
    EXPECT_EQ(content.ListColorFilter[static_cast<int>(FilterColor::Green)],
              engine::Color::Hex(0x3ddc84ff));
    EXPECT_EQ(content.ListColorFilter[static_cast<int>(FilterColor::None)],
              engine::Color::Hex(0x00000000));
    EXPECT_FALSE(content._commentData.empty());
    EXPECT_EQ(content._commentData[0], "So cute!");
    EXPECT_EQ(content._listAvatar.size(), 12u)
        << "positions are kept even while the art is missing";
    EXPECT_EQ(content.ListSpriteBgBattle.size(), 10u);
    EXPECT_EQ(content.ListSpriteNameBgBattle.size(), 10u);
    ASSERT_EQ(content.hintBattleSO.ListHintBattle.size(), 10u);
    EXPECT_EQ(content.hintBattleSO.ListHintBattle[0].scenario, Scenario::BEACH);
    EXPECT_EQ(content.hintBattleSO.ListHintBattle[9].scenario, Scenario::SCHOOL);
    EXPECT_FALSE(content.hintBattleSO.ListHintBattle[1].textHint.empty());
    // The fixed cosplay table is present from the start, but its entries appear only after
    // LoadFixedDataCosplay.
    ASSERT_TRUE(content.fixedConfigItemCosplay.has_value());
    EXPECT_TRUE(content.listItemCosplay.listItemCosplay.empty()) << "parsed only when asked";
    content.LoadFixedDataCosplay();
    EXPECT_EQ(content.listItemCosplay.listItemCosplay.size(), 12u);
}

TEST_F(DataCenterContent, HintsAndAvatarsUseTheSpritesTheContentHas) {
    // With just these two pictures added, the test can tell a sprite that was found from one that
    // was not.
    game.Content().AddPicture("ItemDoll3/Girl/Glasses/GirlGlasses03");
    game.Content().AddPicture("Avatar/Avatar01");
    game.Start();
    const DataCenter& content = *DataCenter::Instance();
    const HintBattleConfig& beach = content.hintBattleSO.ListHintBattle[0];
    // Slots without a picture are null, so a hint's sprite has to be checked before use.
    ASSERT_NE(beach.spriteItem1, nullptr);
    EXPECT_EQ(beach.spriteItem1->name, "GirlGlasses03");
    EXPECT_EQ(beach.spriteItem2, nullptr);
    EXPECT_EQ(beach.spriteItem6, nullptr) << "not given for this theme";
    // Slot and number agree: Avatar01 is at 1, and the missing picture before it leaves a null at
    // 0 instead of moving it down.
    EXPECT_EQ(content._listAvatar[0], nullptr);
    ASSERT_NE(content._listAvatar[1], nullptr);
    EXPECT_EQ(content._listAvatar[1]->name, "Avatar01");
}

TEST_F(DataCenterContent, BadColourEntriesAreSkipped) {
    // Red is accepted: ff000080 is full red at about half alpha. Pink names no filter, and "12" is
    // too short for rrggbbaa, which makes the two warnings.
    game.Content().WriteText(
        "Json/ListColorFilter.json",
        R"({"ListColorFilter":[{"filterColor":"Red","color":"ff000080"},)"
        R"({"filterColor":"Pink","color":"ff00ffff"},{"filterColor":"Green","color":"12"}]})");
    game.Start();
    const DataCenter& content = *DataCenter::Instance();
    ASSERT_EQ(content.ListColorFilter.size(), 5u);
    EXPECT_EQ(content.ListColorFilter[4], engine::Color::Hex(0xff000080));
    // A slot with no accepted entry is clear, and the list still has its five.
    EXPECT_EQ(content.ListColorFilter[1], engine::Color::Clear());
    EXPECT_EQ(game.Logs().Count("no known filter or no rrggbbaa colour"), 2u);
}

TEST(ItemNumbers, TheLastTwoCharactersMustBeDigits) {
    EXPECT_EQ(DataCenter::ItemNumberOf("GirlOutfit05"), 5);
    EXPECT_EQ(DataCenter::ItemNumberOf("BoyWings10"), 10);
    EXPECT_EQ(DataCenter::ItemNumberOf("00"), 0);
    // One digit is not enough, since the last two characters here are "l5". In "Eye-1" the dash
    // counts as a character, not as a minus sign.
    EXPECT_EQ(DataCenter::ItemNumberOf("Girl5"), std::nullopt);
    EXPECT_EQ(DataCenter::ItemNumberOf("7"), std::nullopt);
    EXPECT_EQ(DataCenter::ItemNumberOf("Eye-1"), std::nullopt);
}

TEST(ContentRecords, TasksAndNames) {
    // The empty object stays in the list as a zeroed task, so a bad entry does not shift its
    // neighbours.
    const TaskSO tasks = TaskSO::Parse(
        R"({"itemTaskList":[{"taskId":3,"taskName":"Tap","taskMaxProgress":10},{}]})", "t");
    ASSERT_EQ(tasks.itemTaskList.size(), 2u);
    EXPECT_EQ(tasks.itemTaskList[0].taskName, "Tap");
    EXPECT_EQ(tasks.itemTaskList[0].taskMaxProgress, 10);
    EXPECT_EQ(tasks.itemTaskList[1].taskId, 0) << "missing members are zero";
    const ListName names =
        ListName::Parse(R"({"listName":[{"name":"Sakura_22"},{"name":5}]})", "t");
    ASSERT_EQ(names.listName.size(), 2u);
    EXPECT_EQ(names.listName[0].name, "Sakura_22");
    // A name that is not a string becomes an empty one, and its entry stays.
    EXPECT_EQ(names.listName[1].name, "");
}

TEST_F(DataCenterContent, TheRealTaskAndNameTablesLoad) {
    game.Start();
    // The number of tasks is exact, while the names have just a lower bound, so that list may
    // grow.
    EXPECT_EQ(TaskSO::Load().itemTaskList.size(), 7u);
    EXPECT_GE(ListName::Load().listName.size(), 1000u);
}

}  // namespace

namespace {

// On the build's own content, when its art is there.
TEST(DataCenterOnBuiltContent, TabIconsAreOnePerCategoryInCategoryOrder) {
    // Declared before the world, so it is destroyed after the world and the Resources system that
    // was given it.
    auto renderer = engine::SdlRenderer::CreateHeadless(16, 16);
    testing_support::TestWorld world;
    world.Provide<DataCenter>("DataCenter");
    // Resources must be in place before the DataCenter is first used below, because its sprites
    // are looked up there.
    world.Engine().AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
    if (!engine::Resources::Current()->HasSprite("Ui/TabIcon/TabIcon00")) {
        GTEST_SKIP() << "the build's content has no tab icons yet";
    }
    const DataCenter& content = *DataCenter::Instance();
    ASSERT_EQ(content.listSpriteButtonTab.size(), 23u);
    ASSERT_EQ(content.listSpriteButtonTabChristmas.size(), 23u);
    for (int c = 0; c < 23; ++c) {
        char name[24];
        // Two digits with a leading zero, so category 5 must hold TabIcon05. Nine characters and
        // the terminator fit within the 24.
        std::snprintf(name, sizeof name, "TabIcon%02d", c);
        EXPECT_EQ(content.listSpriteButtonTab[static_cast<size_t>(c)]->name, name);
    }
}

// The catalogue names hundreds of pictures (previews, hints, avatars, battle art); creating it
// and loading the previews decodes none of them, and the battle hints still find their items.
TEST(DataCenterOnBuiltContent, TheCatalogueDecodesNoPictureUntilOneIsDrawn) {
    auto renderer = engine::SdlRenderer::CreateHeadless(16, 16);
    testing_support::TestWorld world;
    world.Provide<DataCenter>("DataCenter");
    // Kept by reference so that the test can ask later how many textures are loaded.
    auto& resources =
        world.Engine().AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
    if (resources.AtlasCount() == 0) GTEST_SKIP() << "the build's content has no atlas yet";
    DataCenter& content = *DataCenter::Instance();
    // Called directly, as this test runs no frame to trigger it.
    content.LoadPreview();
    EXPECT_FALSE(content.GetPreview(T::OUTFIT, DollType::GIRL).empty());
    ASSERT_FALSE(content.hintBattleSO.ListHintBattle.empty());
    const HintBattleConfig& hint = content.hintBattleSO.ListHintBattle[0];
    ASSERT_NE(hint.spriteItem1, nullptr);
    EXPECT_FALSE(hint.spriteItem1->name.empty());
    // Finding sprites and reading their names must not load a texture, so the count is still 0
    // after the lookups above.
    EXPECT_EQ(resources.LoadedTextureCount(), 0u);
    // Drawn, the hinted item's page becomes resident.
    ASSERT_TRUE(hint.spriteItem1->texture->Backing());
    // Exactly one: asking for the backing brings in the page that holds this item and no other.
    EXPECT_EQ(resources.LoadedTextureCount(), 1u);
}

}  // namespace
