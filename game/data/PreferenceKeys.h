#pragma once
#include <array>
#include <string_view>

#include "game/data/Configs.h"

// Every preference the user data store keeps, with its stored type and the value read while it
// is absent. The UserData properties read their key and default from here, so a key's default
// is written once.
namespace PreferenceKeys {

// Booleans are stored as the integers 1 and 0.
enum class Type { Bool, Int, Float, Text };

// The texts are views and own nothing, so they must point to characters that live as long as the
// program, such as string literals. The helpers below fill the fields by position, so a new field
// belongs at the end or in each helper too.
struct Key {
    std::string_view key;
    Type type;
    // The default of a Bool (1 or 0) or Int key.
    int intDefault = 0;
    float floatDefault = 0;
    std::string_view textDefault = {};
    // The UserData property that reads and writes it.
    std::string_view property = {};
};

// Turns the default into the stored integer form: true becomes 1 and false 0, both in intDefault.
constexpr Key Bool(std::string_view key, bool fallback, std::string_view property) {
    return {key, Type::Bool, fallback ? 1 : 0, 0, {}, property};
}
// The 0 and {} are the unused float and text defaults, needed to reach the property field by
// position.
constexpr Key Int(std::string_view key, int fallback, std::string_view property) {
    return {key, Type::Int, fallback, 0, {}, property};
}
constexpr Key Float(std::string_view key, float fallback, std::string_view property) {
    return {key, Type::Float, 0, fallback, {}, property};
}
// The entry keeps only a view of fallback, so it must not come from a temporary string.
constexpr Key Text(std::string_view key, std::string_view fallback, std::string_view property) {
    return {key, Type::Text, 0, 0, fallback, property};
}

inline constexpr Key kIsMusic = Bool(Configs::IS_MUSIC, true, "IsMusic");
inline constexpr Key kIsSound = Bool(Configs::IS_SOUND, true, "IsSound");
inline constexpr Key kIsVibrate = Bool(Configs::IS_VIBRATE, true, "IsVibrate");
inline constexpr Key kIsShowTut = Bool(Configs::IS_SHOW_TUT, true, "IsShowTut");
inline constexpr Key kIsNewUser = Bool(Configs::IS_NEW_USER, true, "IsNewUser");
inline constexpr Key kCurrentVersion = Text(Configs::CURRENT_VERSION, "", "CurrentVersion");
inline constexpr Key kCurrentAvatarIndex =
    Int(Configs::CURRENT_AVATAR_INDEX, 0, "CurrentAvatarIndex");
inline constexpr Key kUserName = Text(Configs::USER_NAME, "Player", "UserName");
inline constexpr Key kGem = Float(Configs::GEM, 0, "Gem");
inline constexpr Key kHeart = Int(Configs::HEART, 0, "Heart");
inline constexpr Key kPlayerSkin = Text(Configs::PLAYER_SKIN, "", "PlayerSkin");
inline constexpr Key kNumWin = Int(Configs::NUM_WIN, 0, "NumWin");
inline constexpr Key kNumLose = Int(Configs::NUM_LOSE, 0, "NumLose");
inline constexpr Key kSaveDressUpCount = Int(Configs::SAVE_DRESS_UP_COUNT, 0, "SaveDressUpCount");
inline constexpr Key kStartLevelCount = Int(Configs::START_LEVEL_COUNT, 0, "StartLevelCount");
inline constexpr Key kDailyRewardCount = Int(Configs::DAILY_REWARD_COUNT, 0, "DailyRewardCount");
inline constexpr Key kIsClaimedDailyRewardNormal =
    Bool(Configs::DAILY_REWARD_CLAIM_NORMAL, false, "IsClaimedDailyRewardNormal");
inline constexpr Key kIsClaimedDailyRewardAds =
    Bool(Configs::DAILY_REWARD_CLAIM_ADS, false, "IsClaimedDailyRewardAds");
inline constexpr Key kLastDayClaimDaily =
    Int(Configs::LAST_DAY_CLAIM_DAILY, 0, "LastDayClaimDaily");
inline constexpr Key kNumReset = Int(Configs::NUM_RESET, Configs::NUM_DEFAULT_RESET, "NumReset");
inline constexpr Key kNumMix = Int(Configs::NUM_Mix, Configs::NUM_DEFAULT_MIX, "NumMix");
inline constexpr Key kIndexCurLeaderboard = Int(
    Configs::INDEX_CURRENT_LEADERBOARD, Configs::INDEX_DEFAULT_LEADERBOARD, "IndexCurLeaderboard");
inline constexpr Key kFirstInitTaskPerDay =
    Bool(Configs::FIRST_INIT_TASK_PER_DAY, false, "FirstInitTaskPerDay");
inline constexpr Key kToday = Int(Configs::TODAY, 0, "Today");
inline constexpr Key kUnClaimTaskLeft = Int(Configs::UNCLAIM_TASK_LEFT, 0, "UnClaimTaskLeft");
inline constexpr Key kIsClaimedTaskFull =
    Bool(Configs::IS_CLAIMED_TASK_FULL, false, "IsClaimedTaskFull");
inline constexpr Key kIsReadyResume = Bool(Configs::IS_READY_RESUME, false, "IsReadyResume");
inline constexpr Key kIsLogEventTop950 = Bool("logEventTop950", false, "IsLogEventTop950");
inline constexpr Key kIsLogEventTop900 = Bool("logEventTop900", false, "IsLogEventTop900");
inline constexpr Key kIsLogEventTop500 = Bool("logEventTop500", false, "IsLogEventTop500");
inline constexpr Key kIsLogEventTop100 = Bool("logEventTop100", false, "IsLogEventTop100");
inline constexpr Key kIsLogEventTop10 = Bool("logEventTop10", false, "IsLogEventTop10");
inline constexpr Key kIndexCoupleShowHome =
    Int("indexCoupleShowHome", Configs::INDEX_DEFAULT_COUPLE_SHOW_HOME, "IndexCoupleShowHome");
inline constexpr Key kIsDoneRating = Bool("isDoneRating", false, "IsDoneRating");
inline constexpr Key kIsSaveImageFirstTime =
    Bool(Configs::IS_SAVE_IMAGE_FIRST_TIME, false, "IsSaveImageFirstTime");
inline constexpr Key kCountPlayBattle = Int("countPlayBattle", 1, "CountPlayBattle");
inline constexpr Key kTimePlayShowRate = Int("timePlayShowRate", 5, "TimePlayShowRate");
// The desktop window: fullscreen or not, and its windowed size and place (a width of 0 means
// none was kept yet).
inline constexpr Key kIsFullscreen = Bool("isFullscreen", false, "IsFullscreen");
inline constexpr Key kWindowWidth = Int("windowWidth", 0, "WindowWidth");
inline constexpr Key kWindowHeight = Int("windowHeight", 0, "WindowHeight");
inline constexpr Key kWindowX = Int("windowX", 0, "WindowX");
inline constexpr Key kWindowY = Int("windowY", 0, "WindowY");
// The player's text size in percent: 100, 125 or 150.
inline constexpr Key kTextSize = Int("textSize", 100, "TextSize");

// Every property key above, for diagnostics and for the tests that hold each to its default.
inline constexpr std::array kAll{
    kIsMusic,
    kIsSound,
    kIsVibrate,
    kIsShowTut,
    kIsNewUser,
    kCurrentVersion,
    kCurrentAvatarIndex,
    kUserName,
    kGem,
    kHeart,
    kPlayerSkin,
    kNumWin,
    kNumLose,
    kSaveDressUpCount,
    kStartLevelCount,
    kDailyRewardCount,
    kIsClaimedDailyRewardNormal,
    kIsClaimedDailyRewardAds,
    kLastDayClaimDaily,
    kNumReset,
    kNumMix,
    kIndexCurLeaderboard,
    kFirstInitTaskPerDay,
    kToday,
    kUnClaimTaskLeft,
    kIsClaimedTaskFull,
    kIsReadyResume,
    kIsLogEventTop950,
    kIsLogEventTop900,
    kIsLogEventTop500,
    kIsLogEventTop100,
    kIsLogEventTop10,
    kIndexCoupleShowHome,
    kIsDoneRating,
    kIsSaveImageFirstTime,
    kCountPlayBattle,
    kTimePlayShowRate,
    kIsFullscreen,
    kWindowWidth,
    kWindowHeight,
    kWindowX,
    kWindowY,
    kTextSize,
};

// The entry of a key; null when the store keeps no property under it.
const Key* Find(std::string_view key);

}  // namespace PreferenceKeys
