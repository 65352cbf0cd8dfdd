/*
 * Damages content or saved data between two starts and checks that the next start keeps whatever
 * can still be read. Each test follows the same path: build a good state, stop or restart around
 * the damage, load again, then compare the state in memory, the file on disk and the log. Several
 * tests then repair the damage and start once more, because a loss may show only when the content
 * is back. The saved file therefore matters as much as what the bad start displays.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

// Reads the file as raw bytes, so that texts can be compared exactly and a damaged store can be
// written back with no other change. A file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A start on missing or damaged content must not cost the player the unlocks of the
// categories it cannot show.
class LockStatesOnBadContent : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        // The chokers come from an atlas and the eyes from single pictures, so that both ways of
        // supplying previews can be broken.
        game.Content().AddPreviewAtlas("GirlChoker", DollType::GIRL, T::CHOKER, {0, 1, 2, 3, 14});
        game.Content().AddPreviews(DollType::GIRL, T::EYE, {0, 1, 2});
        game.Start();
        game.Prefs().SetString("list_item_lock", game_data_run::LockTable(12, {2}, {3}));
        UserData& userData = game_data_run::BootAndLoad(game);
        userData.HandleItemData(T::CHOKER, 2, DollType::GIRL);
        // The table locks no eyes, so this turns a free item into an unlocked one, 444 into 414.
        userData.HandleItemData(T::EYE, 1, DollType::GIRL);
        // A fatal failure here keeps the test body from running, so no test starts from a wrong
        // state.
        ASSERT_EQ(userData.GetDataByItemType(T::CHOKER, DollType::GIRL), "44123");
        ASSERT_EQ(userData.GetDataByItemType(T::EYE, DollType::GIRL), "414");
    }
    GameWorld game;
};

TEST_F(LockStatesOnBadContent, CategoriesWithoutPreviewsKeepTheirStoredText) {
    // The cases run one after the other in the same world, so each damage comes with a repair that
    // restores the content for the next one.
    struct Case {
        const char* name;
        std::function<void(testing_support::ContentFixture&)> damage;
        std::function<void(testing_support::ContentFixture&)> repair;
    } cases[] = {
        {"a truncated atlas manifest",
         [](auto& content) {
             // Half of a JSON text is no longer valid JSON, so the atlas yields no choker at all.
             const auto path = content.Dir() / "Atlas/GirlChoker.atlas.json";
             const std::string text = FileText(path);
             content.WriteText("Atlas/GirlChoker.atlas.json", text.substr(0, text.size() / 2));
         },
         [](auto& content) {
             content.AddPreviewAtlas("GirlChoker", DollType::GIRL, T::CHOKER, {0, 1, 2, 3, 14});
         }},
        {"missing pictures",
         [](auto& content) {
             // Both sources go in this case: without its manifest the atlas offers no chokers, and
             // the three eye pictures are deleted one by one.
             content.Remove("Atlas/GirlChoker.atlas.json");
             for (int n : {0, 1, 2}) {
                 content.Remove(
                     testing_support::ContentFixture::PreviewPath(DollType::GIRL, T::EYE, n) +
                     ".png");
             }
         },
         [](auto& content) {
             content.AddPreviewAtlas("GirlChoker", DollType::GIRL, T::CHOKER, {0, 1, 2, 3, 14});
             content.AddPreviews(DollType::GIRL, T::EYE, {0, 1, 2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(game.Content());
        game.Restart();
        UserData& damaged = game_data_run::BootAndLoad(game);
        EXPECT_EQ(damaged.GetDataByItemType(T::CHOKER, DollType::GIRL), "44123");
        // The file must hold the old text too. A start that kept the string in memory but saved an
        // empty one would lose the unlock at the next start.
        EXPECT_NE(game.SaveText("dataGirl").find("\"CHOKER\":\"44123\""), std::string::npos)
            << game.SaveText("dataGirl");
        EXPECT_TRUE(game.Logs().Contains("their stored lock states are kept unchanged"));

        c.repair(game.Content());
        game.Restart();
        // Only with the pictures back does it show whether the unlocks outlived the bad start; EYE
        // is checked here because the second case took its pictures as well.
        UserData& repaired = game_data_run::BootAndLoad(game);
        EXPECT_EQ(repaired.GetDataByItemType(T::CHOKER, DollType::GIRL), "44123")
            << "the unlock survived the bad start";
        EXPECT_EQ(repaired.GetDataByItemType(T::EYE, DollType::GIRL), "414");
    }
}

TEST_F(LockStatesOnBadContent, TheDamagedAtlasIsNamedInTheLog) {
    const auto path = game.Content().Dir() / "Atlas/GirlChoker.atlas.json";
    const std::string text = FileText(path);
    game.Content().WriteText("Atlas/GirlChoker.atlas.json", text.substr(0, text.size() / 2));
    game.Restart();
    // The message is there straight after the restart, before any user data is booted, so
    // manifests are read while the game starts.
    EXPECT_TRUE(game.Logs().Contains("The sprite atlas Atlas/GirlChoker.atlas.json is not valid"));
}

// The chokers lie on two atlases; one of them is unusable for one start.
TEST(LockStatesOnPartContent, APageLostForOneStartKeepsEveryStoredState) {
    // Together the two atlases give the positions 0 to 5 to the items 00, 01, 02, 03, 05 and 14.
    // Losing the first atlas shifts 03, 05 and 14 to the positions 0 to 2.
    const std::vector<int> first = {0, 1, 2};
    const std::vector<int> second = {3, 5, 14};
    auto lostPage = [](testing_support::ContentFixture& content) {
        content.Remove("Atlas/ChokerA_0.png");
    };
    auto unreadablePage = [](testing_support::ContentFixture& content) {
        content.WriteText("Atlas/ChokerA_0.png", "not a picture");
    };
    // Here the page is left alone and only the manifest changes: each sprite starts at 8,8 and is
    // 8 by 8, so the page would have to be at least 16 by 16 to hold it.
    auto pageSmallerThanItsSprites = [&first](testing_support::ContentFixture& content) {
        nlohmann::json sprites = nlohmann::json::array();
        for (int n : first) {
            sprites.push_back({{"path", testing_support::ContentFixture::PreviewPath(DollType::GIRL,
                                                                                     T::CHOKER, n)},
                               {"page", 0},
                               {"x", 8},
                               {"y", 8},
                               {"w", 8},
                               {"h", 8}});
        }
        content.WriteText(
            "Atlas/ChokerA.atlas.json",
            nlohmann::json{{"pages", {"ChokerA_0.png"}}, {"sprites", sprites}}.dump());
    };
    const std::pair<const char*, std::function<void(testing_support::ContentFixture&)>> cases[] = {
        {"a missing page", lostPage},
        {"a page that is not a picture", unreadablePage},
        {"a page smaller than its sprites", pageSmallerThanItsSprites}};
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // Each case gets a world of its own, so nothing unlocked or logged in one case can help
        // the next.
        GameWorld game;
        game.Content().CopyTables();
        game.Content().AddPreviewAtlas("ChokerA", DollType::GIRL, T::CHOKER, first);
        game.Content().AddPreviewAtlas("ChokerB", DollType::GIRL, T::CHOKER, second);
        game.Start();
        game.Prefs().SetString("list_item_lock", game_data_run::LockTable(12, {2, 5}, {3}));
        UserData* userData = &game_data_run::BootAndLoad(game);
        // Digit by digit: 00 and 01 are free, 02 needs a video, 03 costs diamonds, 05 needs a
        // video and 14 is the daily item.
        ASSERT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "440203");
        userData->HandleItemData(T::CHOKER, 2, DollType::GIRL);  // item 02
        userData->HandleItemData(T::CHOKER, 5, DollType::GIRL);  // the daily item 14
        ASSERT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "441201");

        damage(game.Content());
        game.Restart();
        // The log is emptied after the restart, so the message about the page has to come from the
        // boot and load that follow.
        game.Logs().Clear();
        userData = &game_data_run::BootAndLoad(game);
        // Reading the stored 441201 by position would give 441, the states of the lost items. The
        // right answer picks the digits at 3, 4 and 5.
        EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "201")
            << "this run's items 03, 05 and 14, each with its own stored state";
        EXPECT_TRUE(game.Logs().Contains("Atlas/ChokerA_0.png could not be read"));
        EXPECT_NE(game.SaveText("dataGirl").find("\"CHOKER\":\"441201\""), std::string::npos)
            << game.SaveText("dataGirl");
        // Position 1 of this run is position 4 of the whole catalogue. The unlock must turn 441201
        // into 441211 in the file, while the shorter string in memory goes from 201 to 211.
        userData->HandleItemData(T::CHOKER, 1, DollType::GIRL);  // item 05, bought this run
        EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "211");
        EXPECT_NE(game.SaveText("dataGirl").find("\"CHOKER\":\"441211\""), std::string::npos)
            << "kept at its place in the whole catalogue: " << game.SaveText("dataGirl");

        // Writing the atlas again brings back both page and manifest, so one repair serves all
        // three cases.
        game.Content().AddPreviewAtlas("ChokerA", DollType::GIRL, T::CHOKER, first);
        game.Restart();
        userData = &game_data_run::BootAndLoad(game);
        EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "441211")
            << "the unlocks of before and during the bad start are all there";
    }
}

// Each case puts something other than a regular file under the gallery's name. Opening a named
// pipe for reading normally waits for a writer, so a start that simply opened it would hang, and a
// link to nothing looks like a missing file to a check that follows links. The folder has a child,
// so it cannot be removed as an empty one.
TEST(GalleryFileInTheWay, AFolderAPipeOrALinkToNothingIsLoggedAndTheGalleryStartsEmpty) {
    struct Case {
        const char* kind;
        void (*make)(const std::filesystem::path& path);
    } cases[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "x"); }},
        {"a named pipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link to nothing",
         [](const auto& path) { std::filesystem::create_symlink(path.string() + ".gone", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameWorld game;
        game.Start();
        // A record is saved first, so the name was in real use before something else took it.
        UserData::Instance()->GalleryData.AddDoll("01", "11", "Couple 1", FilterColor::None, 1, 1);
        const auto path = game.DataDir() / "galleryDataSaveName";
        std::filesystem::remove(path);
        c.make(path);
        game.Restart();
        game.Logs().Clear();
        UserData& userData = game_data_run::Boot(game);
        EXPECT_EQ(userData.GalleryData.GetDataCount(), 0);
        // Exactly one line must name the kind of obstacle; the log was cleared after the restart
        // so that only this load is counted.
        EXPECT_EQ(game.Logs().Count(std::string("galleryDataSaveName is ") + c.kind), 1u);
    }
}

// The preference store is damaged: what can still be read is kept, and the player hears once
// that some progress could not be read.
TEST(DamagedPreferenceStore, WhatCanBeReadIsKeptAndThePlayerIsToldOnce) {
    GameWorld game;
    game.Start();
    UserData::Instance()->SetGem(250);
    UserData::Instance()->SetUserName("Mina");
    // The padding makes the store span many pages and is written after the two real values, so
    // that a page in the middle can be spoiled without touching them.
    for (int i = 0; i < 200; ++i) {
        game.Prefs().SetString("padding" + std::to_string(i), std::string(100, 'p'));
    }
    game.Prefs().Flush();
    // The game is stopped before the bytes are read and changed, so that the running store cannot
    // write over the damage.
    game.Stop();
    const auto path = game.DataDir() / "prefs.db";
    std::string bytes = FileText(path);
    ASSERT_GT(bytes.size(), 6 * 4096u);
    // Picks a page in the middle: a store of 8 pages gives page 4, the bytes 16384 to 20479. The
    // check for more than 6 pages above keeps this well away from the first page.
    const size_t page = bytes.size() / 4096 / 2;
    std::fill(bytes.begin() + static_cast<long>(page * 4096),
              bytes.begin() + static_cast<long>((page + 1) * 4096), '\x5a');
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    game.Start();
    // The manager is provided before the boot, so that the notice has somewhere to appear once the
    // damage is found.
    game.World().Provide<UIManager>("UIManager");
    UserData& userData = game_data_run::Boot(game);
    EXPECT_FLOAT_EQ(userData.Gem(), 250) << "the diamonds were on a page that can be read";
    EXPECT_EQ(userData.UserName(), "Mina");
    // Counts the toasts now under the manager that carry exactly the read-failure text, so other
    // toasts do not disturb the result. Without a manager the count is 0.
    auto told = [] {
        std::vector<Toast*> toasts;
        UIManager* ui = UIManager::Instance();
        if (ui) ui->GetGameObject()->GetComponentsInChildren(toasts);
        size_t count = 0;
        for (Toast* toast : toasts) {
            count += toast->GetText() && toast->GetText()->GetText() == UserData::READ_FAILED_TOAST;
        }
        return count;
    };
    UIManager::Instance();
    game.World().Advance(0.5);
    EXPECT_EQ(told(), 1u);
    // Three more seconds are enough for the toast to go; a count of 0 also shows that no second
    // one has taken its place.
    game.World().Advance(3);
    EXPECT_EQ(told(), 0u) << "once";
}

class CosplayRecordRecovery : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        game.Start();
        // Three entries with ids out of order, so position and id cannot be confused. Only the
        // middle one is for the boy, which lets a test find its record in the saved text by the
        // doll's name.
        game.Prefs().SetString(
            "list_item_cosplay",
            R"({"listItemCosplay":[{"cosplayId":5,"dollType":0,"bonusItem":[18]},)"
            R"({"cosplayId":3,"numWatchAds":2,"dollType":1},)"
            R"({"cosplayId":9,"numDiamond":50,"dollType":0}]})");
    }
    GameWorld game;
};

TEST_F(CosplayRecordRecovery, OneBadRecordIsMadeAnewAndTheOthersKeepTheirProgress) {
    UserData* userData = &game_data_run::BootAndLoad(game);
    // The overloads of EditDataCosplay differ in where the flag stands: here it completes the
    // record with a progress of 7, and in the next call it comes last and unlocks the record.
    userData->cosplayData.EditDataCosplay(0, true, 7);  // completed
    userData->cosplayData.EditDataCosplay(2, 0, true);  // unlocked
    std::string text = game.SaveText("cosplayDataSaveName");
    const std::string boy = "\"dollType\":\"BOY\"";
    ASSERT_NE(text.find(boy), std::string::npos);
    text.replace(text.find(boy), boy.size(), "\"dollType\":\"ELF\"");
    // ELF is no doll, so record 1 cannot be read although the file as a whole is valid JSON. Its
    // neighbours must not suffer for it.
    game.Saves().Write("cosplayDataSaveName", text);

    game.Restart();
    userData = &game_data_run::BootAndLoad(game);
    ASSERT_EQ(userData->cosplayData.GetDataCount(), 3);
    EXPECT_TRUE(userData->cosplayData.GetCosplayByIndex(0)->isComplete);
    EXPECT_EQ(userData->cosplayData.GetCosplayByIndex(0)->prevProgress, 7);
    // The record is built again at its old position 1, with the id, doll and video count of the
    // table entry for cosplay 3.
    const UserCosplayData& remade = *userData->cosplayData.GetCosplayByIndex(1);
    EXPECT_EQ(remade.cosplayId, 3);
    EXPECT_EQ(remade.dollType, DollType::BOY) << "from its table entry";
    EXPECT_EQ(remade.numAdsNeedWatch, 2);
    EXPECT_TRUE(userData->cosplayData.GetCosplayByIndex(2)->isUnlock);
    EXPECT_TRUE(game.Logs().Contains("cosplay record 1 names no doll type"));

    const auto aside = game.DataDir() / "cosplayDataSaveName.corrupt-1";
    ASSERT_TRUE(std::filesystem::exists(aside)) << "the file as it was is kept for recovery";
    // The copy must match the damaged text byte for byte, since the main file has been written
    // anew without the bad record.
    EXPECT_EQ(FileText(aside), text);
    EXPECT_EQ(game.SaveText("cosplayDataSaveName").find("ELF"), std::string::npos)
        << "the file now holds readable records only";

    game.Restart();
    game_data_run::BootAndLoad(game);
    // Copies are numbered, so a second one would show that the repaired file was taken for damaged
    // again.
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "cosplayDataSaveName.corrupt-2"))
        << "a start after the repair has nothing to keep aside";
}

TEST_F(CosplayRecordRecovery, ABadRecordBeyondTheTableIsKeptAsideToo) {
    game_data_run::BootAndLoad(game);
    // The table shrinks to one entry after three records were saved, so the last two records no
    // longer have an entry to be rebuilt from.
    game.Prefs().SetString("list_item_cosplay",
                           R"({"listItemCosplay":[{"cosplayId":5,"dollType":0}]})");
    std::string text = game.SaveText("cosplayDataSaveName");
    // The last "GIRL" belongs to the third record, for cosplay 9. The 6 covers the name with both
    // quotes, so the doll becomes the bare number 7 and the file stays valid JSON.
    text.replace(text.rfind("\"GIRL\""), 6, "7");
    game.Saves().Write("cosplayDataSaveName", text);
    game.Restart();
    UserData& userData = game_data_run::BootAndLoad(game);
    EXPECT_EQ(userData.cosplayData.GetDataCount(), 3) << "positions never shift";
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "cosplayDataSaveName.corrupt-1"));
}

}  // namespace
