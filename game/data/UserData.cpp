/*
 * Holds what the player owns and has done, and moves it between memory, the preference store and
 * the save files. Small values are properties that go through UserPrefs, while the gallery, lock
 * states, new marks and cosplay progress are JSON files that go through UserSaveFiles. Awake loads
 * the gallery and the new marks; CheckData loads the lock states and LoadDataCosplay the cosplay
 * records, each matching them to the remote tables. Lock states are one text per category and doll
 * with one character per item position, and StatesToStore decides which form of them reaches the
 * disk. CheckData has to run before lock states are changed or saved, because it reads the stored
 * ones.
 */
#include "game/data/UserData.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/AsideFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/ui/Utf8.h"
#include "game/data/CategoryTable.h"
#include "game/data/DataCenter.h"
#include "game/data/DataLinks.h"
#include "game/data/GameContext.h"
#include "game/data/ListItemCosplay.h"
#include "game/data/LockStates.h"
#include "game/data/OutfitCode.h"
#include "game/data/RemoteLimits.h"
#include "game/data/SaveFailureNotice.h"
#include "game/data/SaveName.h"
#include "game/data/UserPrefs.h"
#include "game/data/UserSaveFiles.h"

using ITEM_TYPE = Configs::ITEM_TYPE;
using STATE_ITEM = Configs::STATE_ITEM;
using Json = JsonFields::Json;

namespace {

// An enum cast from an outside number can hold any value, so methods that would create or change
// an entry ask this first.
bool IsCategory(ITEM_TYPE itemType) {
    return ItemTypeFromInt(static_cast<int>(itemType)).has_value();
}

// The store has logged what went wrong and kept the old file; false when the write failed.
bool WriteSave(const char* identifier, const Json& json) {
    // An empty outcome means no write was tried; Note ignores it just as it ignores a success.
    const std::optional<bool> written = UserSaveFiles::Write(identifier, json);
    SaveFailureNotice::Note(written);
    // No attempt counts as true, so false means that a write was tried and failed.
    return written.value_or(true);
}

// current is the text the file is known to hold, or nothing when that is unknown. No result comes
// back, so the caller does not learn of a failure; the player hears of it through
// SaveFailureNotice.
void WriteSaveUnlessSame(const char* identifier, const Json& json,
                         std::optional<std::string>& current) {
    SaveFailureNotice::Note(UserSaveFiles::WriteUnlessSame(identifier, json, current));
}

}  // namespace

// ---- Preference properties ----

bool UserData::IsMusic() const {
    // The preference properties ask UserPrefs on each call and keep no copy in this class. Those
    // that check a value or do more than store it carry their own comment.
    return UserPrefs::GetBool(PreferenceKeys::kIsMusic);
}
void UserData::SetIsMusic(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsMusic, value);
}
bool UserData::IsSound() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsSound);
}
void UserData::SetIsSound(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsSound, value);
}
bool UserData::IsVibrate() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsVibrate);
}
void UserData::SetIsVibrate(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsVibrate, value);
}
bool UserData::IsFullscreen() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsFullscreen);
}
void UserData::SetIsFullscreen(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsFullscreen, value);
}
int UserData::WindowWidth() const {
    return UserPrefs::GetInt(PreferenceKeys::kWindowWidth);
}
void UserData::SetWindowWidth(int value) {
    UserPrefs::SetInt(PreferenceKeys::kWindowWidth, value);
}
int UserData::WindowHeight() const {
    return UserPrefs::GetInt(PreferenceKeys::kWindowHeight);
}
void UserData::SetWindowHeight(int value) {
    UserPrefs::SetInt(PreferenceKeys::kWindowHeight, value);
}
int UserData::WindowX() const {
    return UserPrefs::GetInt(PreferenceKeys::kWindowX);
}
void UserData::SetWindowX(int value) {
    UserPrefs::SetInt(PreferenceKeys::kWindowX, value);
}
int UserData::WindowY() const {
    return UserPrefs::GetInt(PreferenceKeys::kWindowY);
}
void UserData::SetWindowY(int value) {
    UserPrefs::SetInt(PreferenceKeys::kWindowY, value);
}
int UserData::TextSize() const {
    return UserPrefs::GetInt(PreferenceKeys::kTextSize);
}
void UserData::SetTextSize(int value) {
    UserPrefs::SetInt(PreferenceKeys::kTextSize, value);
}
bool UserData::IsShowTut() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsShowTut);
}
void UserData::SetIsShowTut(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsShowTut, value);
}
bool UserData::IsNewUser() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsNewUser);
}
void UserData::SetIsNewUser(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsNewUser, value);
}
std::string UserData::CurrentVersion() const {
    return UserPrefs::GetText(PreferenceKeys::kCurrentVersion);
}
void UserData::SetCurrentVersion(std::string_view value) {
    UserPrefs::SetText(PreferenceKeys::kCurrentVersion, value);
}

// Gives nothing for a negative index or one past the loaded avatar list: with 12 avatars, 11
// passes and 12 does not. While no content or no avatars are loaded the upper end cannot be
// checked, so any index from 0 up is passed on.
std::optional<int> UserData::ChosenAvatarIndex() const {
    const int index = UserPrefs::GetInt(PreferenceKeys::kCurrentAvatarIndex);
    const DataCenter* content = DataCenter::Exists() ? DataCenter::Instance() : nullptr;
    const bool beyond = content && !content->_listAvatar.empty() &&
                        index >= static_cast<int>(content->_listAvatar.size());
    if (index < 0 || beyond) {
        return std::nullopt;
    }
    return index;
}
// Replaces an unusable index with 0 for the caller but leaves the preference as it is, so the
// warning comes again on each call until a usable index is set.
int UserData::CurrentAvatarIndex() const {
    if (const std::optional<int> index = ChosenAvatarIndex()) {
        return *index;
    }
    engine::Log::Warning("The stored avatar index " +
                         std::to_string(UserPrefs::GetInt(PreferenceKeys::kCurrentAvatarIndex)) +
                         " is not an avatar; avatar 0 is used.");
    return 0;
}
void UserData::SetCurrentAvatarIndex(int value) {
    UserPrefs::SetInt(PreferenceKeys::kCurrentAvatarIndex, value);
}
// The limit is applied on reading, so a longer name already in the store is shortened for the
// caller without being rewritten.
std::string UserData::UserName() const {
    std::string name = UserPrefs::GetText(PreferenceKeys::kUserName);
    // resize counts bytes, so the limit has to be turned into a byte length by Utf8Prefix first.
    name.resize(engine::Utf8Prefix(name, kUserNameLimit));
    return name;
}
// Stores the text uncut; UserName applies the limit.
void UserData::SetUserName(std::string_view value) {
    UserPrefs::SetText(PreferenceKeys::kUserName, value);
}
float UserData::Gem() const {
    return UserPrefs::GetFloat(PreferenceKeys::kGem);
}
// The value is stored before the callback runs, so a listener that calls Gem gets the new amount.
// The callback runs inside this call, even when the amount is the same as before.
void UserData::SetGem(float value) {
    UserPrefs::SetFloat(PreferenceKeys::kGem, value);
    DataLinks* links = DataLinks::Get();
    if (links && links->gemChanged) {
        links->gemChanged();
    }
}
int UserData::Heart() {
    return UserPrefs::GetInt(PreferenceKeys::kHeart);
}
void UserData::SetHeart(int value) {
    UserPrefs::SetInt(PreferenceKeys::kHeart, value);
}
std::string UserData::PlayerSkin() const {
    return UserPrefs::GetText(PreferenceKeys::kPlayerSkin);
}
void UserData::SetPlayerSkin(std::string_view value) {
    UserPrefs::SetText(PreferenceKeys::kPlayerSkin, value);
}
int UserData::NumWin() const {
    return UserPrefs::GetInt(PreferenceKeys::kNumWin);
}
void UserData::SetNumWin(int value) {
    UserPrefs::SetInt(PreferenceKeys::kNumWin, value);
}
int UserData::NumLose() const {
    return UserPrefs::GetInt(PreferenceKeys::kNumLose);
}
void UserData::SetNumLose(int value) {
    UserPrefs::SetInt(PreferenceKeys::kNumLose, value);
}
int UserData::SaveDressUpCount() const {
    return UserPrefs::GetInt(PreferenceKeys::kSaveDressUpCount);
}
void UserData::SetSaveDressUpCount(int value) {
    UserPrefs::SetInt(PreferenceKeys::kSaveDressUpCount, value);
}
int UserData::StartLevelCount() const {
    return UserPrefs::GetInt(PreferenceKeys::kStartLevelCount);
}
void UserData::SetStartLevelCount(int value) {
    UserPrefs::SetInt(PreferenceKeys::kStartLevelCount, value);
}

// A negative count is read as 0, so callers can rely on a value from 0 up. The stored number is
// not corrected here.
int UserData::DailyRewardCount() const {
    const int count = UserPrefs::GetInt(PreferenceKeys::kDailyRewardCount);
    if (count < 0) {
        engine::Log::Warning("The stored daily reward count " + std::to_string(count) +
                             " is negative; 0 is used.");
        return 0;
    }
    return count;
}
void UserData::SetDailyRewardCount(int value) {
    UserPrefs::SetInt(PreferenceKeys::kDailyRewardCount, value);
}
bool UserData::IsClaimedDailyRewardNormal() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsClaimedDailyRewardNormal);
}
void UserData::SetIsClaimedDailyRewardNormal(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsClaimedDailyRewardNormal, value);
}
bool UserData::IsClaimedDailyRewardAds() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsClaimedDailyRewardAds);
}
void UserData::SetIsClaimedDailyRewardAds(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsClaimedDailyRewardAds, value);
}
int UserData::LastDayClaimDaily() const {
    return UserPrefs::GetInt(PreferenceKeys::kLastDayClaimDaily);
}
// Keeps two records in step: the day number and what DayChange notes under kLastDateClaimDaily.
// Writing the preference directly would leave the second one behind.
void UserData::SetLastDayClaimDaily(int value) {
    UserPrefs::SetInt(PreferenceKeys::kLastDayClaimDaily, value);
    DayChange::NoteDay(DayChange::kLastDateClaimDaily, value);
}
int UserData::NumReset() const {
    return UserPrefs::GetInt(PreferenceKeys::kNumReset);
}
void UserData::SetNumReset(int value) {
    UserPrefs::SetInt(PreferenceKeys::kNumReset, value);
}
int UserData::NumMix() const {
    return UserPrefs::GetInt(PreferenceKeys::kNumMix);
}
void UserData::SetNumMix(int value) {
    UserPrefs::SetInt(PreferenceKeys::kNumMix, value);
}
int UserData::IndexCurLeaderboard() const {
    return UserPrefs::GetInt(PreferenceKeys::kIndexCurLeaderboard);
}
void UserData::SetIndexCurLeaderboard(int value) {
    UserPrefs::SetInt(PreferenceKeys::kIndexCurLeaderboard, value);
}
bool UserData::FirstInitTaskPerDay() const {
    return UserPrefs::GetBool(PreferenceKeys::kFirstInitTaskPerDay);
}
void UserData::SetFirstInitTaskPerDay(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kFirstInitTaskPerDay, value);
}
int UserData::Today() const {
    return UserPrefs::GetInt(PreferenceKeys::kToday);
}
// Like SetLastDayClaimDaily, also has DayChange note the day, here under kTodayDate.
void UserData::SetToday(int value) {
    UserPrefs::SetInt(PreferenceKeys::kToday, value);
    DayChange::NoteDay(DayChange::kTodayDate, value);
}
int UserData::UnClaimTaskLeft() const {
    return UserPrefs::GetInt(PreferenceKeys::kUnClaimTaskLeft);
}
void UserData::SetUnClaimTaskLeft(int value) {
    UserPrefs::SetInt(PreferenceKeys::kUnClaimTaskLeft, value);
}
bool UserData::IsClaimedTaskFull() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsClaimedTaskFull);
}
void UserData::SetIsClaimedTaskFull(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsClaimedTaskFull, value);
}
bool UserData::IsReadyResume() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsReadyResume);
}
void UserData::SetIsReadyResume(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsReadyResume, value);
}
bool UserData::IsLogEventTop950() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsLogEventTop950);
}
void UserData::SetIsLogEventTop950(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsLogEventTop950, value);
}
bool UserData::IsLogEventTop900() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsLogEventTop900);
}
void UserData::SetIsLogEventTop900(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsLogEventTop900, value);
}
bool UserData::IsLogEventTop500() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsLogEventTop500);
}
void UserData::SetIsLogEventTop500(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsLogEventTop500, value);
}
bool UserData::IsLogEventTop100() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsLogEventTop100);
}
void UserData::SetIsLogEventTop100(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsLogEventTop100, value);
}
bool UserData::IsLogEventTop10() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsLogEventTop10);
}
void UserData::SetIsLogEventTop10(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsLogEventTop10, value);
}
int UserData::IndexCoupleShowHome() const {
    return UserPrefs::GetInt(PreferenceKeys::kIndexCoupleShowHome);
}
void UserData::SetIndexCoupleShowHome(int value) {
    UserPrefs::SetInt(PreferenceKeys::kIndexCoupleShowHome, value);
}
bool UserData::IsDoneRating() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsDoneRating);
}
void UserData::SetIsDoneRating(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsDoneRating, value);
}
bool UserData::IsSaveImageFirstTime() const {
    return UserPrefs::GetBool(PreferenceKeys::kIsSaveImageFirstTime);
}
void UserData::SetIsSaveImageFirstTime(bool value) {
    UserPrefs::SetBool(PreferenceKeys::kIsSaveImageFirstTime, value);
}
int UserData::CountPlayBattle() const {
    return UserPrefs::GetInt(PreferenceKeys::kCountPlayBattle);
}
void UserData::SetCountPlayBattle(int value) {
    UserPrefs::SetInt(PreferenceKeys::kCountPlayBattle, value);
}
int UserData::TimePlayShowRate() const {
    return UserPrefs::GetInt(PreferenceKeys::kTimePlayShowRate);
}
void UserData::SetTimePlayShowRate(int value) {
    UserPrefs::SetInt(PreferenceKeys::kTimePlayShowRate, value);
}

// ---- Creation and save files ----

void UserData::Awake() {
    // A missing context is reported but does not stop the start: loading goes on, and the game
    // runs on whatever the reads below leave in memory.
    if (!GameContext::Current()) {
        engine::Log::Error(
            "The user data store has no preference store and no save files; "
            "nothing the player does will be kept.");
    }
    LoadDataStart();
}

// Loads only what needs no content or remote table. Lock states wait for CheckData and cosplay
// progress for LoadDataCosplay.
void UserData::LoadDataStart() {
    if (std::optional<Json> json = UserSaveFiles::Read(SaveName::GALLERY_DATA_SAVE_NAME)) {
        // The leading colons name the type; inside this class the plain name is the member.
        GalleryData = ::GalleryData::FromJson(*json);
    } else {
        GalleryData = {};
    }
    // Unlike the gallery, the new marks are not cleared when nothing can be read; they stay as
    // they are in memory.
    if (std::optional<Json> json = UserSaveFiles::Read(Configs::DATA_ITEMS_NEW_GIRL)) {
        dataItemNewGirl = LockStates::NewMarksFromJson(*json, Configs::DATA_ITEMS_NEW_GIRL);
    }
    if (std::optional<Json> json = UserSaveFiles::Read(Configs::DATA_ITEMS_NEW_BOY)) {
        dataItemNewBoy = LockStates::NewMarksFromJson(*json, Configs::DATA_ITEMS_NEW_BOY);
    }
}

// Writes both dolls' files whole, whichever doll changed. The texts come from StatesToStore and
// not straight from memory, because a category with unreadable pictures has a shorter text in this
// run than in its file.
void UserData::SaveDataDoll() {
    WriteSave(Configs::DATA_GIRL, LockStates::ToJson(StatesToStore(DollType::GIRL)));
    WriteSave(Configs::DATA_BOY, LockStates::ToJson(StatesToStore(DollType::BOY)));
}

void UserData::SaveDataItemsNewDoll() {
    WriteSave(Configs::DATA_ITEMS_NEW_GIRL, LockStates::NewMarksToJson(dataItemNewGirl));
    WriteSave(Configs::DATA_ITEMS_NEW_BOY, LockStates::NewMarksToJson(dataItemNewBoy));
}

// True also when no write was tried, so it does not prove that a file exists.
bool UserData::SaveGalleryData() {
    return WriteSave(SaveName::GALLERY_DATA_SAVE_NAME, GalleryData.ToJson());
}

// Compares with the text remembered from loading. LoadDataCosplay clears that text whenever the
// file no longer matches what should be kept.
void UserData::SaveCosplayData() {
    WriteSaveUnlessSame(SaveName::COSPLAY_DATA_SAVE_NAME, cosplayData.ToJson(), _cosplaySavedText);
}

// ---- Lock states ----

void UserData::AddDataLock(std::vector<std::vector<int>>& dataSave, const std::string& nameData,
                           const Json& dataJson) {
    LockStates::ReadLockLists(dataSave, nameData, dataJson);
}

std::vector<int> UserData::GetDataLockDaily(ITEM_TYPE itemType, bool isLockDataGirl,
                                            DollType dollType) {
    return LockStates::DailyPositions(itemType, isLockDataGirl, dollType);
}

// Only returns the new text; CheckData puts it into the dictionary. The stored text is looked up
// here and handed over as a pointer, null when the doll or category has none.
std::string UserData::RandomLockItem(ITEM_TYPE itemType, const std::vector<int>& lstIndexDailyLock,
                                     const std::vector<std::vector<int>>& lstIndexAdsLock,
                                     const std::vector<std::vector<int>>& lstIndexDiamondLock,
                                     DollType dollType) {
    const ItemTypeDictionary<std::string>* states = lockStates.Find(dollType);
    return LockStates::Rebuild(itemType, lstIndexDailyLock, lstIndexAdsLock, lstIndexDiamondLock,
                               dollType, states ? states->Find(itemType) : nullptr);
}

// Reads the lock table, loads both dolls' stored states, rebuilds each category against the
// previews of this run, and writes back the files whose text changed. The content should be loaded
// first: without it no category has previews, and stored states are merely kept.
void UserData::CheckData() {
    _lockTable = RemoteTables::ReadLockTable();

    // The texts as found, so that files the rebuild leaves as they were are not written again.
    std::optional<std::string> girlText;
    // Stays empty when there is no file, so the write at the end has no old text to match.
    std::optional<std::string> boyText;
    if (engine::SaveFileStore* saves = UserSaveFiles::Store()) {
        // A missing file leaves the states in memory alone, while a file that exists but cannot be
        // parsed empties them, so its categories are built anew.
        if (saves->Exists(Configs::DATA_GIRL)) {
            std::optional<Json> json =
                UserSaveFiles::ReadText(*saves, Configs::DATA_GIRL, girlText);
            dataGirl = json ? LockStates::FromJson(*json, Configs::DATA_GIRL)
                            : ItemTypeDictionary<std::string>{};
        }
        if (saves->Exists(Configs::DATA_BOY)) {
            std::optional<Json> json = UserSaveFiles::ReadText(*saves, Configs::DATA_BOY, boyText);
            dataBoy = json ? LockStates::FromJson(*json, Configs::DATA_BOY)
                           : ItemTypeDictionary<std::string>{};
        }
    }

    // A category without previews (content missing or damaged) has no positions to rebuild:
    // its stored lock states are kept as they are, or the next normal start would relock
    // everything the player had unlocked in it. One that lacks only some previews is rebuilt
    // for this run over the previews it has, each read at its place in the whole catalogue;
    // its file keeps the stored text, with what this run unlocks added at the same places.
    DataCenter* content = DataCenter::Instance();
    // Texts held by an earlier call must not survive, or StatesToStore would put them over
    // categories that are rebuilt normally this time.
    _heldStates = {};
    std::string kept;
    std::string partial;
    std::vector<std::string> unreadableFiles;
    // Takes one of three ways. With unreadable pictures but some previews left, the stored text is
    // narrowed to those previews, held aside and then rebuilt. With no previews left, existing
    // states stay and the lambda returns. In the remaining cases the category is rebuilt over its
    // whole list. Names are gathered in kept and partial so that each warning is logged once.
    auto rebuild = [&](ITEM_TYPE c, DollType doll) {
        ItemTypeDictionary<std::string>& states = *lockStates.Find(doll);
        const RemoteTables::LockTable& locks = *_lockTable.Find(doll);
        const std::string name =
            std::string(EnumName(c)) + (doll == DollType::GIRL ? " (girl)" : " (boy)");
        const bool noPreviews = !content || content->GetPreview(c, doll).empty();
        const auto* unreadable = content ? &content->UnreadablePreviews(c, doll) : nullptr;
        if (unreadable && !unreadable->empty()) {
            for (const engine::Resources::UnusableSprite& missing : *unreadable) {
                // Several unreadable sprites can come from the same file, which the warning should
                // name once.
                if (std::find(unreadableFiles.begin(), unreadableFiles.end(), missing.file) ==
                    unreadableFiles.end()) {
                    unreadableFiles.push_back(missing.file);
                }
            }
            partial.append(partial.empty() ? "" : ", ").append(name);
            // Nothing can be shown, so the text stays whole in memory. No held entry is made, and
            // StatesToStore therefore writes it back as it stands.
            if (noPreviews) {
                if (!states.Find(c)) {
                    states.Set(c, {});
                }
                return;
            }
            // The whole text has to be copied before states.Set below replaces it with the
            // narrowed one.
            HeldStates held{states.Find(c) ? *states.Find(c) : std::string(),
                            WholeCataloguePositions(c, doll)};
            // Picks the character of each present preview from its place in the whole catalogue.
            // With items A, B and C, B unreadable and stored text "xyz", the positions are 0 and 2
            // and the result is "xz". A position past the end of the stored text starts as FREE.
            std::string projected;
            for (int position : held.positions) {
                projected += static_cast<size_t>(position) < held.stored.size()
                                 ? held.stored[static_cast<size_t>(position)]
                                 : LockStates::Digit(STATE_ITEM::FREE);
            }
            // Must happen before the rebuild below, because RandomLockItem reads the current text
            // from this same dictionary.
            states.Set(c, std::move(projected));
            _heldStates.Find(doll)->Set(c, std::move(held));
        } else if (noPreviews && states.Find(c)) {
            // Reached when the content lists nothing for the category, not even an unreadable
            // picture, and there is a stored text to keep.
            kept.append(kept.empty() ? "" : ", ").append(name);
            return;
        }
        states.Set(c, RandomLockItem(c, GetDataLockDaily(c, doll == DollType::GIRL, doll),
                                     locks.ads, locks.diamond, doll));
    };
    for (int i = 0; i < Configs::ITEM_TYPE_COUNT; ++i) {
        const auto c = static_cast<ITEM_TYPE>(i);
        rebuild(c, DollType::GIRL);
        rebuild(c, DollType::BOY);
    }
    // One line for all such categories, after both dolls are done.
    if (!kept.empty()) {
        engine::Log::Warning("The content has no previews for " + kept +
                             "; their stored lock states are kept unchanged.");
    }
    if (!unreadableFiles.empty()) {
        std::string files;
        for (const std::string& file : unreadableFiles) {
            files.append(files.empty() ? "" : ", ").append(file);
        }
        engine::Log::Warning("The content picture(s) " + files +
                             " could not be read: this run shows the other items of " + partial +
                             ", and their stored lock states are kept unchanged for a start "
                             "with the whole content.");
    }
    // SaveDataDoll, sparing the disk a rewrite of a file that already holds these bytes (the
    // usual case at a start: nothing was unlocked or relocked since the last one).
    WriteSaveUnlessSame(Configs::DATA_GIRL, LockStates::ToJson(StatesToStore(DollType::GIRL)),
                        girlText);
    WriteSaveUnlessSame(Configs::DATA_BOY, LockStates::ToJson(StatesToStore(DollType::BOY)),
                        boyText);
}

// Entry i is the place preview i would have if no picture were missing. Previews A and C with B
// unreadable give 0 and 2. CheckData uses these to narrow a stored text and StatesToStore to put
// unlocks back in the right place. The sorting here has to match the order of the previews, or the
// states would land on other items.
std::vector<int> UserData::WholeCataloguePositions(ITEM_TYPE itemType, DollType dollType) const {
    const DataCenter* content = DataCenter::Instance();
    if (!content) {
        return {};
    }
    // The whole catalogue is every name the content lists, in the previews' own order.
    std::vector<std::string> names;
    for (const auto& sprite : content->GetPreview(itemType, dollType)) {
        names.push_back(sprite->name);
    }
    // Taken before the missing names are added: those shift the others but get no position of
    // their own.
    const size_t present = names.size();
    for (const engine::Resources::UnusableSprite& missing :
         content->UnreadablePreviews(itemType, dollType)) {
        names.push_back(missing.name);
    }
    std::vector<std::string> whole = names;
    std::sort(whole.begin(), whole.end());
    std::vector<int> positions;
    positions.reserve(present);
    for (size_t p = 0; p < present; ++p) {
        // The search needs the sorted list; for equal names it gives the first place.
        positions.push_back(static_cast<int>(
            std::lower_bound(whole.begin(), whole.end(), names[p]) - whole.begin()));
    }
    return positions;
}

// Builds what belongs on disk without touching the run's own states. Categories with a held text
// start from that text and take over only the unlocks of this run; the others are copied as they
// are. With held text "xyz" and positions 0 and 2, an unlock at run position 1 changes the third
// character.
ItemTypeDictionary<std::string> UserData::StatesToStore(DollType dollType) const {
    ItemTypeDictionary<std::string> states = *lockStates.Find(dollType);
    for (const auto& [type, held] : *_heldStates.Find(dollType)) {
        std::string text = held.stored;
        const std::string* run = states.Find(type);
        // The run's text and the positions should be equally long; checking both keeps a mismatch
        // from reading past either end.
        for (size_t p = 0; run && p < run->size() && p < held.positions.size(); ++p) {
            // Other states come from a rebuild over an incomplete list, so they hold for this run
            // only and must not replace the stored ones.
            if ((*run)[p] != LockStates::Digit(STATE_ITEM::UNLOCK)) {
                continue;
            }
            const auto position = static_cast<size_t>(held.positions[p]);
            // The file may be older and shorter than the catalogue. A text of 2 characters with an
            // unlock at position 4 grows to 5, and the items between become FREE.
            if (text.size() <= position) {
                text.resize(position + 1, LockStates::Digit(STATE_ITEM::FREE));
            }
            text[position] = LockStates::Digit(STATE_ITEM::UNLOCK);
        }
        states.Set(type, std::move(text));
    }
    return states;
}

// An unknown doll and a category without states both give an empty text, so callers can treat its
// size as the number of items.
std::string UserData::GetDataByItemType(ITEM_TYPE itemType, DollType dollType) const {
    const ItemTypeDictionary<std::string>* states = lockStates.Find(dollType);
    const std::string* text = states ? states->Find(itemType) : nullptr;
    return text ? *text : std::string();
}

// An unknown doll or category is passed on as a null text, leaving the answer for it to
// LockStates::Holds.
bool UserData::CheckItem(ITEM_TYPE itemType, int itemIndex, STATE_ITEM handleType,
                         DollType dollType) const {
    const ItemTypeDictionary<std::string>* states = lockStates.Find(dollType);
    return LockStates::Holds(states ? states->Find(itemType) : nullptr, itemIndex, handleType);
}

// Returns a changed text and stores nothing; HandleItemData does the storing.
std::string UserData::SwapData(const std::string& tempData, int itemIndex, STATE_ITEM itemState) {
    return LockStates::Swap(tempData, itemIndex, itemState);
}

// Unlocks one item and saves at once, so the unlock does not wait for a later save. itemIndex is a
// position in this run's text, not the number in the item's name; ConvertItemNameIndexToItemIndex
// turns one into the other.
void UserData::HandleItemData(ITEM_TYPE itemType, int itemIndex, DollType dollType) {
    ItemTypeDictionary<std::string>* states = lockStates.Find(dollType);
    const std::string current = GetDataByItemType(itemType, dollType);
    // The size test also covers a category without states, whose text is empty, so no entry is
    // created for it.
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

// Adds the id to the list of items that no longer count as new, which is the list CheckItemNew
// searches.
void UserData::HandleItemNewData(ITEM_TYPE itemType, int itemId, DollType dollType) {
    if (ItemTypeDictionary<std::vector<int>>* marks = newMarks.Find(dollType)) {
        // The index operator below would create an entry for any key, so a number that is no
        // category must be stopped here.
        if (IsCategory(itemType)) {
            (*marks)[itemType].push_back(itemId);
        } else {
            engine::Log::Warning("HandleItemNewData: category " +
                                 std::to_string(static_cast<int>(itemType)) + " is not 0-22.");
        }
    }
    SaveDataItemsNewDoll();
}

// True means still new: the stored list names the items that are not. With ids 3 and 5 listed, 3
// gives false and 4 gives true; an unknown doll or a category without a list also gives true.
bool UserData::CheckItemNew(ITEM_TYPE itemType, int itemIndex, DollType dollType) const {
    const ItemTypeDictionary<std::vector<int>>* marks = newMarks.Find(dollType);
    const std::vector<int>* ids = marks ? marks->Find(itemType) : nullptr;
    return !(ids && std::find(ids->begin(), ids->end(), itemIndex) != ids->end());
}

// CheckItem and HandleItemData work on positions, so a caller that holds the number from an item's
// name converts it here first.
int UserData::ConvertItemNameIndexToItemIndex(ITEM_TYPE itemType, int itemNameIndex,
                                              DollType dollType) const {
    return LockStates::PositionOfNumber(itemType, itemNameIndex, dollType);
}

// ---- Outfit code strings ----

std::string UserData::GetSkinLink(ITEM_TYPE itemType, const std::string& skinName,
                                  DollType dollType) const {
    return CategoryTable::SkinLink(itemType, skinName, dollType);
}

std::string UserData::ConvertListToStringSkinData(const std::vector<std::string>& dollData) {
    return OutfitCode::FromSkinNames(dollData);
}

// The code has two characters per category and does not say whose outfit it is, so the caller
// names the doll.
std::vector<std::string> UserData::ConvertStringToListSkinData(const std::string& stringData,
                                                               DollType dollType) {
    return OutfitCode::ToSkinNames(stringData, dollType);
}

// Stores the outfit as its code text in the preference that PlayerSkin reads.
void UserData::SavePlayerSkin(const std::vector<std::string>& dollData) {
    SetPlayerSkin(ConvertListToStringSkinData(dollData));
}

// ---- Remote tables ----

void UserData::LoadDataCatalouge() {
    listCatalouge = RemoteTables::ReadCatalogue();
}

// Brings the saved progress in line with the current cosplay table, matching records to targets by
// list position. It loads the save, cuts it to the longest allowed list, and then resets, updates
// or adds one record per table entry. Completed records that can be read are left alone.
void UserData::LoadDataCosplay() {
    const ListItemCosplay table = RemoteTables::ReadCosplayTable();

    // Clears the records in memory first, so a failed load starts from an empty list and not from
    // earlier progress.
    cosplayData = {};
    _cosplaySavedText.reset();
    std::vector<int> unreadable;
    bool dropRewrite = false;
    engine::SaveFileStore* saves = UserSaveFiles::Store();
    if (saves && saves->Exists(SaveName::COSPLAY_DATA_SAVE_NAME)) {
        std::optional<std::string> saved;
        std::optional<Json> json =
            UserSaveFiles::ReadText(*saves, SaveName::COSPLAY_DATA_SAVE_NAME, saved);
        std::string error;
        std::optional<::CosplayData> loaded;
        if (json) {
            loaded = ::CosplayData::FromJson(*json, error, &unreadable);
        } else if (!saved || !UserSaveFiles::IsBlank(*saved)) {
            error = "the file is not readable JSON (kept aside)";
        } else {
            loaded = ::CosplayData{};  // a file that holds nothing
        }
        // The text is remembered only when all its records could be used. Otherwise the file and
        // the records differ, and a save must not be skipped as unchanged.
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
            // Nothing is loaded in this case, so the loop below makes all records anew from the
            // table.
            engine::Log::Error(" Exception when load Data Cosplay " + error);
        }
        if (loaded) {
            cosplayData = std::move(*loaded);
        }
        // No table names records past the longest list the game takes, and every one would be
        // built by the cosplay screen at every start.
        constexpr int most = static_cast<int>(RemoteLimits::kMaxCosplayEntries);
        if (cosplayData.GetDataCount() > most) {
            // The copy has to be taken before the rewrite at the end, since the dropped records
            // exist nowhere else.
            std::optional<std::string> copy =
                engine::CopyFileAside(saves->PathOf(SaveName::COSPLAY_DATA_SAVE_NAME));
            const int dropped = cosplayData.DropAfter(most);
            // These indexes no longer point at a record after the cut: with a limit of 200, the
            // last one left is 199.
            unreadable.erase(std::remove_if(unreadable.begin(), unreadable.end(),
                                            [](int index) { return index >= most; }),
                             unreadable.end());
            // Forgetting the text lets the shortened list be written, and dropRewrite asks for
            // that write even when the loop changes nothing.
            _cosplaySavedText.reset();
            dropRewrite = true;
            engine::Log::Warning("The cosplay save holds " + std::to_string(most + dropped) +
                                 " records, more than the " + std::to_string(most) +
                                 " targets any table can have; the " + std::to_string(dropped) +
                                 " after them are dropped" +
                                 (copy ? ", the file as it was is kept as " + *copy : "") + ".");
        }
    }

    // The categories a target is judged on: the ones compared for each target, plus its bonus
    // ones. Bonus numbers start at 1, so 1 means category 0, and a number that gives no category
    // is passed over.
    auto categoriesOf = [](const ItemCosplayData& entry) {
        std::vector<ITEM_TYPE> categories = CategoryTable::CosplayCompared();
        for (int bonus : entry.bonusItem) {
            if (std::optional<ITEM_TYPE> type = ItemTypeFromInt(bonus - 1)) {
                categories.push_back(*type);
            }
        }
        return categories;
    };
    // Every record may change; the file is written once at the end, and only if it did.
    cosplayData.HoldSaves();
    // Taken once before the loop, because AddNewCosplay makes the list longer. Indexes below it
    // are records from the file.
    const int saved = cosplayData.GetDataCount();
    for (size_t i = 0; i < table.listItemCosplay.size(); ++i) {
        const ItemCosplayData& entry = table.listItemCosplay[i];
        const int index = static_cast<int>(i);
        // Unreadable records come first, as they must be rebuilt before anything trusts their
        // fields. With 3 saved records and 5 targets, 0 to 2 are reset or updated and 3 and 4 are
        // added.
        if (index < saved &&
            std::find(unreadable.begin(), unreadable.end(), index) != unreadable.end()) {
            cosplayData.ResetCosplay(index, entry, categoriesOf(entry));
        } else if (index < saved) {
            const UserCosplayData* record = cosplayData.GetCosplayByIndex(index);
            // A finished target keeps the values it was finished with, even if the table has
            // changed since.
            if (record && !record->isComplete) {
                cosplayData.EditDataCosplay(index, entry);
            }
        } else {
            // Adding in table order keeps each record's list position equal to its table position.
            cosplayData.AddNewCosplay(entry, categoriesOf(entry));
        }
    }
    cosplayData.ReleaseSaves();
    if (!unreadable.empty() || dropRewrite) {
        SaveCosplayData();  // also when the changed records lie beyond the table
    }
    engine::Log::Info("LoadDataCosplay done");
}

// ---- Day change ----

void UserData::CheckNewDay() {
    // Passes this object along, so the day logic can work through the properties above.
    DayChange::CheckNewDay(*this);
}

void UserData::CheckCanReceiveDailyReward() {
    DayChange::CheckCanReceiveDailyReward(*this);
}

// ---- Daily task slots ----

void UserData::SaveItemTaskProgress(const TaskProgress& listTask,
                                    const std::vector<int>& listDone) {
    TaskSlots::Save(listTask, listDone);
}

// Gives ids and progress without the claimed marks. Skipped slots close up in this list, so an
// index in it need not be the slot number; LoadItemTaskSlots gives both the slot and its mark.
UserData::TaskProgress UserData::LoadItemTaskProgress() const {
    return TaskSlots::Load();
}

std::vector<UserData::TaskSlot> UserData::LoadItemTaskSlots() const {
    return TaskSlots::LoadSlots();
}

// Flushes the preferences when the window gains focus; losing it does nothing here.
void UserData::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        return;
    }
    if (engine::PreferenceStore* prefs = UserPrefs::Store()) {
        prefs->Flush();
    }
}
