/*
 * Holds the player's stored values to their keys, types and defaults by writing through UserData
 * and reading the preference store underneath, and the other way round. BoolProperties and
 * IntProperties list the expectations once. The fixture tests run them against a started game
 * world, and the last test compares the same lists with the key table without starting one. Other
 * tests cover restarts, stored values out of range, the diamond event and the write to disk on
 * regaining focus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "game/data/PreferenceKeys.h"
#include "game/shell/links/EventManager.h"
#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using Type = engine::PreferenceStore::Type;

namespace {

// googletest builds a new fixture object for each test, so the world and the UserData pointer are
// set up again every time.
class UserDataPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        // The world must be running before UserData::Instance() is asked for.
        game.Start();
        userData = UserData::Instance();
    }
    // Searches the raw entries, past the typed getters. An absent key gives nullopt, which equals
    // no Type, so a missing entry fails the comparison.
    std::optional<Type> StoredType(const std::string& key) {
        for (const auto& entry : game.Prefs().Entries()) {
            if (entry.key == key) return entry.GetType();
        }
        return std::nullopt;
    }
    GameWorld game;
    UserData* userData = nullptr;
};

// The accessors take the UserData as an argument, so a list can be built without an instance. The
// key table test depends on that.
struct BoolProperty {
    const char* key;
    bool fallback;
    std::function<bool(UserData&)> get;
    std::function<void(UserData&, bool)> set;
};

// Same shape as BoolProperty, for whole numbers.
struct IntProperty {
    const char* key;
    int fallback;
    std::function<int(UserData&)> get;
    std::function<void(UserData&, int)> set;
};

// Takes the getter's name and pastes Set in front for the setter: IsMusic calls u.IsMusic() and
// u.SetIsMusic(v). An accessor pair that breaks this naming does not compile here.
#define BOOL_PROPERTY(key, fallback, name)                   \
    BoolProperty {                                           \
        key, fallback, [](UserData& u) { return u.name(); }, \
            [](UserData& u, bool v) { u.Set##name(v); }      \
    }
#define INT_PROPERTY(key, fallback, name)                    \
    IntProperty {                                            \
        key, fallback, [](UserData& u) { return u.name(); }, \
            [](UserData& u, int v) { u.Set##name(v); }       \
    }

// The boolean properties with their keys and defaults as the player's data has them.
std::vector<BoolProperty> BoolProperties() {
    // Keys need not resemble the accessors: "dailyRewardClaimNormal" belongs to
    // IsClaimedDailyRewardNormal. The key is what saved data is found by, so renaming an accessor
    // must leave it alone.
    return {
        BOOL_PROPERTY("isMusic", true, IsMusic),
        BOOL_PROPERTY("isSound", true, IsSound),
        BOOL_PROPERTY("isVibrate", true, IsVibrate),
        BOOL_PROPERTY("isShowTut", true, IsShowTut),
        BOOL_PROPERTY("isNewUser", true, IsNewUser),
        BOOL_PROPERTY("dailyRewardClaimNormal", false, IsClaimedDailyRewardNormal),
        BOOL_PROPERTY("dailyRewardClaimAds", false, IsClaimedDailyRewardAds),
        BOOL_PROPERTY("firstInitTaskPerDay", false, FirstInitTaskPerDay),
        BOOL_PROPERTY("isClaimTaskFull", false, IsClaimedTaskFull),
        BOOL_PROPERTY("isReadyResume", false, IsReadyResume),
        BOOL_PROPERTY("logEventTop950", false, IsLogEventTop950),
        BOOL_PROPERTY("logEventTop900", false, IsLogEventTop900),
        BOOL_PROPERTY("logEventTop500", false, IsLogEventTop500),
        BOOL_PROPERTY("logEventTop100", false, IsLogEventTop100),
        BOOL_PROPERTY("logEventTop10", false, IsLogEventTop10),
        BOOL_PROPERTY("isDoneRating", false, IsDoneRating),
        BOOL_PROPERTY("isSaveImageFirstTime", false, IsSaveImageFirstTime),
        BOOL_PROPERTY("isFullscreen", false, IsFullscreen),
    };
}

TEST_F(UserDataPreferences, BooleansAreOneOrZeroAndTrueOnlyWhenExactlyOne) {
    const std::vector<BoolProperty> properties = BoolProperties();
    for (const BoolProperty& p : properties) {
        SCOPED_TRACE(p.key);
        // Has to come before the first write, as it relies on the key being absent.
        EXPECT_EQ(p.get(*userData), p.fallback) << "default when absent";
        p.set(*userData, true);
        EXPECT_EQ(StoredType(p.key), Type::Int);
        // The fallback of -1 tells a missing key from a stored 0 or 1.
        EXPECT_EQ(game.Prefs().GetInt(p.key, -1), 1);
        EXPECT_TRUE(p.get(*userData));
        p.set(*userData, false);
        EXPECT_EQ(game.Prefs().GetInt(p.key, -1), 0);
        EXPECT_FALSE(p.get(*userData));
        // Written straight to the store, since the setter takes a bool and cannot produce a 2.
        game.Prefs().SetInt(p.key, 2);
        EXPECT_FALSE(p.get(*userData)) << "2 is not true";
        // Replaces the number with text under the same key. For isMusic the read goes from false
        // back to its default of true, so the text "1" is not what counts.
        game.Prefs().SetString(p.key, "1");
        EXPECT_EQ(p.get(*userData), p.fallback) << "a value of another type reads as the default";
    }
}

std::vector<IntProperty> IntProperties() {
    // A new whole-number preference needs a line here, or the key table test reports it as having
    // no listed expectation.
    return {
        INT_PROPERTY("currentAvatarIndex", 0, CurrentAvatarIndex),
        INT_PROPERTY("numWin", 0, NumWin),
        INT_PROPERTY("numLose", 0, NumLose),
        INT_PROPERTY("saveDressUpCount", 0, SaveDressUpCount),
        INT_PROPERTY("startLevelCount", 0, StartLevelCount),
        INT_PROPERTY("dailyRewardCount", 0, DailyRewardCount),
        INT_PROPERTY("lastDayClaimDaily", 0, LastDayClaimDaily),
        INT_PROPERTY("numReset", 5, NumReset),
        INT_PROPERTY("numMix", 5, NumMix),
        INT_PROPERTY("currentIndexLeaderboard", 1000, IndexCurLeaderboard),
        INT_PROPERTY("today", 0, Today),
        INT_PROPERTY("unClaimTaskLeft", 0, UnClaimTaskLeft),
        INT_PROPERTY("indexCoupleShowHome", -1, IndexCoupleShowHome),
        INT_PROPERTY("countPlayBattle", 1, CountPlayBattle),
        INT_PROPERTY("timePlayShowRate", 5, TimePlayShowRate),
        INT_PROPERTY("windowWidth", 0, WindowWidth),
        INT_PROPERTY("windowHeight", 0, WindowHeight),
        INT_PROPERTY("windowX", 0, WindowX),
        INT_PROPERTY("windowY", 0, WindowY),
        INT_PROPERTY("textSize", 100, TextSize),
    };
}

TEST_F(UserDataPreferences, IntegersHaveTheirKeysAndDefaults) {
    const std::vector<IntProperty> properties = IntProperties();
    for (const IntProperty& p : properties) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(p.get(*userData), p.fallback);
        // 3 is none of the defaults listed above, so a setter that stored nothing would be
        // noticed.
        p.set(*userData, 3);
        EXPECT_EQ(StoredType(p.key), Type::Int);
        EXPECT_EQ(game.Prefs().GetInt(p.key, -1), 3);
        EXPECT_EQ(p.get(*userData), 3);
    }
    // The heart count is called on the class and not on an instance, so it is checked apart from
    // the list.
    EXPECT_EQ(UserData::Heart(), 0);
    UserData::SetHeart(45);
    EXPECT_EQ(game.Prefs().GetInt("heart", -1), 45);
    EXPECT_EQ(StoredType("heart"), Type::Int);
}

TEST_F(UserDataPreferences, TextsAndTheDiamondBalance) {
    // The defaults are read first, while nothing has been written yet.
    EXPECT_EQ(userData->UserName(), "Player");
    EXPECT_EQ(userData->CurrentVersion(), "");
    EXPECT_EQ(userData->PlayerSkin(), "");
    EXPECT_EQ(userData->Gem(), 0.0f);
    userData->SetUserName("Mio");
    userData->SetCurrentVersion("1.2.3");
    // The skins are stored as two characters each: "02" from the end of the girl's name, then two
    // blanks for the boy's empty one.
    userData->SavePlayerSkin({"Skin/GirlSkin02", ""});
    userData->SetGem(250.5f);
    EXPECT_EQ(game.Prefs().GetString("userName"), "Mio");
    EXPECT_EQ(game.Prefs().GetString("currentVersion"), "1.2.3");
    EXPECT_EQ(game.Prefs().GetString("playerSkin"), "02  ");
    // 250.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(game.Prefs().GetFloat("gem"), 250.5f);
    for (const char* key : {"userName", "currentVersion", "playerSkin"}) {
        EXPECT_EQ(StoredType(key), Type::String) << key;
    }
    EXPECT_EQ(StoredType("gem"), Type::Float);
}

TEST_F(UserDataPreferences, EveryDiamondWriteRaisesTheEventEvenWhenUnchanged) {
    int raised = 0;
    // -1 is a balance this test never writes, so it would remain if the event were not raised.
    float seen = -1;
    // The callback refers to local variables, so the event must not be raised again once the test
    // body has ended.
    EventManager::Instance()->_updateGem.Add([&] {
        ++raised;
        seen = userData->Gem();
    });
    userData->SetGem(10);
    // The same amount again: a setter that skipped unchanged values would leave the count at 1.
    userData->SetGem(10);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(seen, 10.0f) << "subscribers see the written value";
}

TEST_F(UserDataPreferences, ValuesSurviveARestart) {
    userData->SetNumWin(4);
    // Music is on by default, so false can only be read back later if it was really stored.
    userData->SetIsMusic(false);
    userData->SetUserName("Aki");
    game.Restart();
    // Fetched again after the restart; the pointer from SetUp belongs to the run before it.
    UserData* again = UserData::Instance();
    EXPECT_EQ(again->NumWin(), 4);
    EXPECT_FALSE(again->IsMusic());
    EXPECT_EQ(again->UserName(), "Aki");
}

TEST_F(UserDataPreferences, StoredIndicesThatPointNowhereReadAsSafeValues) {
    // Goes past the setter to plant a bad index. The getter does the correcting: -3 reads as 0 and
    // leaves a message in the log.
    game.Prefs().SetInt("currentAvatarIndex", -3);
    EXPECT_EQ(userData->CurrentAvatarIndex(), 0);
    game.Prefs().SetInt("dailyRewardCount", -2);
    EXPECT_EQ(userData->DailyRewardCount(), 0);
    EXPECT_TRUE(game.Logs().Contains("is not an avatar"));
    EXPECT_TRUE(game.Logs().Contains("is negative"));
}

TEST_F(UserDataPreferences, AnAvatarIndexBeyondTheAvatarListReadsAsTheFirst) {
    // The tables have to be in place before the restart and Boot, because the upper limit comes
    // from the loaded avatar list.
    game.Content().CopyTables();
    game.Restart();
    UserData& again = game_data_run::Boot(game);
    // Makes 11 the last valid index and 12 the first one past the end. If the avatar table grows,
    // all three numbers have to move together.
    ASSERT_EQ(DataCenter::Instance()->_listAvatar.size(), 12u);
    game.Prefs().SetInt("currentAvatarIndex", 11);
    EXPECT_EQ(again.CurrentAvatarIndex(), 11);
    game.Prefs().SetInt("currentAvatarIndex", 12);
    EXPECT_EQ(again.CurrentAvatarIndex(), 0);
}

TEST_F(UserDataPreferences, SessionValuesStartAsDescribed) {
    // These are plain fields and not key-backed accessors, so the property lists above do not
    // cover them.
    EXPECT_EQ(userData->currentColorFilter, FilterColor::None);
    EXPECT_EQ(userData->currentAlphaFilter, 1.0f);
    EXPECT_EQ(userData->currentFlip, 1.0f);
    EXPECT_EQ(userData->countActionPlayer, 1);
    EXPECT_FALSE(userData->IsTestDaily);
}

TEST_F(UserDataPreferences, FocusRegainMovesPendingValuesIntoTheDatabaseFile) {
    userData->SetNumLose(2);
    // true means that the window has gained the focus.
    userData->OnApplicationFocus(true);
    // The database file alone, without its write-ahead log, must now hold the value.
    const auto copy = game.DataDir() / "copy";
    std::filesystem::create_directories(copy);
    // Opening the original folder would prove little: its write-ahead log could supply the value
    // even if it had never reached the main file.
    std::filesystem::copy_file(game.DataDir() / "prefs.db", copy / "prefs.db");
    engine::PreferenceStore reopened(copy.string());
    EXPECT_EQ(reopened.GetInt("numLose", -1), 2);
}

// The key table the properties read is the one these tests hold them to: every boolean and
// integer entry above is in it with the same type and default, and it has no key of those
// types that the lists above leave untested.
TEST(PreferenceKeyTable, AgreesWithTheListedPropertiesBothWays) {
    using PreferenceKeys::Type;
    // The views point at the string literals behind the keys, so they stay valid after the
    // temporary lists are gone.
    std::set<std::string_view> listed;
    for (const BoolProperty& p : BoolProperties()) {
        SCOPED_TRACE(p.key);
        const PreferenceKeys::Key* entry = PreferenceKeys::Find(p.key);
        // Stops the test before a null entry is dereferenced below.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->type, Type::Bool);
        // The table keeps boolean defaults as whole numbers, 1 for true and 0 for false.
        EXPECT_EQ(entry->intDefault, p.fallback ? 1 : 0);
        listed.insert(p.key);
    }
    for (const IntProperty& p : IntProperties()) {
        SCOPED_TRACE(p.key);
        const PreferenceKeys::Key* entry = PreferenceKeys::Find(p.key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->type, Type::Int);
        EXPECT_EQ(entry->intDefault, p.fallback);
        listed.insert(p.key);
    }
    listed.insert("heart");  // tested on its own: a static property
    for (const PreferenceKeys::Key& entry : PreferenceKeys::kAll) {
        // Text and float keys are passed over here; they are looked up by name below, and the
        // final count covers them.
        if (entry.type == Type::Bool || entry.type == Type::Int) {
            EXPECT_TRUE(listed.count(entry.key)) << entry.key << " has no listed expectation";
        }
    }
    const std::pair<const char*, const char*> texts[] = {
        {"userName", "Player"}, {"currentVersion", ""}, {"playerSkin", ""}};
    for (const auto& [key, fallback] : texts) {
        const PreferenceKeys::Key* entry = PreferenceKeys::Find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->type, Type::Text) << key;
        EXPECT_EQ(entry->textDefault, fallback) << key;
    }
    const PreferenceKeys::Key* gem = PreferenceKeys::Find("gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->type, Type::Float);
    EXPECT_EQ(gem->floatDefault, 0.0f);
    // Catches an extra text or float key that the loop above skips. With 18 booleans, 20 whole
    // numbers and the heart count, the table must hold 39 + 4 = 43 keys.
    EXPECT_EQ(PreferenceKeys::kAll.size(), listed.size() + 4) << "three texts and the balance";
}

}  // namespace
