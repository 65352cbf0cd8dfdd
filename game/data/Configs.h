/*
 * Defines the numbers and key texts that the rest of the game shares, with hardly any logic of its
 * own. The enum values do double duty: they are stored, and they also serve as positions in name
 * arrays, in the category table and in the list of filter colours. A new enum member therefore
 * goes at the end, together with its name and any matching count. The free functions at the bottom
 * convert between values and names, and check numbers that come from outside before they become a
 * category.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The game's shared vocabulary: categories, lock states, modes, scenes, sounds, preference key
// names and constants. The enum values are stored in preferences and save files: never change
// them.
struct Configs {
    enum class BOOLEAN : int32_t { FALSE = 0, TRUE = 1 };
    // EnumName finds a state's name by using this value as an array index, so the values run from
    // 0 without gaps and the name array keeps the same order.
    enum class STATE_ITEM : int32_t {
        LOCK_ADS = 0,
        UNLOCK = 1,
        LOCK_DIAMOND = 2,
        LOCK_DAILY = 3,
        FREE = 4
    };
    enum class MUSIC_TYPE : int32_t { HOMEGAMEPLAY = 0, BATTLE = 1 };
    enum class SCENE_INDEX : int32_t { LOAD = 0, MAIN = 1 };
    enum class SETTING_BUTTON : int32_t { MUSIC = 0, SOUND = 1, VIBRATE = 2 };
    enum class SOUND_INDEX : int32_t {
        BUTTON = 0,
        BATTLESCORE = 1,
        WIN = 2,
        LOSE = 3,
        DIAMOND = 4,
        BATTLESTART = 5,
        RANKING = 6,
        GIFTOPEN = 7,
        HOMEGIRLSOUND1 = 8,
        HOMEGIRLSOUND2 = 9,
        HOMEBOYSOUND1 = 10,
        HOMEBOYSOUND2 = 11,
        ROULETTENODE = 12,
        ROULETTEFINISH = 13,
    };
    // The values must stay gapless from 0: LoadPreview in DataCenter counts from 0 to 22 and casts
    // each number to a category. The worn categories come first, so that a number below
    // DOLL_ITEM_TYPE_COUNT is something on the doll. The bonus numbers of the cosplay table are
    // one higher than these values, so bonus 2 means EYE.
    enum class ITEM_TYPE : int32_t {
        SKIN = 0,
        EYE = 1,
        EYEBROW = 2,
        FRONT_HAIR = 3,
        BACK_HAIR = 4,
        NOSE = 5,
        MOUTH = 6,
        CHEEKS = 7,
        LEFT_HAND = 8,
        RIGHT_HAND = 9,
        OUTFIT = 10,
        NECKLACE = 11,
        CHOKER = 12,
        MASK = 13,
        EARRING = 14,
        BLINDFOLD = 15,
        GLASSES = 16,
        HEADDRESS = 17,
        WINGS = 18,
        SCENERY = 19,
        PLAIN = 20,
        PATTERN = 21,
        GRADIENT = 22,
    };
    enum class GAME_MODE : int32_t { BATTLE = 0, DRESS_UP = 1, COSPLAY = 2 };

    // One more than the last ITEM_TYPE value. It sizes the rows of CategoryTable, ends the preview
    // loop and is the limit in ItemTypeFromInt, so a new category has to raise it too.
    static constexpr int ITEM_TYPE_COUNT = 23;
    static constexpr int DOLL_ITEM_TYPE_COUNT = 19;  // 0-18 are worn, 19-22 are the background
    // One more than the last SOUND_INDEX value, 13; a new sound has to raise it.
    static constexpr int SOUND_COUNT = 14;

    // Preference key names.
    static constexpr const char* IS_MUSIC = "isMusic";
    static constexpr const char* IS_SOUND = "isSound";
    static constexpr const char* IS_VIBRATE = "isVibrate";
    static constexpr const char* CURRENT_AVATAR_INDEX = "currentAvatarIndex";
    static constexpr const char* USER_NAME = "userName";
    static constexpr const char* HEART = "heart";
    static constexpr const char* GEM = "gem";
    static constexpr const char* PLAYER_SKIN = "playerSkin";
    static constexpr const char* IS_SHOW_TUT = "isShowTut";
    static constexpr const char* NUM_WIN = "numWin";
    static constexpr const char* NUM_LOSE = "numLose";
    static constexpr const char* SAVE_DRESS_UP_COUNT = "saveDressUpCount";
    static constexpr const char* DAILY_REWARD_COUNT = "dailyRewardCount";
    static constexpr const char* NUM_RESET = "numReset";
    static constexpr const char* NUM_Mix = "numMix";
    static constexpr const char* INDEX_CURRENT_LEADERBOARD = "currentIndexLeaderboard";
    static constexpr const char* START_LEVEL_COUNT = "startLevelCount";
    static constexpr const char* IS_NEW_USER = "isNewUser";
    static constexpr const char* FIRST_INIT_TASK_PER_DAY = "firstInitTaskPerDay";
    static constexpr const char* TODAY = "today";
    static constexpr const char* UNCLAIM_TASK_LEFT = "unClaimTaskLeft";
    // The quoted text is the stored key, and it doesn't always follow the constant's name, as
    // here. The constant can be renamed freely, but a changed text would no longer find the value
    // saved under the old one.
    static constexpr const char* IS_CLAIMED_TASK_FULL = "isClaimTaskFull";
    static constexpr const char* CURRENT_VERSION = "currentVersion";
    static constexpr const char* DAILY_REWARD_CLAIM_NORMAL = "dailyRewardClaimNormal";
    static constexpr const char* DAILY_REWARD_CLAIM_ADS = "dailyRewardClaimAds";
    static constexpr const char* IS_READY_RESUME = "isReadyResume";
    static constexpr const char* DATA_GIRL = "dataGirl";
    static constexpr const char* DATA_BOY = "dataBoy";
    static constexpr const char* DATA_ITEMS_NEW_GIRL = "dataItemsNewGirl";
    static constexpr const char* DATA_ITEMS_NEW_BOY = "dataItemsNewBoy";
    static constexpr const char* LAST_DAY_CLAIM_DAILY = "lastDayClaimDaily";
    static constexpr const char* IS_SAVE_IMAGE_FIRST_TIME = "isSaveImageFirstTime";

    // Other values.
    static constexpr const char* ROOT_FOLDER_LOAD_RESOURCE = "ItemDoll3/";
    static constexpr float MAX_CAPTURE_ALPHA = 0.35f;
    static constexpr int FREE_DIAMOND_NUM = 300;
    static constexpr int SPAWN_GIFT_TIME = 120;
    static constexpr int INDEX_DEFAULT_COUPLE_SHOW_HOME = -1;
    static constexpr int TIME_MOVE_BUTTON = 1;
    static constexpr std::array<int, 3> ARR_ITEM_SET_GIRL_ID{32, 33, 34};
    static constexpr std::array<int, 2> ARR_ITEM_SET_BOY_ID{19, 20};

    static constexpr int MAX_DAILY_REWARD_GIFT = 6;
    static constexpr int PRICE_DIAMOND_BUY_ITEM = 200;
    static constexpr int NUM_DEFAULT_MIX = 5;
    static constexpr int NUM_DEFAULT_RESET = 5;
    static constexpr int NUM_MIX_GET_WATCH_VIDEO = 3;
    static constexpr int NUM_RESET_GET_WATCH_VIDEO = 3;
    static constexpr int MAX_COIN_FLY = 20;
    static constexpr int NUM_SHOW_LEADERBOARD = 9;
    static constexpr int NUM_SHOW_LEADERBOARD_IN_BATTLE = 18;
    static constexpr int INDEX_DEFAULT_LEADERBOARD = 1000;
};

// BOY has to stay 1: the cosplay table gives its doll as a number, and CosplayData reads 1 as the
// boy and everything else as the girl.
enum class DollType : int32_t { GIRL = 0, BOY = 1 };
// The value is also the position in DataCenter's ListColorFilter, which is made with five entries.
// A sixth filter needs a longer list there and a name in Configs.cpp.
enum class FilterColor : int32_t { None = 0, Green = 1, Yellow = 2, Purple = 3, Red = 4 };
enum class TaskType : int32_t {
    TAKE_PHOTO = 0,
    UNLOCK_NEW_ITEM = 1,
    PLAY_BATTLE_MODE = 2,
    TAP_DOLL = 3,
    WIN_BATTLE_MODE = 4,
    WATCH_VIDEO_ADS = 5,
    SAVE_PHOTO = 6,
};
enum class CheerType : int32_t {
    Cute = 0,
    Pretty = 1,
    Gorgeous = 2,
    Perfect = 3,
    Custom = 4,
    Recommend = 5
};

// One catalogue item: its category, its 0-based position in that category's catalogue, its doll.
struct ItemData {
    Configs::ITEM_TYPE ItemType;
    int32_t ItemIndex;
    DollType ItemDollType;
    // Declaring this constructor takes away the default one, so an item can't exist without its
    // category, position and doll. The index is stored as given, without a range check.
    ItemData(Configs::ITEM_TYPE type, int32_t index, DollType doll)
        : ItemType(type), ItemIndex(index), ItemDollType(doll) {}
    // Compares all three fields, so position 4 of the girl's noses differs from position 4 of the
    // boy's.
    bool operator==(const ItemData&) const = default;
};

// One cheer of a battle and the points it gives.
struct CheerData {
    ::CheerType CheerType;
    int32_t Score;
};

// Member names of the enums, as save files and logs write them.
std::string_view EnumName(Configs::ITEM_TYPE value);
// These overloads give an empty view, not an error, for a number that has no member.
std::string_view EnumName(Configs::STATE_ITEM value);
std::string_view EnumName(DollType value);
std::string_view EnumName(FilterColor value);
std::string_view EnumName(TaskType value);
std::string_view EnumName(CheerType value);
// The parsers accept exactly the text that EnumName writes and return nullopt for the rest, so the
// caller decides what an unknown name means.
std::optional<Configs::ITEM_TYPE> ParseItemType(std::string_view name);
std::optional<FilterColor> ParseFilterColor(std::string_view name);
std::optional<DollType> ParseDollType(std::string_view name);
// A category from a number read from outside: nothing when it is not 0-22.
std::optional<Configs::ITEM_TYPE> ItemTypeFromInt(long long value);
