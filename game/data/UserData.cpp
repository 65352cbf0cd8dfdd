#include "game/data/UserData.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/AsideFile.h"
#include "engine/storage/SaveJson.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/JsonFields.h"
#include "game/data/ListItemCosplay.h"
#include "game/data/RemoteLimits.h"
#include "game/data/SaveName.h"
#include "game/data/Slave.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Data.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/popups/UIManager.h"

using ITEM_TYPE = Configs::ITEM_TYPE;
using STATE_ITEM = Configs::STATE_ITEM;
using Json = JsonFields::Json;

namespace {

// Task types are 0-6, so a day never has more slots than that.
constexpr int kMaxTaskSlots = 7;

engine::PreferenceStore* Prefs() {
    GameContext* context = GameContext::Current();
    return context ? &context->Prefs() : nullptr;
}

engine::SaveFileStore* Saves() {
    GameContext* context = GameContext::Current();
    return context ? &context->Saves() : nullptr;
}

int ReadInt(std::string_view key, int fallback) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}
void WriteInt(std::string_view key, int value) {
    if (engine::PreferenceStore* prefs = Prefs()) {
        prefs->SetInt(key, value);
    }
}
bool ReadBool(std::string_view key, bool fallback) {
    return ReadInt(key, fallback ? 1 : 0) == 1;
}
void WriteBool(std::string_view key, bool value) {
    WriteInt(key, value ? 1 : 0);
}
float ReadFloat(std::string_view key, float fallback) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetFloat(key, fallback) : fallback;
}
void WriteFloat(std::string_view key, float value) {
    if (engine::PreferenceStore* prefs = Prefs()) {
        prefs->SetFloat(key, value);
    }
}
std::string ReadString(std::string_view key, std::string_view fallback) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetString(key, fallback) : std::string(fallback);
}
void WriteString(std::string_view key, std::string_view value) {
    if (engine::PreferenceStore* prefs = Prefs()) {
        prefs->SetString(key, value);
    }
}

engine::DateTime Now() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Calendar().Now() : engine::DateTime{};
}

int DateKey(const engine::DateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

bool IsCategory(ITEM_TYPE itemType) {
    return ItemTypeFromInt(static_cast<int>(itemType)).has_value();
}

char Digit(STATE_ITEM state) {
    return static_cast<char>('0' + static_cast<int>(state));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

Json LockStatesToJson(const ItemTypeDictionary<std::string>& states) {
    Json json = Json::object();
    for (const auto& [type, text] : states) {
        json[std::string(EnumName(type))] = text;
    }
    return json;
}

Json NewMarksToJson(const ItemTypeDictionary<std::vector<int>>& marks) {
    Json json = Json::object();
    for (const auto& [type, ids] : marks) {
        json[std::string(EnumName(type))] = ids;
    }
    return json;
}

std::optional<ITEM_TYPE> CategoryKey(const std::string& key, const char* where) {
    std::optional<ITEM_TYPE> type = ParseItemType(key);
    if (!type) {
        engine::Log::Warning("The save file " + std::string(where) +
                             " names the unknown category \"" + key + "\"; skipped.");
    }
    return type;
}

ItemTypeDictionary<std::string> LockStatesFromJson(const Json& json, const char* where) {
    ItemTypeDictionary<std::string> states;
    if (json.is_null()) {
        return states;
    }
    if (!json.is_object()) {
        engine::Log::Warning("The save file " + std::string(where) +
                             " is not an object; it is read as empty.");
        return states;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::optional<ITEM_TYPE> type = CategoryKey(it.key(), where);
        if (!type) {
            continue;
        }
        if (!it.value().is_string()) {
            engine::Log::Warning("The lock states of " + it.key() + " in " + std::string(where) +
                                 " are not a text; skipped.");
            continue;
        }
        states.Set(*type, it.value().get<std::string>());
    }
    return states;
}

ItemTypeDictionary<std::vector<int>> NewMarksFromJson(const Json& json, const char* where) {
    ItemTypeDictionary<std::vector<int>> marks;
    if (json.is_null()) {
        return marks;
    }
    if (!json.is_object()) {
        engine::Log::Warning("The save file " + std::string(where) +
                             " is not an object; it is read as empty.");
        return marks;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::optional<ITEM_TYPE> type = CategoryKey(it.key(), where);
        if (!type) {
            continue;
        }
        marks.Set(*type, JsonFields::IntArray(it.value(), it.key() + " of " + std::string(where)));
    }
    return marks;
}

// Whether the player has been told, in this run, that a save could not be written.
PerRun<bool> gToldSaveFailed{false};

// The store has logged what went wrong and kept the old file; the player hears of it once a
// run, since every later change would fail the same way (a full disk, a read-only folder).
void NoteSaveResult(bool written) {
    if (written || gToldSaveFailed.Get()) {
        return;
    }
    gToldSaveFailed.Set(true);
    if (UIManager::Exists()) {
        UIManager::Instance()->ShowToast(UserData::SAVE_FAILED_TOAST);
    }
}

void WriteSave(const char* identifier, const Json& json) {
    if (engine::SaveFileStore* saves = Saves()) {
        NoteSaveResult(saves->WriteJson(identifier, json));
    }
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Reads a save file keeping its text; a text that is not JSON is read again through the
// store, which keeps the file aside for recovery. A file that holds nothing is not JSON but
// is not kept aside either.
std::optional<Json> ReadSaveText(engine::SaveFileStore& saves, const char* identifier,
                                 std::optional<std::string>& text) {
    text = saves.Read(identifier);
    if (!text || IsBlank(*text)) {
        return std::nullopt;
    }
    std::optional<Json> json = engine::SaveJson::Parse(*text);
    if (!json) {
        text.reset();
        return saves.ReadJson(identifier);
    }
    return json;
}

// A save file's JSON; nothing when it does not exist, holds nothing or can't be read.
std::optional<Json> ReadSave(const char* identifier) {
    engine::SaveFileStore* saves = Saves();
    if (!saves || !saves->Exists(identifier)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    return ReadSaveText(*saves, identifier, text);
}

// Writes the file unless `current` already holds these bytes; afterwards `current` is what
// the file holds (unchanged when the write failed).
void WriteSaveUnlessSame(const char* identifier, const Json& json,
                         std::optional<std::string>& current) {
    engine::SaveFileStore* saves = Saves();
    if (!saves) {
        return;
    }
    std::string text = engine::SaveJson::Write(json);
    if (current && *current == text) {
        return;
    }
    const bool written = saves->Write(identifier, text);
    if (written) {
        current = std::move(text);
    }
    NoteSaveResult(written);
}

// The built-in default of a remote key, as declared.
std::optional<std::string> RemoteDefault(const char* key) {
    QuillmereSDK::CloudServiceManager* cloud = QuillmereSDK::CloudServiceManager::Instance();
    const QuillmereSDK::RemoteConfigData* data = cloud ? cloud->GetRemoteConfigData(key) : nullptr;
    if (!data) {
        return std::nullopt;
    }
    return data->DefaultValue;
}

// The stored text of a remote JSON value. A stored value too large for the game to use (one
// kept by an older build, which stored whatever was served) is not read at all, so it cannot
// slow down every start: the built-in default stands in for it.
std::optional<std::string> RemoteJsonText(const char* key) {
    std::optional<std::string> text = QuillmereSDK::QM_Data::GetJsonData(key);
    if (text && text->size() > RemoteLimits::kMaxJsonValueBytes) {
        engine::Log::Warning("The stored remote value " + std::string(key) + " is " +
                             std::to_string(text->size()) + " bytes, more than the " +
                             std::to_string(RemoteLimits::kMaxJsonValueBytes) +
                             " the game reads; the built-in default is used.");
        text = RemoteDefault(key);
        if (text && text->size() > RemoteLimits::kMaxJsonValueBytes) {
            text.reset();
        }
    }
    return text;
}

std::optional<Json> RemoteJson(const char* key) {
    std::optional<std::string> text = RemoteJsonText(key);
    if (!text) {
        return std::nullopt;
    }
    return JsonFields::ParseObject(*text, "the remote value " + std::string(key));
}

// One tab list of "list_tab_show": categories numbered from 1, each at most once, so never
// more than the 23 categories.
std::vector<ITEM_TYPE> TabList(const Json& json, const char* member) {
    std::vector<ITEM_TYPE> tabs;
    const std::string where = "\"" + std::string(member) + "\" of the remote value list_tab_show";
    const Json* list = JsonFields::Member(json, member);
    if (!list) {
        return tabs;
    }
    if (!list->is_array()) {
        engine::Log::Warning(where + " is not an array; it is read as empty.");
        return tabs;
    }
    size_t repeated = 0;
    size_t wrong = 0;
    for (const Json& entry : *list) {
        std::optional<int> number = JsonFields::AsInt(entry);
        std::optional<ITEM_TYPE> type =
            number ? ItemTypeFromInt(static_cast<long long>(*number) - 1) : std::nullopt;
        if (!type) {
            if (wrong++ == 0) {
                engine::Log::Warning(where + " names a tab that is not 1-23; skipped.");
            }
            continue;
        }
        if (std::find(tabs.begin(), tabs.end(), *type) != tabs.end()) {
            ++repeated;
            continue;
        }
        tabs.push_back(*type);
    }
    if (repeated > 0) {
        engine::Log::Warning(where + " repeats tabs " + std::to_string(repeated) +
                             " times; each tab is shown once.");
    }
    if (wrong > 1) {
        engine::Log::Warning(where + " names " + std::to_string(wrong) +
                             " tabs that are not 1-23 in all.");
    }
    return tabs;
}

}  // namespace

// ---- Preference properties ----

bool UserData::IsMusic() const {
    return ReadBool(Configs::IS_MUSIC, true);
}
void UserData::SetIsMusic(bool value) {
    WriteBool(Configs::IS_MUSIC, value);
}
bool UserData::IsSound() const {
    return ReadBool(Configs::IS_SOUND, true);
}
void UserData::SetIsSound(bool value) {
    WriteBool(Configs::IS_SOUND, value);
}
bool UserData::IsVibrate() const {
    return ReadBool(Configs::IS_VIBRATE, true);
}
void UserData::SetIsVibrate(bool value) {
    WriteBool(Configs::IS_VIBRATE, value);
}
bool UserData::IsShowTut() const {
    return ReadBool(Configs::IS_SHOW_TUT, true);
}
void UserData::SetIsShowTut(bool value) {
    WriteBool(Configs::IS_SHOW_TUT, value);
}
bool UserData::IsNewUser() const {
    return ReadBool(Configs::IS_NEW_USER, true);
}
void UserData::SetIsNewUser(bool value) {
    WriteBool(Configs::IS_NEW_USER, value);
}
std::string UserData::CurrentVersion() const {
    return ReadString(Configs::CURRENT_VERSION, "");
}
void UserData::SetCurrentVersion(std::string_view value) {
    WriteString(Configs::CURRENT_VERSION, value);
}

std::optional<int> UserData::ChosenAvatarIndex() const {
    const int index = ReadInt(Configs::CURRENT_AVATAR_INDEX, 0);
    const DataCenter* content = DataCenter::Exists() ? DataCenter::Instance() : nullptr;
    const bool beyond = content && !content->_listAvatar.empty() &&
                        index >= static_cast<int>(content->_listAvatar.size());
    if (index < 0 || beyond) {
        return std::nullopt;
    }
    return index;
}
int UserData::CurrentAvatarIndex() const {
    if (const std::optional<int> index = ChosenAvatarIndex()) {
        return *index;
    }
    engine::Log::Warning("The stored avatar index " +
                         std::to_string(ReadInt(Configs::CURRENT_AVATAR_INDEX, 0)) +
                         " is not an avatar; avatar 0 is used.");
    return 0;
}
void UserData::SetCurrentAvatarIndex(int value) {
    WriteInt(Configs::CURRENT_AVATAR_INDEX, value);
}
std::string UserData::UserName() const {
    return ReadString(Configs::USER_NAME, "Player");
}
void UserData::SetUserName(std::string_view value) {
    WriteString(Configs::USER_NAME, value);
}
float UserData::Gem() const {
    return ReadFloat(Configs::GEM, 0);
}
void UserData::SetGem(float value) {
    WriteFloat(Configs::GEM, value);
    if (EventManager* events = EventManager::Instance()) {
        events->UpdateGem();
    }
}
int UserData::Heart() {
    return ReadInt(Configs::HEART, 0);
}
void UserData::SetHeart(int value) {
    WriteInt(Configs::HEART, value);
}
std::string UserData::PlayerSkin() const {
    return ReadString(Configs::PLAYER_SKIN, "");
}
void UserData::SetPlayerSkin(std::string_view value) {
    WriteString(Configs::PLAYER_SKIN, value);
}
int UserData::NumWin() const {
    return ReadInt(Configs::NUM_WIN, 0);
}
void UserData::SetNumWin(int value) {
    WriteInt(Configs::NUM_WIN, value);
}
int UserData::NumLose() const {
    return ReadInt(Configs::NUM_LOSE, 0);
}
void UserData::SetNumLose(int value) {
    WriteInt(Configs::NUM_LOSE, value);
}
int UserData::SaveDressUpCount() const {
    return ReadInt(Configs::SAVE_DRESS_UP_COUNT, 0);
}
void UserData::SetSaveDressUpCount(int value) {
    WriteInt(Configs::SAVE_DRESS_UP_COUNT, value);
}
int UserData::StartLevelCount() const {
    return ReadInt(Configs::START_LEVEL_COUNT, 0);
}
void UserData::SetStartLevelCount(int value) {
    WriteInt(Configs::START_LEVEL_COUNT, value);
}

int UserData::DailyRewardCount() const {
    const int count = ReadInt(Configs::DAILY_REWARD_COUNT, 0);
    if (count < 0) {
        engine::Log::Warning("The stored daily reward count " + std::to_string(count) +
                             " is negative; 0 is used.");
        return 0;
    }
    return count;
}
void UserData::SetDailyRewardCount(int value) {
    WriteInt(Configs::DAILY_REWARD_COUNT, value);
}
bool UserData::IsClaimedDailyRewardNormal() const {
    return ReadBool(Configs::DAILY_REWARD_CLAIM_NORMAL, false);
}
void UserData::SetIsClaimedDailyRewardNormal(bool value) {
    WriteBool(Configs::DAILY_REWARD_CLAIM_NORMAL, value);
}
bool UserData::IsClaimedDailyRewardAds() const {
    return ReadBool(Configs::DAILY_REWARD_CLAIM_ADS, false);
}
void UserData::SetIsClaimedDailyRewardAds(bool value) {
    WriteBool(Configs::DAILY_REWARD_CLAIM_ADS, value);
}
int UserData::LastDayClaimDaily() const {
    return ReadInt(Configs::LAST_DAY_CLAIM_DAILY, 0);
}
void UserData::SetLastDayClaimDaily(int value) {
    WriteInt(Configs::LAST_DAY_CLAIM_DAILY, value);
    const engine::DateTime now = Now();
    if (value == now.day) {
        WriteInt(LAST_DATE_CLAIM_DAILY, DateKey(now));
    } else if (engine::PreferenceStore* prefs = Prefs()) {
        prefs->DeleteKey(LAST_DATE_CLAIM_DAILY);
    }
}
int UserData::NumReset() const {
    return ReadInt(Configs::NUM_RESET, Configs::NUM_DEFAULT_RESET);
}
void UserData::SetNumReset(int value) {
    WriteInt(Configs::NUM_RESET, value);
}
int UserData::NumMix() const {
    return ReadInt(Configs::NUM_Mix, Configs::NUM_DEFAULT_MIX);
}
void UserData::SetNumMix(int value) {
    WriteInt(Configs::NUM_Mix, value);
}
int UserData::IndexCurLeaderboard() const {
    return ReadInt(Configs::INDEX_CURRENT_LEADERBOARD, Configs::INDEX_DEFAULT_LEADERBOARD);
}
void UserData::SetIndexCurLeaderboard(int value) {
    WriteInt(Configs::INDEX_CURRENT_LEADERBOARD, value);
}
bool UserData::FirstInitTaskPerDay() const {
    return ReadBool(Configs::FIRST_INIT_TASK_PER_DAY, false);
}
void UserData::SetFirstInitTaskPerDay(bool value) {
    WriteBool(Configs::FIRST_INIT_TASK_PER_DAY, value);
}
int UserData::Today() const {
    return ReadInt(Configs::TODAY, 0);
}
void UserData::SetToday(int value) {
    WriteInt(Configs::TODAY, value);
    const engine::DateTime now = Now();
    if (value == now.day) {
        WriteInt(TODAY_DATE, DateKey(now));
    } else if (engine::PreferenceStore* prefs = Prefs()) {
        prefs->DeleteKey(TODAY_DATE);
    }
}
int UserData::UnClaimTaskLeft() const {
    return ReadInt(Configs::UNCLAIM_TASK_LEFT, 0);
}
void UserData::SetUnClaimTaskLeft(int value) {
    WriteInt(Configs::UNCLAIM_TASK_LEFT, value);
}
bool UserData::IsClaimedTaskFull() const {
    return ReadBool(Configs::IS_CLAIMED_TASK_FULL, false);
}
void UserData::SetIsClaimedTaskFull(bool value) {
    WriteBool(Configs::IS_CLAIMED_TASK_FULL, value);
}
bool UserData::IsReadyResume() const {
    return ReadBool(Configs::IS_READY_RESUME, false);
}
void UserData::SetIsReadyResume(bool value) {
    WriteBool(Configs::IS_READY_RESUME, value);
}
bool UserData::IsLogEventTop950() const {
    return ReadBool(LOG_EVENT_TOP_950, false);
}
void UserData::SetIsLogEventTop950(bool value) {
    WriteBool(LOG_EVENT_TOP_950, value);
}
bool UserData::IsLogEventTop900() const {
    return ReadBool(LOG_EVENT_TOP_900, false);
}
void UserData::SetIsLogEventTop900(bool value) {
    WriteBool(LOG_EVENT_TOP_900, value);
}
bool UserData::IsLogEventTop500() const {
    return ReadBool(LOG_EVENT_TOP_500, false);
}
void UserData::SetIsLogEventTop500(bool value) {
    WriteBool(LOG_EVENT_TOP_500, value);
}
bool UserData::IsLogEventTop100() const {
    return ReadBool(LOG_EVENT_TOP_100, false);
}
void UserData::SetIsLogEventTop100(bool value) {
    WriteBool(LOG_EVENT_TOP_100, value);
}
bool UserData::IsLogEventTop10() const {
    return ReadBool(LOG_EVENT_TOP_10, false);
}
void UserData::SetIsLogEventTop10(bool value) {
    WriteBool(LOG_EVENT_TOP_10, value);
}
int UserData::IndexCoupleShowHome() const {
    return ReadInt(INDEX_COUPLE_SHOW_HOME, Configs::INDEX_DEFAULT_COUPLE_SHOW_HOME);
}
void UserData::SetIndexCoupleShowHome(int value) {
    WriteInt(INDEX_COUPLE_SHOW_HOME, value);
}
bool UserData::IsDoneRating() const {
    return ReadBool(IS_DONE_RATING, false);
}
void UserData::SetIsDoneRating(bool value) {
    WriteBool(IS_DONE_RATING, value);
}
bool UserData::IsSaveImageFirstTime() const {
    return ReadBool(Configs::IS_SAVE_IMAGE_FIRST_TIME, false);
}
void UserData::SetIsSaveImageFirstTime(bool value) {
    WriteBool(Configs::IS_SAVE_IMAGE_FIRST_TIME, value);
}
int UserData::CountPlayBattle() const {
    return ReadInt(COUNT_PLAY_BATTLE, 1);
}
void UserData::SetCountPlayBattle(int value) {
    WriteInt(COUNT_PLAY_BATTLE, value);
}
int UserData::TimePlayShowRate() const {
    return ReadInt(TIME_PLAY_SHOW_RATE, 5);
}
void UserData::SetTimePlayShowRate(int value) {
    WriteInt(TIME_PLAY_SHOW_RATE, value);
}

// ---- Creation and save files ----

void UserData::Awake() {
    if (!GameContext::Current()) {
        engine::Log::Error(
            "The user data store has no preference store and no save files; "
            "nothing the player does will be kept.");
    }
    LoadDataStart();
}

void UserData::LoadDataStart() {
    if (std::optional<Json> json = ReadSave(SaveName::GALLERY_DATA_SAVE_NAME)) {
        GalleryData = ::GalleryData::FromJson(*json);
    } else {
        GalleryData = {};
    }
    if (std::optional<Json> json = ReadSave(Configs::DATA_ITEMS_NEW_GIRL)) {
        dataItemNewGirl = NewMarksFromJson(*json, Configs::DATA_ITEMS_NEW_GIRL);
    }
    if (std::optional<Json> json = ReadSave(Configs::DATA_ITEMS_NEW_BOY)) {
        dataItemNewBoy = NewMarksFromJson(*json, Configs::DATA_ITEMS_NEW_BOY);
    }
}

void UserData::SaveDataDoll() {
    WriteSave(Configs::DATA_GIRL, LockStatesToJson(dataGirl));
    WriteSave(Configs::DATA_BOY, LockStatesToJson(dataBoy));
}

void UserData::SaveDataItemsNewDoll() {
    WriteSave(Configs::DATA_ITEMS_NEW_GIRL, NewMarksToJson(dataItemNewGirl));
    WriteSave(Configs::DATA_ITEMS_NEW_BOY, NewMarksToJson(dataItemNewBoy));
}

void UserData::SaveGalleryData() {
    WriteSave(SaveName::GALLERY_DATA_SAVE_NAME, GalleryData.ToJson());
}

void UserData::SaveCosplayData() {
    WriteSaveUnlessSame(SaveName::COSPLAY_DATA_SAVE_NAME, cosplayData.ToJson(), _cosplaySavedText);
}

ItemTypeDictionary<std::string>* UserData::LockStates(DollType dollType) {
    if (dollType == DollType::GIRL) {
        return &dataGirl;
    }
    if (dollType == DollType::BOY) {
        return &dataBoy;
    }
    return nullptr;
}
const ItemTypeDictionary<std::string>* UserData::LockStates(DollType dollType) const {
    return const_cast<UserData*>(this)->LockStates(dollType);
}
ItemTypeDictionary<std::vector<int>>* UserData::NewMarks(DollType dollType) {
    if (dollType == DollType::GIRL) {
        return &dataItemNewGirl;
    }
    if (dollType == DollType::BOY) {
        return &dataItemNewBoy;
    }
    return nullptr;
}
const ItemTypeDictionary<std::vector<int>>* UserData::NewMarks(DollType dollType) const {
    return const_cast<UserData*>(this)->NewMarks(dollType);
}

// ---- Lock states ----

void UserData::AddDataLock(std::vector<std::vector<int>>& dataSave, const std::string& nameData,
                           const Json& dataJson) {
    dataSave.clear();
    const Json* lists = JsonFields::Member(dataJson, nameData);
    if (!lists) {
        return;
    }
    const std::string where = "\"" + nameData + "\" of the remote value list_item_lock";
    if (!lists->is_array()) {
        engine::Log::Warning(where + " is not an array; no items are locked by it.");
        return;
    }
    if (lists->size() > static_cast<size_t>(Configs::ITEM_TYPE_COUNT)) {
        engine::Log::Warning(where + " has " + std::to_string(lists->size()) +
                             " categories; those after the 23rd are ignored.");
    }
    const size_t count = std::min(lists->size(), static_cast<size_t>(Configs::ITEM_TYPE_COUNT));
    for (size_t c = 0; c < count; ++c) {
        const std::string at = where + " category " + std::to_string(c);
        std::vector<int> items = JsonFields::IntArray((*lists)[c], at);
        // Each item is looked up once per catalogue position, so a long list costs every start.
        if (items.size() > RemoteLimits::kMaxLockedItemsPerCategory) {
            engine::Log::Warning(
                at + " lists " + std::to_string(items.size()) + " items; those after the " +
                std::to_string(RemoteLimits::kMaxLockedItemsPerCategory) + "th are ignored.");
            items.resize(RemoteLimits::kMaxLockedItemsPerCategory);
        }
        dataSave.push_back(std::move(items));
    }
}

std::vector<int> UserData::GetDataLockDaily(ITEM_TYPE itemType, bool isLockDataGirl,
                                            DollType dollType) {
    if (!isLockDataGirl) {
        return {};
    }
    int number = -1;
    switch (itemType) {
        case ITEM_TYPE::EYE:
        case ITEM_TYPE::FRONT_HAIR:
        case ITEM_TYPE::BACK_HAIR:
        case ITEM_TYPE::OUTFIT:
        case ITEM_TYPE::CHOKER:
        case ITEM_TYPE::EARRING:
        case ITEM_TYPE::HEADDRESS:
            number = 14;
            break;
        case ITEM_TYPE::WINGS:
            number = 3;
            break;
        default:
            return {};
    }
    return {ConvertItemNameIndexToItemIndex(itemType, number, dollType)};
}

std::string UserData::RandomLockItem(ITEM_TYPE itemType, const std::vector<int>& lstIndexDailyLock,
                                     const std::vector<std::vector<int>>& lstIndexAdsLock,
                                     const std::vector<std::vector<int>>& lstIndexDiamondLock,
                                     DollType dollType) {
    if (!IsCategory(itemType)) {
        engine::Log::Warning("RandomLockItem: category " +
                             std::to_string(static_cast<int>(itemType)) + " is not 0-22.");
        return {};
    }
    const auto c = static_cast<size_t>(itemType);
    static const std::vector<int> kNone;
    const std::vector<int>& ads = c < lstIndexAdsLock.size() ? lstIndexAdsLock[c] : kNone;
    const std::vector<int>& diamond =
        c < lstIndexDiamondLock.size() ? lstIndexDiamondLock[c] : kNone;
    DataCenter* content = DataCenter::Instance();
    if (!content) {
        return {};
    }
    const DataCenter::SpriteList& previews = content->GetPreview(itemType, dollType);

    std::string result;
    result.reserve(previews.size());
    size_t d = 0;
    size_t v = 0;
    size_t m = 0;
    for (size_t p = 0; p < previews.size(); ++p) {
        const int position = static_cast<int>(p);
        std::optional<int> number = DataCenter::ItemNumberOf(previews[p]->name);
        if (!number) {
            // Still a catalogue position: it gets a digit so that the later ones keep theirs.
            engine::Log::Warning("The preview " + previews[p]->path +
                                 " does not end in a two-digit item number.");
        }
        // The steps of the rule in order; the first and the last both give a free item.
        if (number == 0) {  // NOLINT(bugprone-branch-clone)
            result += Digit(STATE_ITEM::FREE);
        } else if (d < lstIndexDailyLock.size() && Contains(lstIndexDailyLock, position)) {
            result += Digit(STATE_ITEM::LOCK_DAILY);
            ++d;
        } else if (CheckItem(itemType, position, STATE_ITEM::UNLOCK, dollType)) {
            result += Digit(STATE_ITEM::UNLOCK);
        } else if (number && v < ads.size() && Contains(ads, *number)) {
            result += Digit(STATE_ITEM::LOCK_ADS);
            ++v;
        } else if (number && m < diamond.size() && Contains(diamond, *number)) {
            result += Digit(STATE_ITEM::LOCK_DIAMOND);
            ++m;
        } else {
            result += Digit(STATE_ITEM::FREE);
        }
    }
    return result;
}

void UserData::CheckData() {
    std::optional<Json> lockTable = RemoteJson(REMOTE_LIST_ITEM_LOCK);
    engine::Log::Info("get data list item done");
    const Json table = lockTable ? *lockTable : Json::object();
    AddDataLock(_listLockAdsDollGirl, "lockAdsDollGirl", table);
    AddDataLock(_listLockDiamondDollGirl, "lockDiamondDollGirl", table);
    AddDataLock(_listLockAdsDollBoy, "lockAdsDollBoy", table);
    AddDataLock(_listLockDiamondDollBoy, "lockDiamondDollBoy", table);

    // The texts as found, so that files the rebuild leaves as they were are not written again.
    std::optional<std::string> girlText;
    std::optional<std::string> boyText;
    if (engine::SaveFileStore* saves = Saves()) {
        if (saves->Exists(Configs::DATA_GIRL)) {
            std::optional<Json> json = ReadSaveText(*saves, Configs::DATA_GIRL, girlText);
            dataGirl = json ? LockStatesFromJson(*json, Configs::DATA_GIRL)
                            : ItemTypeDictionary<std::string>{};
        }
        if (saves->Exists(Configs::DATA_BOY)) {
            std::optional<Json> json = ReadSaveText(*saves, Configs::DATA_BOY, boyText);
            dataBoy = json ? LockStatesFromJson(*json, Configs::DATA_BOY)
                           : ItemTypeDictionary<std::string>{};
        }
    }

    // A category without previews (content missing or damaged) has no positions to rebuild:
    // its stored lock states are kept as they are, or the next normal start would relock
    // everything the player had unlocked in it.
    DataCenter* content = DataCenter::Instance();
    std::string kept;
    auto rebuild = [&](ITEM_TYPE c, DollType doll, ItemTypeDictionary<std::string>& states,
                       const std::vector<std::vector<int>>& ads,
                       const std::vector<std::vector<int>>& diamond) {
        const bool noPreviews = !content || content->GetPreview(c, doll).empty();
        if (noPreviews && states.Find(c)) {
            kept.append(kept.empty() ? "" : ", ")
                .append(EnumName(c))
                .append(doll == DollType::GIRL ? " (girl)" : " (boy)");
            return;
        }
        states.Set(c, RandomLockItem(c, GetDataLockDaily(c, doll == DollType::GIRL, doll), ads,
                                     diamond, doll));
    };
    for (int i = 0; i < Configs::ITEM_TYPE_COUNT; ++i) {
        const auto c = static_cast<ITEM_TYPE>(i);
        rebuild(c, DollType::GIRL, dataGirl, _listLockAdsDollGirl, _listLockDiamondDollGirl);
        rebuild(c, DollType::BOY, dataBoy, _listLockAdsDollBoy, _listLockDiamondDollBoy);
    }
    if (!kept.empty()) {
        engine::Log::Warning("The content has no previews for " + kept +
                             "; their stored lock states are kept unchanged.");
    }
    // SaveDataDoll, sparing the disk a rewrite of a file that already holds these bytes (the
    // usual case at a start: nothing was unlocked or relocked since the last one).
    WriteSaveUnlessSame(Configs::DATA_GIRL, LockStatesToJson(dataGirl), girlText);
    WriteSaveUnlessSame(Configs::DATA_BOY, LockStatesToJson(dataBoy), boyText);
}

std::string UserData::GetDataByItemType(ITEM_TYPE itemType, DollType dollType) const {
    const ItemTypeDictionary<std::string>* states = LockStates(dollType);
    if (!states) {
        return {};
    }
    const std::string* text = states->Find(itemType);
    return text ? *text : std::string();
}

bool UserData::CheckItem(ITEM_TYPE itemType, int itemIndex, STATE_ITEM handleType,
                         DollType dollType) const {
    const ItemTypeDictionary<std::string>* states = LockStates(dollType);
    const std::string* text = states ? states->Find(itemType) : nullptr;
    if (!text || text->empty() || itemIndex < 0 || static_cast<size_t>(itemIndex) >= text->size()) {
        return false;
    }
    return (*text)[static_cast<size_t>(itemIndex)] == Digit(handleType);
}

std::string UserData::SwapData(const std::string& tempData, int itemIndex, STATE_ITEM itemState) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= tempData.size()) {
        engine::Log::Warning("SwapData: position " + std::to_string(itemIndex) +
                             " is outside a lock-state string of " +
                             std::to_string(tempData.size()) + " items; nothing changed.");
        return tempData;
    }
    std::string result = tempData;
    result[static_cast<size_t>(itemIndex)] = Digit(itemState);
    return result;
}

void UserData::HandleItemData(ITEM_TYPE itemType, int itemIndex, DollType dollType) {
    ItemTypeDictionary<std::string>* states = LockStates(dollType);
    const std::string current = GetDataByItemType(itemType, dollType);
    if (!states || !IsCategory(itemType) || itemIndex < 0 ||
        static_cast<size_t>(itemIndex) >= current.size()) {
        engine::Log::Warning("HandleItemData: there is no item " + std::to_string(itemIndex) +
                             " in category " + std::to_string(static_cast<int>(itemType)) +
                             " of doll " + std::to_string(static_cast<int>(dollType)) +
                             "; nothing unlocked.");
        return;
    }
    states->Set(itemType, SwapData(current, itemIndex, STATE_ITEM::UNLOCK));
    SaveDataDoll();
}

void UserData::HandleItemNewData(ITEM_TYPE itemType, int itemId, DollType dollType) {
    if (ItemTypeDictionary<std::vector<int>>* marks = NewMarks(dollType)) {
        if (IsCategory(itemType)) {
            (*marks)[itemType].push_back(itemId);
        } else {
            engine::Log::Warning("HandleItemNewData: category " +
                                 std::to_string(static_cast<int>(itemType)) + " is not 0-22.");
        }
    }
    SaveDataItemsNewDoll();
}

bool UserData::CheckItemNew(ITEM_TYPE itemType, int itemIndex, DollType dollType) const {
    const ItemTypeDictionary<std::vector<int>>* marks = NewMarks(dollType);
    const std::vector<int>* ids = marks ? marks->Find(itemType) : nullptr;
    return !(ids && Contains(*ids, itemIndex));
}

int UserData::ConvertItemNameIndexToItemIndex(ITEM_TYPE itemType, int itemNameIndex,
                                              DollType dollType) const {
    DataCenter* content = DataCenter::Instance();
    if (!content) {
        return 0;
    }
    const DataCenter::SpriteList& previews = content->GetPreview(itemType, dollType);
    for (size_t p = 0; p < previews.size(); ++p) {
        if (DataCenter::ItemNumberOf(previews[p]->name) == itemNameIndex) {
            return static_cast<int>(p);
        }
    }
    return 0;
}

// ---- Outfit code strings ----

std::string UserData::GetSkinLink(ITEM_TYPE itemType, const std::string& skinName,
                                  DollType dollType) const {
    return Slave::GetSkinLink(itemType, skinName, dollType);
}

std::string UserData::ConvertListToStringSkinData(const std::vector<std::string>& dollData) {
    std::string code;
    code.reserve(dollData.size() * 2);
    for (const std::string& name : dollData) {
        if (name.empty()) {
            code += "  ";
        } else if (name.size() < 2) {
            engine::Log::Warning("The skin name \"" + name +
                                 "\" has no item number; written as an empty category.");
            code += "  ";
        } else {
            code += name.substr(name.size() - 2);
        }
    }
    return code;
}

std::vector<std::string> UserData::ConvertStringToListSkinData(const std::string& stringData,
                                                               DollType dollType) {
    std::vector<std::string> result;
    if (stringData.size() < 2) {
        return result;
    }
    size_t count = stringData.size() / 2;
    if (count > static_cast<size_t>(Configs::ITEM_TYPE_COUNT)) {
        engine::Log::Warning("The outfit code \"" + stringData + "\" describes " +
                             std::to_string(count) +
                             " categories; those after the 23rd are ignored.");
        count = Configs::ITEM_TYPE_COUNT;
    }
    result.reserve(count);
    for (size_t c = 0; c < count; ++c) {
        std::string code = stringData.substr(2 * c, 2);
        if (code == "  ") {
            result.emplace_back();
            continue;
        }
        const int category = static_cast<int>(c);
        if (code == "00" && Slave::IsTabDefault(category)) {
            code = "01";
        }
        const auto type = static_cast<ITEM_TYPE>(category);
        const std::string folder = Slave::GetNameParentFolder(type);
        std::string name = folder;
        name.append("/").append(Slave::DollWord(dollType)).append(folder).append(code);
        result.push_back(std::move(name));
    }
    return result;
}

void UserData::SavePlayerSkin(const std::vector<std::string>& dollData) {
    SetPlayerSkin(ConvertListToStringSkinData(dollData));
}

// ---- Remote tables ----

void UserData::LoadDataCatalouge() {
    listCatalouge = {};
    std::optional<Json> json = RemoteJson(REMOTE_LIST_TAB_SHOW);
    if (!json) {
        return;
    }
    // A served list that is empty would leave a doll with no tabs: the built-in list is used.
    std::optional<Json> defaults;
    auto read = [&](const char* member) {
        std::vector<ITEM_TYPE> tabs = TabList(*json, member);
        if (!tabs.empty()) {
            return tabs;
        }
        if (!defaults) {
            std::optional<std::string> text = RemoteDefault(REMOTE_LIST_TAB_SHOW);
            defaults =
                text ? JsonFields::ParseObject(*text, "the built-in list_tab_show") : std::nullopt;
            if (!defaults) {
                defaults = Json::object();
            }
        }
        tabs = TabList(*defaults, member);
        if (!tabs.empty()) {
            engine::Log::Warning("\"" + std::string(member) +
                                 "\" of the remote value list_tab_show has no tabs; the "
                                 "built-in list is used.");
        }
        return tabs;
    };
    listCatalouge.listTabShowDollGirl = read("listTabShowDollGirl");
    listCatalouge.listTabMixDollGirl = read("listTabMixDollGirl");
    listCatalouge.listTabShowDollBoy = read("listTabShowDollBoy");
    listCatalouge.listTabMixDollBoy = read("listTabMixDollBoy");
}

void UserData::LoadDataCosplay() {
    std::optional<std::string> text = RemoteJsonText(REMOTE_LIST_ITEM_COSPLAY);
    ListItemCosplay table =
        text ? ListItemCosplay::Parse(*text, "the remote value list_item_cosplay")
             : ListItemCosplay{};
    if (table.listItemCosplay.size() > RemoteLimits::kMaxCosplayEntries) {
        engine::Log::Warning("The remote value list_item_cosplay has " +
                             std::to_string(table.listItemCosplay.size()) +
                             " cosplay targets; those after the " +
                             std::to_string(RemoteLimits::kMaxCosplayEntries) + "th are ignored.");
        table.listItemCosplay.resize(RemoteLimits::kMaxCosplayEntries);
    }

    cosplayData = {};
    _cosplaySavedText.reset();
    std::vector<int> unreadable;
    engine::SaveFileStore* saves = Saves();
    if (saves && saves->Exists(SaveName::COSPLAY_DATA_SAVE_NAME)) {
        std::optional<std::string> saved;
        std::optional<Json> json = ReadSaveText(*saves, SaveName::COSPLAY_DATA_SAVE_NAME, saved);
        std::string error;
        std::optional<::CosplayData> loaded;
        if (json) {
            loaded = ::CosplayData::FromJson(*json, error, &unreadable);
        } else if (!saved || !IsBlank(*saved)) {
            error = "the file is not readable JSON (kept aside)";
        } else {
            loaded = ::CosplayData{};  // a file that holds nothing
        }
        if (loaded && unreadable.empty()) {
            _cosplaySavedText = std::move(saved);
        } else if (loaded) {
            // The other records stay; the file as it was is kept for recovery.
            std::optional<std::string> copy =
                engine::CopyFileAside(saves->PathOf(SaveName::COSPLAY_DATA_SAVE_NAME));
            engine::Log::Error(" Exception when load Data Cosplay " + error + "; " +
                               std::to_string(unreadable.size()) +
                               " record(s) are made anew from the table, the others kept" +
                               (copy ? ", the file as it was is kept as " + *copy : "") + ".");
        } else {
            engine::Log::Error(" Exception when load Data Cosplay " + error);
        }
        if (loaded) {
            cosplayData = std::move(*loaded);
        }
    }

    auto categoriesOf = [](const ItemCosplayData& entry) {
        std::vector<ITEM_TYPE> categories = Slave::GetTabDefaultCosplay();
        for (int bonus : entry.bonusItem) {
            if (std::optional<ITEM_TYPE> type = ItemTypeFromInt(bonus - 1)) {
                categories.push_back(*type);
            }
        }
        return categories;
    };
    // Every record may change; the file is written once at the end, and only if it did.
    cosplayData.HoldSaves();
    const int saved = cosplayData.GetDataCount();
    for (size_t i = 0; i < table.listItemCosplay.size(); ++i) {
        const ItemCosplayData& entry = table.listItemCosplay[i];
        const int index = static_cast<int>(i);
        if (index < saved && Contains(unreadable, index)) {
            cosplayData.ResetCosplay(index, entry, categoriesOf(entry));
        } else if (index < saved) {
            const UserCosplayData* record = cosplayData.GetCosplayByIndex(index);
            if (record && !record->isComplete) {
                cosplayData.EditDataCosplay(index, entry);
            }
        } else {
            cosplayData.AddNewCosplay(entry, categoriesOf(entry));
        }
    }
    cosplayData.ReleaseSaves();
    if (!unreadable.empty()) {
        SaveCosplayData();  // also when the bad records lie beyond the table
    }
    engine::Log::Info("LoadDataCosplay done");
}

// ---- Day change ----

void UserData::CheckNewDay() {
    const engine::DateTime now = Now();
    const int today = Today();
    const int storedDate = ReadInt(TODAY_DATE, 0);
    // The full date counts only while it agrees with the day kept under the old key.
    const bool dateKnown = storedDate > 0 && storedDate % 100 == today;
    const bool newDay = dateKnown ? storedDate != DateKey(now) : today != now.day;
    if (!newDay) {
        if (!dateKnown) {
            WriteInt(TODAY_DATE, DateKey(now));
        }
        return;
    }
    SetToday(now.day);
    SetFirstInitTaskPerDay(false);
    SetUnClaimTaskLeft(0);
    SetIsClaimedTaskFull(false);
    SaveItemTaskProgress({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 0, 0, 0, 0});
}

void UserData::CheckCanReceiveDailyReward() {
    const engine::DateTime now = Now();
    const int last = LastDayClaimDaily();
    const int lastDate = ReadInt(LAST_DATE_CLAIM_DAILY, 0);
    const bool dateKnown = last != 0 && lastDate > 0 && lastDate % 100 == last;
    const bool newClaimDay = last == 0 || (dateKnown ? lastDate != DateKey(now) : last != now.day);
    if (newClaimDay) {
        SetIsClaimedDailyRewardNormal(false);
        SetIsClaimedDailyRewardAds(false);
    } else if (!dateKnown) {
        WriteInt(LAST_DATE_CLAIM_DAILY, DateKey(now));
    }
    if (DailyRewardCount() > Configs::MAX_DAILY_REWARD_GIFT) {
        SetIsClaimedDailyRewardNormal(true);
        SetIsClaimedDailyRewardAds(true);
    }
}

// ---- Daily task slots ----

void UserData::SaveItemTaskProgress(const TaskProgress& listTask,
                                    const std::vector<int>& listDone) {
    WriteInt(ITEM_TASK_COUNT, static_cast<int>(listTask.size()));
    for (size_t i = 0; i < listTask.size(); ++i) {
        const std::string slot = std::to_string(i);
        WriteInt(ITEM_TASK_ID + slot, listTask[i].first);
        WriteInt(ITEM_TASK_PROGRESS + slot, listTask[i].second);
        int done = 0;
        if (i < listDone.size()) {
            done = listDone[i];
        } else {
            engine::Log::Warning("SaveItemTaskProgress: task slot " + slot +
                                 " has no done mark; 0 is written.");
        }
        WriteInt(ITEM_TASK_DONE + slot, done);
    }
}

UserData::TaskProgress UserData::LoadItemTaskProgress() const {
    TaskProgress tasks;
    for (const TaskSlot& slot : LoadItemTaskSlots()) {
        tasks.emplace_back(slot.id, slot.progress);
    }
    return tasks;
}

std::vector<UserData::TaskSlot> UserData::LoadItemTaskSlots() const {
    int count = ReadInt(ITEM_TASK_COUNT, 5);
    if (count < 0 || count > kMaxTaskSlots) {
        engine::Log::Warning("The stored task count " + std::to_string(count) + " is not 0-" +
                             std::to_string(kMaxTaskSlots) + "; it is limited to that range.");
        count = std::clamp(count, 0, kMaxTaskSlots);
    }
    std::vector<TaskSlot> tasks;
    for (int i = 0; i < count; ++i) {
        const std::string slot = std::to_string(i);
        const int id = ReadInt(ITEM_TASK_ID + slot, 0);
        const int progress = ReadInt(ITEM_TASK_PROGRESS + slot, 0);
        const bool known = id >= 0 && id < kMaxTaskSlots;
        const bool repeated = std::any_of(tasks.begin(), tasks.end(),
                                          [id](const TaskSlot& task) { return task.id == id; });
        if (!known || repeated) {
            engine::Log::Warning("Task slot " + slot + " holds " +
                                 (known ? "the repeated" : "the unknown") + " task " +
                                 std::to_string(id) + "; skipped.");
            continue;
        }
        tasks.push_back({i, id, progress, ReadInt(ITEM_TASK_DONE + slot, 0) == 1 ? 1 : 0});
    }
    return tasks;
}

void UserData::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        return;
    }
    if (engine::PreferenceStore* prefs = Prefs()) {
        prefs->Flush();
    }
}
