/*
 * Checks how a remote key gets its value: the declaration gives the type and the default, and a
 * stored preference of the right type takes precedence over that default. The fixture writes a
 * small declaration table before the game starts, and the tests then read through QM_Data while
 * they change the preferences underneath. Two tests feed values to StoreFetchedValue, the writing
 * side, and read them back to show that both sides agree on the stored form. The rest cover a game
 * without the table, the table the game ships with, and the small conversion and log helpers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Data.h"
#include "game/services/QM_Utils.h"
#include "tests/support/GameWorld.h"

using QuillmereSDK::DATA_TYPE;
using QuillmereSDK::QM_Data;
using QuillmereSDK::QM_Utils;
using testing_support::GameWorld;

namespace {

// Each row tries one rule: spellings of true, a number that does not parse, a key declared twice,
// an unknown type, a row without a name and an entry that is not an object. The bad rows must not
// stop the good ones from loading.
constexpr const char* kDeclarations = R"({"Data":[
  {"VariableName":"flag_upper","Type":"BOOLEAN","DefaultValue":"TRUE"},
  {"VariableName":"flag_title","Type":"BOOLEAN","DefaultValue":"True"},
  {"VariableName":"flag_lower","Type":"BOOLEAN","DefaultValue":"true"},
  {"VariableName":"flag_one","Type":"BOOLEAN","DefaultValue":"1"},
  {"VariableName":"flag_false","Type":"BOOLEAN","DefaultValue":"false"},
  {"VariableName":"flag_spaced","Type":"BOOLEAN","DefaultValue":" true"},
  {"VariableName":"count","Type":"NUMBER","DefaultValue":"12"},
  {"VariableName":"negative","Type":"NUMBER","DefaultValue":"-3"},
  {"VariableName":"broken","Type":"NUMBER","DefaultValue":"twelve"},
  {"VariableName":"title","Type":"STRING","DefaultValue":"Hello"},
  {"VariableName":"table","Type":"JSON","DefaultValue":"{\"a\":[1]}"},
  {"VariableName":"count","Type":"NUMBER","DefaultValue":"99"},
  {"VariableName":"odd","Type":"COLOUR","DefaultValue":"red"},
  {"Type":"NUMBER","DefaultValue":"1"},
  7
]})";

class RemoteValues : public ::testing::Test {
  protected:
    void SetUp() override {
        // The table has to be in place before Start, because the game takes its declarations from
        // this content.
        game.Content().WriteText("RemoteConfig/RemoteConfigData.json", kDeclarations);
        game.Start();
    }
    GameWorld game;
};

TEST_F(RemoteValues, BooleanDefaultsAreTrueOnlyForTheWordTrueInAnyCase) {
    // The default has to be the bare word: " true" fails because spaces are not trimmed. "1" is
    // false here, although a stored integer 1 reads as true.
    const std::pair<const char*, bool> cases[] = {
        {"flag_upper", true}, {"flag_title", true},  {"flag_lower", true},
        {"flag_one", false},  {"flag_false", false}, {"flag_spaced", false},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(QM_Data::GetBoolData(key), expected) << key;
}

TEST_F(RemoteValues, StoredValuesWinOverDefaults) {
    game.Prefs().SetInt("flag_upper", 0);
    game.Prefs().SetInt("flag_false", 1);
    // The default of this key is true, so a false result shows that a stored 2 still overrides the
    // default and is then read as not being 1.
    game.Prefs().SetInt("flag_lower", 2);
    game.Prefs().SetInt("count", 40);
    game.Prefs().SetString("title", "Fetched");
    game.Prefs().SetString("table", "{}");
    EXPECT_FALSE(QM_Data::GetBoolData("flag_upper"));
    EXPECT_TRUE(QM_Data::GetBoolData("flag_false"));
    EXPECT_FALSE(QM_Data::GetBoolData("flag_lower")) << "only 1 is true";
    EXPECT_EQ(QM_Data::GetIntData("count"), 40);
    EXPECT_EQ(QM_Data::GetStringData("title"), "Fetched");
    EXPECT_EQ(QM_Data::GetJsonData("table"), "{}");

    // After the restart the values can come only from the saved preferences, since nothing is set
    // or fetched again.
    game.Restart();
    EXPECT_EQ(QM_Data::GetIntData("count"), 40)
        << "a value fetched in an earlier run stays in effect";
    EXPECT_EQ(QM_Data::GetStringData("title"), "Fetched");
}

TEST_F(RemoteValues, DefaultsAreReadByType) {
    // The table declares count twice, with 12 and then 99; the later row must not replace the
    // earlier one.
    EXPECT_EQ(QM_Data::GetIntData("count"), 12) << "the first declaration of a key counts";
    EXPECT_EQ(QM_Data::GetIntData("negative"), -3);
    // "twelve" does not parse, so the reader gives 0 and leaves the warning checked below.
    EXPECT_EQ(QM_Data::GetIntData("broken"), 0);
    EXPECT_TRUE(game.Logs().Contains("is not a decimal integer"));
    EXPECT_EQ(QM_Data::GetStringData("title"), "Hello");
    EXPECT_EQ(QM_Data::GetJsonData("table"), "{\"a\":[1]}");
    // The text "55" is neither converted nor treated as 0: the reader acts as if nothing were
    // stored and returns the default.
    game.Prefs().SetString("count", "55");
    EXPECT_EQ(QM_Data::GetIntData("count"), 12) << "a stored value of another type is not used";
}

TEST_F(RemoteValues, UndeclaredKeysLogOneWarningPerRead) {
    const std::string line =
        "====> Quillmere SDK: Fetching Remote Config Data Key Count not found!";
    // Stores a usable number under the undeclared spelling. The read still gives 0, so a key
    // without a declaration is refused whatever the preferences hold.
    game.Prefs().SetInt("Count", 5);
    EXPECT_EQ(QM_Data::GetIntData("Count"), 0) << "keys are case-sensitive";
    EXPECT_FALSE(QM_Data::GetBoolData("Count"));
    // Text and JSON reads can report a missing key as an empty optional, while the number and
    // switch reads fall back to 0 and false, where the warning is what shows the difference.
    EXPECT_EQ(QM_Data::GetStringData("Count"), std::nullopt);
    EXPECT_EQ(QM_Data::GetJsonData("Count"), std::nullopt);
    // Four reads of four kinds leave four lines: the warning is not limited to the first miss.
    EXPECT_EQ(game.Logs().Count(line), 4u);
    for (const auto& entry : game.Logs().Entries()) {
        if (entry.line == line) {
            EXPECT_EQ(entry.level, engine::LogLevel::Warning);
        }
    }
    EXPECT_EQ(QM_Data::GetIntData("odd"), 0) << "a declaration of unknown type is not kept";
    EXPECT_TRUE(game.Logs().Contains("The remote key odd has no known Type; skipped."));
}

TEST_F(RemoteValues, FetchedValuesAreStoredInTheFormTheReadersExpect) {
    using QuillmereSDK::CloudServiceManager;
    using QuillmereSDK::RemoteConfigData;
    // Dereferences the lookup without a check, so it may be called only with keys from the table
    // above.
    auto declared = [](const char* key) {
        return *CloudServiceManager::Instance()->GetRemoteConfigData(key);
    };
    // The rows run in order on the same preferences, so a refused row must leave what the earlier
    // one stored: count takes 7 and then refuses three values. 4294967296 is two to the power 32,
    // which would become 0 if it were cut to 32 bits. A JSON value may arrive as an object or as
    // text that parses as JSON, so "[3]" replaces the object before it and "{x" is refused.
    struct Case {
        const char* key;
        nlohmann::json value;
        bool stored;
    } cases[] = {
        {"count", 7, true},          {"count", "8", false},
        {"count", true, false},      {"count", 4294967296LL, false},
        {"flag_upper", false, true}, {"flag_false", "TRUE", true},
        {"flag_one", 1, false},      {"title", "Hi", true},
        {"title", 3, false},         {"table", {{"b", {1, 2}}}, true},
        {"table", "[3]", true},      {"table", "{x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CloudServiceManager::StoreFetchedValue(declared(c.key), c.value), c.stored)
            << c.key << " " << c.value.dump();
    }
    EXPECT_EQ(QM_Data::GetIntData("count"), 7);
    EXPECT_FALSE(QM_Data::GetBoolData("flag_upper"));
    EXPECT_TRUE(QM_Data::GetBoolData("flag_false"));
    EXPECT_FALSE(game.Prefs().HasKey("flag_one")) << "the number 1 is not a switch value";
    EXPECT_EQ(QM_Data::GetStringData("title"), "Hi");
    EXPECT_EQ(QM_Data::GetJsonData("table"), "[3]");
    // One line for each row marked false: three for count and one each for flag_one, title and
    // table.
    EXPECT_EQ(game.Logs().Count("is not of its declared type"), 6u);
}

TEST_F(RemoteValues, FetchedNumbersWithDecimalsAreTruncatedTowardZero) {
    using QuillmereSDK::CloudServiceManager;
    const auto& count = *CloudServiceManager::Instance()->GetRemoteConfigData("count");
    // The range is judged after the fraction is dropped: 2147483647.9 becomes the largest int and
    // is accepted, while 2147483648.0 is one too many and is refused.
    const struct {
        double value;
        std::optional<int> stored;  // none: refused, the earlier value stays
    } cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {0.5, 0},
        {-0.5, 0},
        {7.0, 7},
        {2147483647.9, 2147483647},
        {-2147483648.5, -2147483648},
        {2147483648.0, std::nullopt},
        {1e300, std::nullopt},
    };
    for (const auto& c : cases) {
        // Starting each case from 40, which no case produces, separates a refused value from one
        // stored as 0.
        game.Prefs().SetInt("count", 40);
        EXPECT_EQ(CloudServiceManager::StoreFetchedValue(count, c.value), c.stored.has_value())
            << c.value;
        EXPECT_EQ(QM_Data::GetIntData("count"), c.stored.value_or(40)) << c.value;
    }
    EXPECT_EQ(game.Logs().Count("is not of its declared type"), 2u);
}

TEST(RemoteValuesWithoutAsset, EveryReadLogsAndGivesNothing) {
    GameWorld game;
    game.Start();
    // The content tables were not copied, so no key is declared, and even this stored value must
    // not be returned.
    game.Prefs().SetInt("tutorial_mode", 1);
    EXPECT_EQ(QM_Data::GetIntData("tutorial_mode"), 0);
    EXPECT_FALSE(QM_Data::GetBoolData("rating_popup"));
    EXPECT_EQ(QM_Data::GetJsonData("list_tab_show"), std::nullopt);
    EXPECT_EQ(game.Logs().Count("Fetching Remote Config Data Key"), 3u);
    EXPECT_EQ(QuillmereSDK::CloudServiceManager::Instance()->RemoteConfig(), nullptr);
}

TEST(RemoteValuesShipped, EveryKeyTheGameReadsIsDeclaredWithItsType) {
    GameWorld game;
    game.Content().CopyTables();
    game.Start();
    const auto* config = QuillmereSDK::CloudServiceManager::Instance()->RemoteConfig();
    ASSERT_NE(config, nullptr);
    const std::pair<const char*, DATA_TYPE> keys[] = {
        {"tutorial_mode", DATA_TYPE::NUMBER},
        {"ui_theme_christmas", DATA_TYPE::BOOLEAN},
        {"rating_popup", DATA_TYPE::BOOLEAN},
        {"show_button_battle_leaderboard", DATA_TYPE::BOOLEAN},
        {"list_tab_show", DATA_TYPE::JSON},
        {"list_item_lock", DATA_TYPE::JSON},
        {"list_item_cosplay", DATA_TYPE::JSON},
        {"hien_qc", DATA_TYPE::BOOLEAN},
        {"draw_theme", DATA_TYPE::NUMBER},
    };
    // Guards the shipped table against a renamed key or a changed type, which would otherwise turn
    // the game's reads into 0, false or nothing with a mere warning.
    for (const auto& [key, type] : keys) {
        const auto* data = config->Find(key);
        ASSERT_NE(data, nullptr) << key;
        EXPECT_EQ(data->Type, type) << key;
        if (type == DATA_TYPE::JSON) {
            // With nothing stored, this reads the declared default and makes sure that it parses
            // as JSON.
            EXPECT_TRUE(nlohmann::json::accept(*QM_Data::GetJsonData(key))) << key;
        }
    }
    EXPECT_EQ(config->Data.front().VariableName, "tutorial_mode") << "declaration order is kept";
    // Nothing has been fetched or stored in this world, so these are the shipped defaults.
    EXPECT_EQ(QM_Data::GetIntData("tutorial_mode"), 1);
    EXPECT_TRUE(QM_Data::GetBoolData("hien_qc"));
    EXPECT_FALSE(QM_Data::GetBoolData("ui_theme_christmas"));
}

TEST(ServiceUtils, ConversionsAndLogLevels) {
    EXPECT_TRUE(QM_Utils::IntToBool(1));
    // Only 1 counts as true, unlike the usual C++ rule that any number other than 0 does.
    EXPECT_FALSE(QM_Utils::IntToBool(2));
    EXPECT_FALSE(QM_Utils::IntToBool(-1));
    EXPECT_EQ(QM_Utils::BoolToInt(true), 1);
    EXPECT_EQ(QM_Utils::BoolToInt(false), 0);
    EXPECT_TRUE(QM_Utils::StringToBool("tRuE"));
    EXPECT_FALSE(QM_Utils::StringToBool("true "));
    EXPECT_FALSE(QM_Utils::StringToBool("yes"));
    EXPECT_FALSE(QM_Utils::StringToBool(""));

    testing_support::TestWorld world;
    // The minimum level is shared by the whole process, so it is lowered to let each of the four
    // lines through and put back before the checks, where a failed assertion would leave the test
    // early.
    const engine::LogLevel previous = engine::Log::MinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    QM_Utils::Log("a", engine::LogLevel::Warning);
    QM_Utils::Log("b", engine::LogLevel::Info);
    QM_Utils::Log("c", engine::LogLevel::Error);
    QM_Utils::Log("d", engine::LogLevel::Debug);
    engine::Log::SetMinLevel(previous);
    const auto& entries = world.Logs().Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].line, "====> Quillmere SDK: a");
    EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[1].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
    // Debug goes in and Error comes out: just Warning and Info keep their own level.
    EXPECT_EQ(entries[3].level, engine::LogLevel::Error) << "every other level is an error";
}

}  // namespace
