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
#include "game/data/GalleryData.h"
#include "game/data/ItemTypeDictionary.h"
#include "game/data/ListCatalouge.h"

// The one place where the player's state lives. Settings, currencies and counters are
// properties over the preference store, read and written on every access (a property P is
// P() and SetP(value); booleans are stored as 1 or 0 and read as true only when exactly 1).
// Lock states and cleared new-item marks, the gallery and the cosplay progress are save
// files, each rewritten whole on every change.
class UserData : public Singleton<UserData> {
  public:
    // Task slots in slot order: (task id, progress).
    using TaskProgress = std::vector<std::pair<int, int>>;
    // One stored task slot with its position, so that its claimed mark stays with it when
    // slots before it are skipped.
    struct TaskSlot {
        int slot = 0;
        int id = 0;
        int progress = 0;
        int done = 0;
    };

    // Preference keys that have no Configs constant.
    static constexpr const char* LOG_EVENT_TOP_950 = "logEventTop950";
    static constexpr const char* LOG_EVENT_TOP_900 = "logEventTop900";
    static constexpr const char* LOG_EVENT_TOP_500 = "logEventTop500";
    static constexpr const char* LOG_EVENT_TOP_100 = "logEventTop100";
    static constexpr const char* LOG_EVENT_TOP_10 = "logEventTop10";
    static constexpr const char* INDEX_COUPLE_SHOW_HOME = "indexCoupleShowHome";
    static constexpr const char* IS_DONE_RATING = "isDoneRating";
    static constexpr const char* COUNT_PLAY_BATTLE = "countPlayBattle";
    static constexpr const char* TIME_PLAY_SHOW_RATE = "timePlayShowRate";
    static constexpr const char* ITEM_TASK_COUNT = "item_task_count";
    static constexpr const char* ITEM_TASK_ID = "item_task_id_";
    static constexpr const char* ITEM_TASK_PROGRESS = "item_task_progress_";
    static constexpr const char* ITEM_TASK_DONE = "item_task_done_";
    // The full dates (yyyymmdd) beside "today" and "lastDayClaimDaily", which keep only the
    // day of the month: with them a return exactly a month later is still a new day. Written
    // by SetToday / SetLastDayClaimDaily; when absent the day of the month alone decides.
    static constexpr const char* TODAY_DATE = "todayDate";
    static constexpr const char* LAST_DATE_CLAIM_DAILY = "lastDateClaimDaily";
    // Shown once a run when a save file could not be written.
    static constexpr const char* SAVE_FAILED_TOAST = "Progress could not be saved!";
    // Remote values read here.
    static constexpr const char* REMOTE_LIST_ITEM_LOCK = "list_item_lock";
    static constexpr const char* REMOTE_LIST_TAB_SHOW = "list_tab_show";
    static constexpr const char* REMOTE_LIST_ITEM_COSPLAY = "list_item_cosplay";

    // ---- Preference properties ----
    bool IsMusic() const;
    void SetIsMusic(bool value);
    bool IsSound() const;
    void SetIsSound(bool value);
    bool IsVibrate() const;
    void SetIsVibrate(bool value);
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
    std::string UserName() const;
    void SetUserName(std::string_view value);
    float Gem() const;
    // Writes, then raises EventManager.UpdateGem (also when the value is unchanged).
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
    ItemTypeDictionary<std::string> dataGirl;
    ItemTypeDictionary<std::string> dataBoy;
    ItemTypeDictionary<std::vector<int>> dataItemNewGirl;
    ItemTypeDictionary<std::vector<int>> dataItemNewBoy;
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
    void SaveGalleryData();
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
    const std::vector<std::vector<int>>& LockAdsDollGirl() const { return _listLockAdsDollGirl; }
    const std::vector<std::vector<int>>& LockDiamondDollGirl() const {
        return _listLockDiamondDollGirl;
    }
    const std::vector<std::vector<int>>& LockAdsDollBoy() const { return _listLockAdsDollBoy; }
    const std::vector<std::vector<int>>& LockDiamondDollBoy() const {
        return _listLockDiamondDollBoy;
    }

  private:
    void SetPlayerSkin(std::string_view value);
    ItemTypeDictionary<std::string>* LockStates(DollType dollType);
    const ItemTypeDictionary<std::string>* LockStates(DollType dollType) const;
    ItemTypeDictionary<std::vector<int>>* NewMarks(DollType dollType);
    const ItemTypeDictionary<std::vector<int>>* NewMarks(DollType dollType) const;

    // The cosplay file's text as last read or written, so that a save that changes nothing
    // does not rewrite it.
    std::optional<std::string> _cosplaySavedText;
    std::vector<std::vector<int>> _listLockAdsDollGirl;
    std::vector<std::vector<int>> _listLockDiamondDollGirl;
    std::vector<std::vector<int>> _listLockAdsDollBoy;
    std::vector<std::vector<int>> _listLockDiamondDollBoy;
};
