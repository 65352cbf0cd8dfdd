// Preference values of any type under the keys the game reads, then every reader of them.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzGame.h"
#include "game/services/QM_Data.h"

namespace {

// Reads the input as a run of small records, each storing an int, a float or a string under a key
// from this list, then calls the UserData and QM_Data readers on the result. Key and type are
// picked independently, so a reader can meet a value of another type than it expects. The game
// world lives on between inputs, which is why the preferences are wiped first and the logs dropped
// last.
const char* const kKeys[] = {
    Configs::IS_MUSIC,
    Configs::IS_SOUND,
    Configs::IS_VIBRATE,
    Configs::CURRENT_AVATAR_INDEX,
    Configs::USER_NAME,
    Configs::GEM,
    Configs::TODAY,
    Configs::LAST_DAY_CLAIM_DAILY,
    Configs::DAILY_REWARD_COUNT,
    Configs::NUM_RESET,
    Configs::NUM_Mix,
    Configs::INDEX_CURRENT_LEADERBOARD,
    UserData::ITEM_TASK_COUNT,
    "item_task_id_0",
    "item_task_progress_0",
    "item_task_id_6",
    UserData::TODAY_DATE,
    UserData::LAST_DATE_CLAIM_DAILY,
    UserData::INDEX_COUPLE_SHOW_HOME,
    "tutorial_mode",
    "ui_theme_christmas",
    "list_tab_show",
    Configs::PLAYER_SKIN,
    Configs::CURRENT_VERSION,
};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    testing_support::GameWorld& game = fuzz_support::Game();
    game.Prefs().DeleteAll();
    // Records of [key][type][length][value bytes].
    size_t at = 0;
    // A record needs its three header bytes; one or two bytes left at the end are ignored.
    while (at + 3 <= size) {
        const char* key = kKeys[data[at] % kKeyCount];
        const uint8_t type = data[at + 1] % 3;
        // Clamped to what is left: with size 10 and at 0, a length byte of 200 becomes 7, so at
        // can reach size but not pass it.
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const char* value = reinterpret_cast<const char*>(data + at + 3);
        at += 3 + length;
        if (type == 0) {
            int32_t number = 0;
            // A value shorter than four bytes leaves the rest of the number zero, and a longer one
            // is cut.
            std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
            game.Prefs().SetInt(key, number);
        } else if (type == 1) {
            float number = 0;
            std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
            game.Prefs().SetFloat(key, number);
        } else {
            game.Prefs().SetString(key, std::string(value, length));
        }
    }
    UserData& u = *UserData::Instance();
    (void)u.IsMusic(), (void)u.IsSound(), (void)u.IsVibrate(), (void)u.CurrentAvatarIndex();
    (void)u.UserName(), (void)u.Gem(), (void)u.DailyRewardCount(), (void)u.IndexCoupleShowHome();
    (void)u.PlayerSkin(), (void)u.CurrentVersion(), (void)u.NumReset(), (void)u.NumMix();
    (void)u.LoadItemTaskProgress();
    u.CheckCanReceiveDailyReward();
    u.CheckNewDay();
    (void)QuillmereSDK::QM_Data::GetIntData("tutorial_mode");
    (void)QuillmereSDK::QM_Data::GetBoolData("ui_theme_christmas");
    u.LoadDataCatalouge();
    (void)UserData::ConvertStringToListSkinData(u.PlayerSkin(), DollType::GIRL);
    game.Logs().Clear();
    return 0;
}
