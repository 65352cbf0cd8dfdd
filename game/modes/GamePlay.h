#pragma once
#include <optional>
#include <string>
#include <vector>
#include "engine/ui/ScreenResizeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "game/data/Configs.h"
#include "game/data/UserCosplayData.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/DressUpSession.h"
#include "game/dressing/DressingHistory.h"
#include "game/shell/screens/IScreen.h"

namespace engine {
struct InputEvent;
class Button;
class Image;
class ParticleSystem;
class ScrollRect;
class Text;
}  // namespace engine

class ButtonSwapDoll;
class CatalogueBtn;
class CatalogueListController;
class CoupleDollController;
class CoupleZoom;
class DollController;
class FxButtons;
class ItemBtn;
class ItemListController;

// The dress-up session that the three modes share: the couple on screen, the catalogue tab bar
// and the item grid of the open tab, the current selection, the battle and cosplay
// confirmation panels and the hand-over to photo capture, versus and the cosplay result. The
// screens that come after it (capture, versus, scoring, results, the cosplay panel, the diamond
// buttons) are found in the ScreenRegistry by their ScreenId, as the session's view of them
// (ICaptureController, ...); a missing one is skipped, and a button that needs one logs that
// its screen is not available yet.
class GamePlay : public Singleton<GamePlay>,
                 public DressUpSession,
                 public CatalogueSession,
                 public engine::IScreenResizeHandler,
                 public IScreen {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;
    using GAME_MODE = Configs::GAME_MODE;

    static constexpr float kShowLayoutDelay = 0.1f;
    static constexpr float kHintBattleDelay = 0.5f;
    // The first-battle hand shows from this many worn items on (more than 4).
    static constexpr int kHandTutBattleAfter = 4;
    static constexpr float kShortScreenRatio = 1.7f;
    // A history button with nothing to undo or redo is drawn this faint.
    static constexpr float kHistoryDisabledAlpha = 0.4f;

    // ---- Scene references ----
    engine::Ref<engine::GameObject> _gamePlay;
    engine::Ref<engine::Text> _gemText;
    engine::Ref<engine::GameObject> _iconPlus;
    engine::Ref<CoupleDollController> coupleDoll;
    // The catalogue bar (_topBtnsScrollView with _catalogueContent and _listCatalouge) and the
    // item grid (layoutListItems' scroll view with _content and _listButtonItems).
    engine::Ref<CatalogueListController> _catalogueList;
    engine::Ref<ItemListController> _itemList;
    engine::Ref<engine::GameObject> layoutListItems;
    engine::Ref<engine::GameObject> layoutPKPanel;
    engine::Ref<engine::GameObject> _btnTakePhoto;
    engine::Ref<engine::GameObject> _btnPK;
    engine::Ref<engine::GameObject> itemsControll;
    engine::Ref<engine::GameObject> rectCanvas;
    engine::Ref<engine::GameObject> dressUpUI;
    engine::Ref<engine::GameObject> commonUI;
    engine::Ref<engine::GameObject> layoutCosplay;
    engine::Ref<engine::Image> imgBgBattle;
    engine::Ref<ButtonSwapDoll> buttonSwapDoll;
    engine::Ref<FxButtons> fxButtons;
    engine::Ref<engine::GameObject> cosplayBarProgress;
    engine::Ref<engine::Button> btnCosplay;
    engine::Ref<engine::ParticleSystem> starGameplay;
    engine::Ref<engine::GameObject> handTutBatlle;
    // The redo and mix buttons, shown and hidden directly while no diamond-buttons controller
    // fills its slot.
    engine::Ref<engine::GameObject> _btnRedo;
    engine::Ref<engine::GameObject> _btnMix;
    // Undo and redo of the session's dressing changes (OnClickUndo, OnClickRedo).
    engine::Ref<engine::Button> _btnUndoStep;
    engine::Ref<engine::Button> _btnRedoStep;
    // Dress-up only: the couple from a share code on the clipboard (OnClickPasteCode).
    engine::Ref<engine::GameObject> _btnPasteCode;
    // Wheel, drag and double tap on the couple; back to the whole couple at each start.
    engine::Ref<CoupleZoom> _coupleZoom;

    // ---- Session state ----
    // A gallery couple handed to capture (kept, not read again).
    std::optional<std::vector<std::string>> listDollBoyData;
    std::optional<std::vector<std::string>> listDollGirlData;
    int _indexDollEdit = -1;
    engine::Ref<CatalogueBtn> _currentCatalogueBtn;
    engine::Ref<ItemBtn> _itemChoose;
    GAME_MODE _gameMode = GAME_MODE::DRESS_UP;
    engine::Ref<engine::ScrollRect> _scrListItem;
    // Item taps since the application started; never reset.
    int _choiceItemCount = 0;
    std::string _nameBot;
    int _numItemChooseInBattle = 0;
    int _currentCatalogueIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Properties ----
    CatalogueBtn* GetCatalogueBtn() const;
    DollController* GetDoll() override;
    DollController* GetDollGirl() const;
    engine::Text* TxtGem() const;
    engine::GameObject* GetRectTransform() const { return rectCanvas.Get(); }
    int IndexBgBattle() const override { return _indexBgBattle; }
    void SetIndexBgBattle(int value) { _indexBgBattle = value; }
    int ChoiceItemCount() const override { return _choiceItemCount; }
    void SetChoiceItemCount(int value) override { _choiceItemCount = value; }
    // Every item button ever made and every tab ever spawned, in list order.
    const std::vector<engine::Ref<ItemBtn>>& ListButtonItems() const;
    const std::vector<engine::Ref<CatalogueBtn>>& ListCatalouge() const;

    // ---- Operations ----
    void Show(bool isShow) override;
    bool IsShown() const override;
    void SetGameMode(GAME_MODE mode, DollType dollType, int idDoll);
    void InitBattleInfo(int indexBg, const std::string& nameBot);
    void InitModeCosplay(const std::string& dataDollPreview, int itemId,
                         const UserCosplayData& userCosplayData, DollType dollType);
    void EditCoupleDoll(int indexDollEdit, const std::vector<std::string>& dollGirlData,
                        const std::vector<std::string>& dollBoyData);
    // Boy data first. With indexDollEdit -1 capture gets the couple on screen.
    void HandleShowCapture(int indexDollEdit,
                           const std::optional<std::vector<std::string>>& dollBoyData,
                           const std::optional<std::vector<std::string>>& dollGirlData);
    void InitListCatalouge() override;
    void ResetTopButtons();
    void LoadItemButton(ITEM_TYPE itemType) override;
    void ChangeCatalogueBtn(CatalogueBtn* btn) override;
    void SelectItemPreview(ItemBtn* itemBtn, bool isCountItemBattle,
                           bool isUpdateProgressCosplay) override;
    void UpdateSelectItemPreview(int indexItemUpdate) override;
    void HandleSelectBackItemNone() override;
    void CheckBtnItem(const ItemData& itemData);
    void OnOffGameplay(bool isOn);
    void ShowPKPanel(bool isShow);
    void ShowCosplayPanel(bool isShow);
    void HandleHandTutBattle(bool isCountItemBattle);
    void ShowHandTutBattle(bool isShowPkPanel);
    void SwapDoll() override;
    void ChooseDollGirl();
    void ChooseDollBoy();
    bool IsChooseDollGirl() const;
    void OnOffChooseCaptureBg();
    void UpdateCaptureBg();
    void SpawnFXChangeBg();
    void CalculateSizeContentItems();
    // The catalogue's sizes follow the canvas's height and the screen's shape.
    void OnScreenResized() override { CalculateSizeContentItems(); }
    static void SetPadding(engine::GameObject* rect, float left, float top, float right,
                           float bottom);
    void UpdateGem();

    static constexpr const char* kToastCodePasted = "Couple dressed from the code!";
    static constexpr const char* kToastCodeLockedLeftOff =
        "Dressed from the code: locked items stay off until unlocked at Daily Reward";
    static constexpr const char* kToastCodeUnknownItems =
        "This code has items this game does not have";

    // ---- Button handlers ----
    void OnClickBtnPK();
    void OnClickBtnEnterPK();
    void OnClickBtnExitPK();
    void OnClickExitLayoutCosplay();
    void OnClickCheckWinLoseCosplay();
    void OnClickCapture();
    void OnClickBackHomeDressUp();
    void OnClickBtnFreeDiamond();
    // Take back the last dressing change, or make the last taken back one again; a doll
    // other than the dressed one becomes the dressed one. Also Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y.
    void OnClickUndo();
    void OnClickRedo();
    // Dresses the couple from the share code on the clipboard (one undo step), or says in a
    // toast why not; the colour filter and the mirror go to the photo screen.
    void OnClickPasteCode();
    // The same for a given text; returns the toast shown.
    std::string PasteCode(const std::string& text);
    // A key pressed while the session is in front.
    void HandleShortcut(const engine::InputEvent& key);
    DressingHistory* History() override { return &_history; }
    const DressingHistory& GetHistory() const { return _history; }

    // ---- The catalogue's and couple controls' view of the session ----
    GAME_MODE GameMode() const override { return _gameMode; }
    CatalogueBtn* CurrentCatalogueBtn() const override;
    std::optional<ITEM_TYPE> CurrentCatalogueType() const override;

    // Whether a screen of that height / width (pixels) gets the short layout.
    static bool IsShortScreen(float height, float width);

  private:
    engine::Connection _gemConnection;  // ends the subscription with this component
    engine::Routine LayoutAfterShow();
    void ShowButtonWhenPrepareBattle(bool isShow);
    // In dress-up mode the edited doll's background is the one behind the couple.
    void ShowEditedDollBackground();
    static void PlayButtonSound();
    // After a paste that left a locked item off: that doll dressed, the item's tab open.
    void ShowLeftOffItem(const std::vector<std::string>& girlLinks,
                         const std::vector<std::string>& boyLinks);
    // The filter and mirror the photo screen opens with.
    static void SetPhotoLook(const PhotoLook& look);
    // Puts the before (undo) or after looks of a step back on the couple.
    void RestoreStep(const DressingStep& step, bool undo);
    void RefreshHistoryButtons();

    int _indexBgBattle = 0;
    DressingHistory _history;
    engine::Connection _shortcutListener;
};
