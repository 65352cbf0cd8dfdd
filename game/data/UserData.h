#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/data/Configs.h"
#include "game/data/CosplayData.h"
#include "game/data/DayChange.h"
#include "game/data/GalleryData.h"
#include "game/data/ItemTypeDictionary.h"
#include "game/data/ListCatalouge.h"
#include "game/data/PerDoll.h"
#include "game/data/PreferenceKeys.h"
#include "game/data/RemoteTables.h"
#include "game/data/TaskSlots.h"

// The one place where the player's state lives. Settings, currencies and counters are
// properties over the preference store, read and written on every access (a property P is
// P() and SetP(value); booleans are stored as 1 or 0 and read as true only when exactly 1).
// Lock states and cleared new-item marks, the gallery and the cosplay progress are save
// files, each rewritten whole on every change.
//
// This class is the facade; the rules live beside it in game/data: the keys and defaults in
// PreferenceKeys (read through UserPrefs), the save files in UserSaveFiles, the lock states in
// LockStates, outfit codes in OutfitCode, the remote tables in RemoteTables, the day change in
// DayChange and the task slots in TaskSlots.
class UserData : public Singleton<UserData> {
  public:
    // Task slots in slot order: (task id, progress).
    using TaskProgress = TaskSlots::Progress;
    // One stored task slot with its position, so that its claimed mark stays with it when
    // slots before it are skipped.
    using TaskSlot = TaskSlots::Slot;

    // Preference keys that have no Configs constant (their types and defaults are in
    // PreferenceKeys).
    static constexpr const char* LOG_EVENT_TOP_950 = PreferenceKeys::kIsLogEventTop950.key.data();
    static constexpr const char* LOG_EVENT_TOP_900 = PreferenceKeys::kIsLogEventTop900.key.data();
    static constexpr const char* LOG_EVENT_TOP_500 = PreferenceKeys::kIsLogEventTop500.key.data();
    static constexpr const char* LOG_EVENT_TOP_100 = PreferenceKeys::kIsLogEventTop100.key.data();
    static constexpr const char* LOG_EVENT_TOP_10 = PreferenceKeys::kIsLogEventTop10.key.data();
    static constexpr const char* INDEX_COUPLE_SHOW_HOME =
        PreferenceKeys::kIndexCoupleShowHome.key.data();
    static constexpr const char* IS_DONE_RATING = PreferenceKeys::kIsDoneRating.key.data();
    static constexpr const char* COUNT_PLAY_BATTLE = PreferenceKeys::kCountPlayBattle.key.data();
    static constexpr const char* TIME_PLAY_SHOW_RATE = PreferenceKeys::kTimePlayShowRate.key.data();
    static constexpr const char* ITEM_TASK_COUNT = TaskSlots::kCount;
    static constexpr const char* ITEM_TASK_ID = TaskSlots::kId;
    static constexpr const char* ITEM_TASK_PROGRESS = TaskSlots::kProgress;
    static constexpr const char* ITEM_TASK_DONE = TaskSlots::kDone;
    // The full dates beside "today" and "lastDayClaimDaily" (see DayChange).
    static constexpr const char* TODAY_DATE = DayChange::kTodayDate;
    static constexpr const char* LAST_DATE_CLAIM_DAILY = DayChange::kLastDateClaimDaily;
    // Shown when a save file or a preference could not be written, once per burst.
    static constexpr const char* SAVE_FAILED_TOAST = "Progress could not be saved!";
    // Shown once, when the run starts on a damaged preference store.
    static constexpr const char* READ_FAILED_TOAST = "Some progress could not be read!";
    // Remote values read here.
    static constexpr const char* REMOTE_LIST_ITEM_LOCK = RemoteTables::kListItemLock;
    static constexpr const char* REMOTE_LIST_TAB_SHOW = RemoteTables::kListTabShow;
    static constexpr const char* REMOTE_LIST_ITEM_COSPLAY = RemoteTables::kListItemCosplay;

    // ---- Preference properties ----
    bool IsMusic() const;
    void SetIsMusic(bool value);
    bool IsSound() const;
    void SetIsSound(bool value);
    bool IsVibrate() const;
    void SetIsVibrate(bool value);
    bool IsFullscreen() const;
    void SetIsFullscreen(bool value);
    // The desktop window's size and place while windowed.
    int WindowWidth() const;
    void SetWindowWidth(int value);
    int WindowHeight() const;
    void SetWindowHeight(int value);
    int WindowX() const;
    void SetWindowX(int value);
    int WindowY() const;
    void SetWindowY(int value);
    int TextSize() const;
    void SetTextSize(int value);
    bool IsShowTut() const;
    void SetIsShowTut(bool value);
    bool IsNewUser() const;
    void SetIsNewUser(bool value);
    std::string CurrentVersion() const;
    void SetCurrentVersion(std::string_view value);
    // A stored index outside the avatar list reads as 0 (logged).
    int CurrentAvatarIndex() const;
    // The stored index when it names an avatar; nothing otherwise (a picture then keeps the
    // avatar it shows).
    std::optional<int> ChosenAvatarIndex() const;
    void SetCurrentAvatarIndex(int value);
    // Characters a name keeps: what the profile's name field takes. A longer stored name reads
    // cut to it.
    static constexpr int kUserNameLimit = 20;
    std::string UserName() const;
    void SetUserName(std::string_view value);
    float Gem() const;
    // Writes, then raises DataLinks.gemChanged, which the shell's EventManager.UpdateGem fills
    // (also when the value is unchanged).
    void SetGem(float value);
    static int Heart();
    static void SetHeart(int value);
    std::string PlayerSkin() const;
    int NumWin() const;
    void SetNumWin(int value);
    int NumLose() const;
    void SetNumLose(int value);
    int SaveDressUpCount() const;
    void SetSaveDressUpCount(int value);
    int StartLevelCount() const;
    void SetStartLevelCount(int value);
    // A negative stored count reads as 0 (logged).
    int DailyRewardCount() const;
    void SetDailyRewardCount(int value);
    bool IsClaimedDailyRewardNormal() const;
    void SetIsClaimedDailyRewardNormal(bool value);
    bool IsClaimedDailyRewardAds() const;
    void SetIsClaimedDailyRewardAds(bool value);
    int LastDayClaimDaily() const;
    // Also keeps today's full date when value is today's day of the month.
    void SetLastDayClaimDaily(int value);
    int NumReset() const;
    void SetNumReset(int value);
    int NumMix() const;
    void SetNumMix(int value);
    int IndexCurLeaderboard() const;
    void SetIndexCurLeaderboard(int value);
    bool FirstInitTaskPerDay() const;
    void SetFirstInitTaskPerDay(bool value);
    int Today() const;
    // Also keeps today's full date when value is today's day of the month.
    void SetToday(int value);
    int UnClaimTaskLeft() const;
    void SetUnClaimTaskLeft(int value);
    bool IsClaimedTaskFull() const;
    void SetIsClaimedTaskFull(bool value);
    bool IsReadyResume() const;
    void SetIsReadyResume(bool value);
    bool IsLogEventTop950() const;
    void SetIsLogEventTop950(bool value);
    bool IsLogEventTop900() const;
    void SetIsLogEventTop900(bool value);
    bool IsLogEventTop500() const;
    void SetIsLogEventTop500(bool value);
    bool IsLogEventTop100() const;
    void SetIsLogEventTop100(bool value);
    bool IsLogEventTop10() const;
    void SetIsLogEventTop10(bool value);
    int IndexCoupleShowHome() const;
    void SetIndexCoupleShowHome(int value);
    bool IsDoneRating() const;
    void SetIsDoneRating(bool value);
    bool IsSaveImageFirstTime() const;
    void SetIsSaveImageFirstTime(bool value);
    int CountPlayBattle() const;
    void SetCountPlayBattle(int value);
    int TimePlayShowRate() const;
    void SetTimePlayShowRate(int value);

    // ---- State held in memory ----
    // Lock-state strings and cleared new-item marks per doll; dataGirl and the others are the
    // design's names for the holders' halves.
    PerDoll<ItemTypeDictionary<std::string>> lockStates;
    PerDoll<ItemTypeDictionary<std::vector<int>>> newMarks;
    ItemTypeDictionary<std::string>& dataGirl = lockStates.girl;
    ItemTypeDictionary<std::string>& dataBoy = lockStates.boy;
    ItemTypeDictionary<std::vector<int>>& dataItemNewGirl = newMarks.girl;
    ItemTypeDictionary<std::vector<int>>& dataItemNewBoy = newMarks.boy;
    ListCatalouge listCatalouge;
    ::GalleryData GalleryData;
    ::CosplayData cosplayData;
    // Session values, not persisted.
    FilterColor currentColorFilter = FilterColor::None;
    float currentAlphaFilter = 1;
    float currentFlip = 1;
    int countActionPlayer = 1;
    bool IsTestDaily = false;
    // The gallery's name field has been selected.
    bool IsClickInputField = false;

    // ---- Operations ----
    void Awake() override;
    void LoadDataStart();
    void SaveDataDoll();
    void SaveDataItemsNewDoll();
    void CheckData();
    // dataSave = the array (by category) of arrays of item numbers under nameData; entries
    // that are not arrays of integers are logged and read as empty.
    static void AddDataLock(std::vector<std::vector<int>>& dataSave, const std::string& nameData,
                            const nlohmann::ordered_json& dataJson);
    std::vector<int> GetDataLockDaily(Configs::ITEM_TYPE itemType, bool isLockDataGirl,
                                      DollType dollType);
    std::string RandomLockItem(Configs::ITEM_TYPE itemType,
                               const std::vector<int>& lstIndexDailyLock,
                               const std::vector<std::vector<int>>& lstIndexAdsLock,
                               const std::vector<std::vector<int>>& lstIndexDiamondLock,
                               DollType dollType);
    std::string GetDataByItemType(Configs::ITEM_TYPE itemType, DollType dollType) const;
    bool CheckItem(Configs::ITEM_TYPE itemType, int itemIndex, Configs::STATE_ITEM handleType,
                   DollType dollType) const;
    // tempData with the character at itemIndex replaced by the state's digit; unchanged
    // (logged) when itemIndex is not inside it.
    static std::string SwapData(const std::string& tempData, int itemIndex,
                                Configs::STATE_ITEM itemState);
    void HandleItemData(Configs::ITEM_TYPE itemType, int itemIndex, DollType dollType);
    void HandleItemNewData(Configs::ITEM_TYPE itemType, int itemId, DollType dollType);
    bool CheckItemNew(Configs::ITEM_TYPE itemType, int itemIndex, DollType dollType) const;
    int ConvertItemNameIndexToItemIndex(Configs::ITEM_TYPE itemType, int itemNameIndex,
                                        DollType dollType) const;
    std::string GetSkinLink(Configs::ITEM_TYPE itemType, const std::string& skinName,
                            DollType dollType) const;
    static std::string ConvertListToStringSkinData(const std::vector<std::string>& dollData);
    static std::vector<std::string> ConvertStringToListSkinData(const std::string& stringData,
                                                                DollType dollType);
    void SavePlayerSkin(const std::vector<std::string>& dollData);
    void LoadDataCatalouge();
    void LoadDataCosplay();
    // False when the file could not be written (the player has been told).
    bool SaveGalleryData();
    void SaveCosplayData();
    void CheckNewDay();
    void CheckCanReceiveDailyReward();
    void SaveItemTaskProgress(const TaskProgress& listTask, const std::vector<int>& listDone);
    TaskProgress LoadItemTaskProgress() const;
    // The slots LoadItemTaskProgress keeps (unknown and repeated ids skipped, logged), each
    // with its "item_task_done_" mark.
    std::vector<TaskSlot> LoadItemTaskSlots() const;
    // The window event pump calls this; regaining focus writes pending preference values.
    void OnApplicationFocus(bool hasFocus);

    // The remote lock table as last read by CheckData.
    const std::vector<std::vector<int>>& LockAdsDollGirl() const { return _lockTable.girl.ads; }
    const std::vector<std::vector<int>>& LockDiamondDollGirl() const {
        return _lockTable.girl.diamond;
    }
    const std::vector<std::vector<int>>& LockAdsDollBoy() const { return _lockTable.boy.ads; }
    const std::vector<std::vector<int>>& LockDiamondDollBoy() const {
        return _lockTable.boy.diamond;
    }

  private:
    // The stored lock states of a category whose previews are only partly there this run, and
    // each present preview's position in the whole catalogue.
    struct HeldStates {
        std::string stored;
        std::vector<int> positions;
    };

    void SetPlayerSkin(std::string_view value);
    std::vector<int> WholeCataloguePositions(Configs::ITEM_TYPE itemType, DollType dollType) const;
    // The lock states as the files keep them: the run's, except where content was missing.
    ItemTypeDictionary<std::string> StatesToStore(DollType dollType) const;

    // The cosplay file's text as last read or written, so that a save that changes nothing
    // does not rewrite it.
    std::optional<std::string> _cosplaySavedText;
    PerDoll<RemoteTables::LockTable> _lockTable;
    PerDoll<ItemTypeDictionary<HeldStates>> _heldStates;
};
