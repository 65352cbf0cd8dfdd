/*
 * Runs the dressing session shared by the dress-up, battle and cosplay modes. SetGameMode prepares
 * the dolls, the catalogue and the controls from the mode's row in GameModes; after that the item
 * buttons, the tabs and the confirmation panels report here. Undo, redo and pasted codes all
 * change the dolls through RestoreDollData and then bring the highlighted item back in line with
 * what is worn. Other screens are reached through ScreenRegistry, and the parts of the session are
 * held as Refs that are tested before use, since a scene may lack some of them.
 */
#include "game/modes/GamePlay.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/InputEvent.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/GameModes.h"
#include "game/data/OutfitCode.h"
#include "game/data/ShareCode.h"
#include "game/data/Slave.h"
#include "game/data/UserData.h"
#include "game/dressing/ButtonReset.h"
#include "game/dressing/ButtonSwapDoll.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/CoupleZoom.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemListController.h"
#include "game/modes/ICosplayUI.h"
#include "game/modes/IVersusSceneController.h"
#include "game/modes/IWinLoseCosplayController.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/IBuyItemUseGemController.h"
#include "game/shell/screens/ICaptureController.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/ui/FxButtons.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using QuillmereSDK::SDKManager;

using LayoutHelpers::SetActive;

template <class Screen>
Screen* Find(ScreenId id) {
    return ScreenRegistry::Find<Screen>(id);
}

// ListButtonItems and ListCatalouge return references, so they need empty lists that outlive the
// call when their controller is absent.
const std::vector<engine::Ref<ItemBtn>> kNoItemButtons;
const std::vector<engine::Ref<CatalogueBtn>> kNoTabs;

}  // namespace

CatalogueBtn* GamePlay::GetCatalogueBtn() const {
    return _currentCatalogueBtn.Get();
}
CatalogueBtn* GamePlay::CurrentCatalogueBtn() const {
    return _currentCatalogueBtn.Get();
}
engine::Text* GamePlay::TxtGem() const {
    return _gemText.Get();
}

void GamePlay::Awake() {
    DressUpSession::SetCurrent(this);
    CatalogueSession::SetCurrent(this);
    // The callbacks hold a Ref instead of `this`, so one that fires after the component is gone
    // finds nothing and does nothing.
    engine::Ref<GamePlay> self = this;
    _history.onChanged = [self] {
        if (GamePlay* gamePlay = self.Get()) {
            gamePlay->RefreshHistoryButtons();
        }
    };
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        _shortcutListener = events->onShortcutKey.Connect([self](const engine::InputEvent& key) {
            if (GamePlay* gamePlay = self.Get()) {
                gamePlay->HandleShortcut(key);
            }
        });
    }
}

// Detaches what Awake installed: the keyboard listener and the history's change callback.
void GamePlay::OnDestroy() {
    _shortcutListener.Disconnect();
    _history.onChanged = nullptr;
}

void GamePlay::PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
}

void GamePlay::Start() {
    if (engine::GameObject* list = layoutListItems.Get()) {
        _scrListItem = list->GetComponentInChildren<engine::ScrollRect>(true);
    }
    if (EventManager* events = EventManager::Instance()) {
        engine::Ref<GamePlay> self = this;
        _gemConnection = events->_updateGem.Connect([self] {
            if (GamePlay* gamePlay = self.Get()) {
                gamePlay->UpdateGem();
            }
        });
    }
    StartRoutine(LayoutAfterShow());
}

// Runs from Start and again after each Show(true). The delay comes first because the layout is
// computed from the canvas size and the local positions as they stand at that moment.
engine::Routine GamePlay::LayoutAfterShow() {
    co_await engine::WaitSeconds(kShowLayoutDelay);
    CalculateSizeContentItems();
    UpdateGem();
}

DollController* GamePlay::GetDoll() {
    CoupleDollController* couple = coupleDoll.Get();
    return couple ? couple->GetDoll() : nullptr;
}

DollController* GamePlay::GetDollGirl() const {
    CoupleDollController* couple = coupleDoll.Get();
    return couple ? couple->GetDollGirl() : nullptr;
}

const std::vector<engine::Ref<ItemBtn>>& GamePlay::ListButtonItems() const {
    ItemListController* list = _itemList.Get();
    return list ? list->ListButtonItems() : kNoItemButtons;
}

const std::vector<engine::Ref<CatalogueBtn>>& GamePlay::ListCatalouge() const {
    CatalogueListController* bar = _catalogueList.Get();
    return bar ? bar->ListCatalouge() : kNoTabs;
}

std::optional<Configs::ITEM_TYPE> GamePlay::CurrentCatalogueType() const {
    if (CatalogueBtn* tab = _currentCatalogueBtn.Get()) {
        return tab->GetCatalougeItemType();
    }
    return std::nullopt;
}

// Without a couple the answer is the girl, so InitListCatalouge falls back to her tabs.
bool GamePlay::IsChooseDollGirl() const {
    CoupleDollController* couple = coupleDoll.Get();
    return !couple || couple->IsChooseDollGirl();
}

void GamePlay::Show(bool isShow) {
    // Visibility belongs to the first child. The object carrying this component is not switched,
    // so hiding the session does not deactivate the component itself.
    if (engine::GameObject* view = Object().Child(0)) {
        view->SetActive(isShow);
    }
    // Steps belong to one visit: once the session is hidden there is nothing left to undo.
    if (!isShow) {
        _history.Clear();
    }
    if (isShow) {
        StartRoutine(LayoutAfterShow());
    }
}

bool GamePlay::IsShown() const {
    engine::GameObject* view = Object().Child(0);
    return view && view->ActiveSelf();
}

void GamePlay::UpdateGem() {
    UserData* userData = UserData::Instance();
    engine::Text* text = _gemText.Get();
    if (userData && text) {
        // Rounded to the nearest whole number, so a balance of 12.6 shows as 13.
        text->SetText(std::to_string(static_cast<long long>(std::lround(userData->Gem()))));
    }
}

// Starts a session in the given mode. The order matters: the mode and the tab index are set first
// because later steps read them, the dolls come before the history, the backgrounds and the
// catalogue that depend on them, and the panels are closed before the mode's own controls get
// their final state.
void GamePlay::SetGameMode(GAME_MODE mode, DollType dollType, int idDoll) {
    _numItemChooseInBattle = 0;
    _currentCatalogueIndex = 0;
    _gameMode = mode;
    const GameModeRow& row = GameModes::Of(mode);
    SetActive(starGameplay, row.showsStars);
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->InitDoll(mode, idDoll, dollType);
        // The history is pointed at the dolls once InitDoll has prepared them, then emptied, so
        // undo cannot reach back into an earlier session.
        _history.SetCouple(couple->GetDollGirl(), couple->GetDollBoy());
    }
    _history.Clear();
    ShowEditedDollBackground();
    if (FxButtons* fx = fxButtons.Get()) {
        fx->RunFxButtons();
    }
    if (ButtonSwapDoll* swap = buttonSwapDoll.Get()) {
        swap->Init();
    }
    if (ICaptureController* capture = Find<ICaptureController>(ScreenId::Capture)) {
        capture->Show(false);
    }
    OnOffGameplay(true);
    SetActive(ScreenRegistry::ObjectOf(ScreenId::BattleResult), false);
    SetActive(ScreenRegistry::ObjectOf(ScreenId::BattleScoring), false);
    // Needs the dolls to be ready, since the doll being dressed decides which tabs are offered.
    InitListCatalouge();
    SetActive(_btnTakePhoto, row.showsCameraButton);
    // Pasting a code is offered in the same modes as taking a photo, so both buttons follow one
    // flag.
    SetActive(_btnPasteCode, row.showsCameraButton);
    if (CoupleZoom* zoom = _coupleZoom.Get()) {
        zoom->Reset();
    }
    SetActive(_btnPK, row.showsBattleButton);
    SetActive(layoutListItems, true);
    // Closing both panels also brings back the item list, the tab bar and the buttons they hide,
    // whatever state the last session ended in.
    ShowPKPanel(false);
    ShowCosplayPanel(false);
    SetActive(imgBgBattle, row.showsBattleBackground);
    SetActive(ScreenRegistry::ObjectOf(ScreenId::CosplayPanel), row.showsCosplayPanel);
    SetActive(dressUpUI, row.showsDressUpControls);
}

void GamePlay::OnOffGameplay(bool isOn) {
    SetActive(_gamePlay, isOn);
}

// Rebuilds the tabs for the doll being dressed, marks the remembered tab as current and loads its
// items into the grid.
void GamePlay::InitListCatalouge() {
    UserData* userData = UserData::Instance();
    CatalogueListController* bar = _catalogueList.Get();
    if (userData && bar) {
        const auto& list =
            userData->listCatalouge.TabsShown(IsChooseDollGirl() ? DollType::GIRL : DollType::BOY);
        bar->InitListCatalouge(list, _gameMode);
    }
    ResetTopButtons();
    const auto& tabs = ListCatalouge();
    // The remembered index may not fit the new tabs: index 5 with 4 tabs gives no open tab, and
    // the grid then loads the SKIN items.
    CatalogueBtn* open =
        _currentCatalogueIndex >= 0 && _currentCatalogueIndex < static_cast<int>(tabs.size())
            ? tabs[static_cast<size_t>(_currentCatalogueIndex)].Get()
            : nullptr;
    LoadItemButton(open ? open->GetCatalougeItemType() : ITEM_TYPE::SKIN);
}

void GamePlay::ResetTopButtons() {
    CatalogueListController* bar = _catalogueList.Get();
    // With no bar or no tabs the current tab is left as it was.
    if (!bar || bar->ListCatalouge().empty()) {
        return;
    }
    _currentCatalogueBtn = bar->ResetTopButtons(_currentCatalogueIndex);
}

void GamePlay::LoadItemButton(ITEM_TYPE itemType) {
    if (ItemListController* list = _itemList.Get()) {
        list->LoadItemButton(itemType, GetDoll());
    }
}

// Makes a tab the current one and puts the previous one back. It does not fill the grid; that is
// LoadItemButton's work.
void GamePlay::ChangeCatalogueBtn(CatalogueBtn* btn) {
    if (!btn) {
        return;
    }
    if (ItemListController* list = _itemList.Get()) {
        list->ScrollToTop();
    }
    CatalogueBtn* previous = _currentCatalogueBtn.Get();
    // Tapping the tab that is already open must not put it back, so the previous tab is moved only
    // when it is a different one.
    if (previous && previous != btn) {
        previous->MoveOn(false);
    }
    _currentCatalogueBtn = btn;
    _currentCatalogueIndex = btn->CatalogueIndex();
}

// Records the item the player picked and passes the choice on to the cosplay check and the battle
// hint. The two flags let a caller leave out either report. It clears the old highlight but does
// not draw the new one.
void GamePlay::SelectItemPreview(ItemBtn* itemBtn, bool isCountItemBattle,
                                 bool isUpdateProgressCosplay) {
    if (!itemBtn) {
        return;
    }
    ItemBtn* previous = _itemChoose.Get();
    // Compared by object name, not by pointer: a button with the same name counts as the same
    // choice and keeps its highlight.
    if (previous && previous->Object().Name() != itemBtn->Object().Name()) {
        previous->SetBgChosen(false);
    }
    _itemChoose = itemBtn;
    if (GameModes::Of(_gameMode).checksCosplayTarget && isUpdateProgressCosplay) {
        if (ICosplayUI* cosplay = Find<ICosplayUI>(ScreenId::CosplayPanel)) {
            cosplay->CheckPickCorrectItem(itemBtn->GetItemType(), itemBtn->GetItemIndex());
        }
    }
    HandleHandTutBattle(isCountItemBattle);
}

// Moves the highlight to the item at a catalogue position without the player tapping it. Used
// after undo, redo and paste, when the outfit changed by other means. Unlike SelectItemPreview it
// sets the new highlight itself and tells the cosplay panel nothing.
void GamePlay::UpdateSelectItemPreview(int indexItemUpdate) {
    // The index is a catalogue position; the grid may show that item in another slot.
    ItemListController* list = _itemList.Get();
    ItemBtn* button = list ? list->ButtonOfCatalogueIndex(indexItemUpdate) : nullptr;
    if (!button) {
        engine::Log::Warning("GamePlay: there is no item button for catalogue position " +
                             std::to_string(indexItemUpdate) + " to select.");
        return;
    }
    // Cleared before the new one is set, so when both are the same button it ends up highlighted.
    if (ItemBtn* previous = _itemChoose.Get()) {
        previous->SetBgChosen(false);
    }
    _itemChoose = button;
    button->SetBgChosen(true);
    HandleHandTutBattle(true);
}

// Chooses the empty item if the open category has one in its first slot. In a category whose first
// slot holds a real item nothing changes.
void GamePlay::HandleSelectBackItemNone() {
    ItemListController* list = _itemList.Get();
    ItemBtn* first = list ? list->ButtonAt(0) : nullptr;
    if (first && first->IsItemNone()) {
        first->ChooseItem();
    }
}

void GamePlay::CheckBtnItem(const ItemData& itemData) {
    if (ItemListController* list = _itemList.Get()) {
        list->CheckBtnItem(itemData);
    }
}

void GamePlay::HandleHandTutBattle(bool isCountItemBattle) {
    if (!isCountItemBattle || !GameModes::Of(_gameMode).isBattle) {
        return;
    }
    UserData* userData = UserData::Instance();
    // The hint belongs to the battle for which the play count is exactly 1; for other counts it is
    // not updated here.
    if (!userData || userData->CountPlayBattle() != 1) {
        return;
    }
    CoupleDollController* couple = coupleDoll.Get();
    // Read afresh from the couple after each counted choice instead of being incremented, so the
    // number follows what the couple reports and not how many taps were made.
    _numItemChooseInBattle = couple ? couple->GetTotalItemChoosed() : 0;
    ShowHandTutBattle(false);
}

void GamePlay::ShowHandTutBattle(bool isShowPkPanel) {
    // The comparison is strict: the hand appears once the count exceeds kHandTutBattleAfter, not
    // when it reaches it. An open battle panel hides it whatever the count.
    SetActive(handTutBatlle, !isShowPkPanel && _numItemChooseInBattle > kHandTutBattleAfter);
}

void GamePlay::ShowButtonWhenPrepareBattle(bool isShow) {
    // The history buttons give way to the confirmation panels with the diamond buttons.
    for (const engine::Ref<engine::Button>& button : {_btnUndoStep, _btnRedoStep}) {
        if (engine::Button* b = button.Get()) {
            b->Object().SetActive(isShow);
        }
    }
    // When the diamond buttons' screen is registered it handles those buttons itself; the two
    // fields below are the fallback for a scene without it.
    if (auto* buttons = Find<IBuyItemUseGemController>(ScreenId::DiamondButtons)) {
        buttons->ShowButtonWhenPrepareBattle(isShow);
        return;
    }
    SetActive(_btnRedo, isShow);
    SetActive(_btnMix, isShow);
}

// The battle confirmation and the catalogue exclude each other: opening the panel hides the item
// list, the tab bar, the history buttons and the diamond buttons, and closing it brings them back.
void GamePlay::ShowPKPanel(bool isShow) {
    ShowHandTutBattle(isShow);
    SetActive(layoutPKPanel, isShow);
    SetActive(layoutListItems, !isShow);
    ShowButtonWhenPrepareBattle(!isShow);
    if (CatalogueListController* bar = _catalogueList.Get()) {
        bar->Object().SetActive(!isShow);
    }
}

// The same exchange as ShowPKPanel for the cosplay confirmation, without the battle hint. Both
// panels drive the same list and buttons, so the later call decides what is visible.
void GamePlay::ShowCosplayPanel(bool isShow) {
    SetActive(layoutCosplay, isShow);
    SetActive(layoutListItems, !isShow);
    ShowButtonWhenPrepareBattle(!isShow);
    if (CatalogueListController* bar = _catalogueList.Get()) {
        bar->Object().SetActive(!isShow);
    }
}

void GamePlay::InitBattleInfo(int indexBg, const std::string& nameBot) {
    _nameBot = nameBot;
    SetIndexBgBattle(indexBg);
    DataCenter* dataCenter = DataCenter::Instance();
    engine::Image* background = imgBgBattle.Get();
    if (dataCenter && background) {
        const auto& sprites = dataCenter->ListSpriteBgBattle;
        // An index outside the list keeps the background that is already shown and logs a warning.
        if (indexBg >= 0 && indexBg < static_cast<int>(sprites.size())) {
            background->sprite = sprites[static_cast<size_t>(indexBg)];
        } else {
            engine::Log::Warning("GamePlay: there is no battle background " +
                                 std::to_string(indexBg) + ".");
        }
    }
    // The delayed callback captures just the index, so it does not need this component to exist
    // when it runs.
    Slave::DelayToCallCallback(kHintBattleDelay, [indexBg] {
        if (UIManager* ui = UIManager::Instance()) {
            ui->Open(PopupId::HintBattle, indexBg);
        }
    });
}

void GamePlay::InitModeCosplay(const std::string& dataDollPreview, int itemId,
                               const UserCosplayData& userCosplayData, DollType dollType) {
    if (ICosplayUI* cosplay = ScreenRegistry::Require<ICosplayUI>(ScreenId::CosplayPanel)) {
        cosplay->Init(dataDollPreview, itemId, userCosplayData, dollType);
    }
}

void GamePlay::EditCoupleDoll(int indexDollEdit, const std::vector<std::string>& dollGirlData,
                              const std::vector<std::string>& dollBoyData) {
    CoupleDollController* couple = coupleDoll.Get();
    if (!couple) {
        return;
    }
    // InitDoll comes first because it prepares the couple for the edited index; the given outfits
    // are then put on top of that.
    couple->InitDoll(GAME_MODE::DRESS_UP, indexDollEdit, DollType::GIRL);
    couple->InitDataCoupleDoll(dollGirlData, dollBoyData);
}

// Opens the photo screen for one of two sources. An index of -1 means the couple as it is dressed
// now; any other index is a saved couple whose outfits the caller supplies. The boy's data comes
// before the girl's here, while the photo screen's Init takes the girl first.
void GamePlay::HandleShowCapture(int indexDollEdit,
                                 const std::optional<std::vector<std::string>>& dollBoyData,
                                 const std::optional<std::vector<std::string>>& dollGirlData) {
    auto* capture = ScreenRegistry::Require<ICaptureController>(ScreenId::Capture);
    if (!capture) {
        return;
    }
    // Shown over the session or over the gallery: the front stays as it is.
    ScreenRegistry::Show(ScreenId::Capture, {.over = true, .keepFront = true});
    CoupleDollController* couple = coupleDoll.Get();
    if (indexDollEdit == -1) {
        // Outfits kept from an earlier saved couple would not match the dolls being photographed
        // now, so they are dropped.
        listDollGirlData.reset();
        listDollBoyData.reset();
        DollController* girl = couple ? couple->GetDollGirl() : nullptr;
        DollController* boy = couple ? couple->GetDollBoy() : nullptr;
        // Copies: each doll refills its own list whenever it is read again.
        const std::vector<std::string> girlData =
            girl ? girl->GetDollData() : std::vector<std::string>{};
        const std::vector<std::string> boyData =
            boy ? boy->GetDollData() : std::vector<std::string>{};
        // Passes on the index the couple is being edited under, or -1 when there is no couple.
        capture->Init(girlData, boyData, couple ? couple->GetIndexDollEdit() : -1);
        return;
    }
    listDollGirlData = dollGirlData;
    listDollBoyData = dollBoyData;
    _indexDollEdit = indexDollEdit;
    // An outfit that was not supplied reaches the photo screen as an empty list.
    capture->Init(dollGirlData.value_or(std::vector<std::string>{}),
                  dollBoyData.value_or(std::vector<std::string>{}), indexDollEdit);
}

void GamePlay::SwapDoll() {
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->SwapDoll();
    }
    // The edited doll has changed, and the visible background goes with it.
    ShowEditedDollBackground();
}

void GamePlay::ChooseDollGirl() {
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->ChooseDollGirl();
    }
    ShowEditedDollBackground();
    if (ButtonSwapDoll* swap = buttonSwapDoll.Get()) {
        swap->RefreshUI();
    }
}

void GamePlay::ChooseDollBoy() {
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->ChooseDollBoy();
    }
    ShowEditedDollBackground();
    if (ButtonSwapDoll* swap = buttonSwapDoll.Get()) {
        swap->RefreshUI();
    }
}

// Shows the background of the doll being dressed and hides the other's, so the two never cover
// each other. In modes without backgrounds both are hidden. It has to run after every change of
// the edited doll or of the mode.
void GamePlay::ShowEditedDollBackground() {
    CoupleDollController* couple = coupleDoll.Get();
    if (!couple) {
        return;
    }
    DollController* edited = couple->GetDoll();
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        if (doll) {
            doll->ShowHideBackground(GameModes::Of(_gameMode).showsBackgrounds && doll == edited);
        }
    }
}

void GamePlay::OnOffChooseCaptureBg() {
    if (ICaptureController* capture = Find<ICaptureController>(ScreenId::Capture)) {
        capture->OffChooseItemBg();
    }
}

// Has the photo screen change its background, then hands it both dolls' current outfits so that
// its picture matches the session.
void GamePlay::UpdateCaptureBg() {
    ICaptureController* capture = Find<ICaptureController>(ScreenId::Capture);
    CoupleDollController* couple = coupleDoll.Get();
    if (!capture || !couple) {
        return;
    }
    capture->ChangeBackGround();
    DollController* girl = couple->GetDollGirl();
    DollController* boy = couple->GetDollBoy();
    const std::vector<std::string> girlData =
        girl ? girl->GetDollData() : std::vector<std::string>{};
    const std::vector<std::string> boyData = boy ? boy->GetDollData() : std::vector<std::string>{};
    capture->GetUpdateDataDoll(girlData, boyData, couple->GetIndexDollEdit());
}

void GamePlay::SpawnFXChangeBg() {
    if (ICaptureController* capture = Find<ICaptureController>(ScreenId::Capture)) {
        capture->SpawnFXChangeBg();
    }
}

bool GamePlay::IsShortScreen(float height, float width) {
    // The width is tested first, so a window without a width counts as not short instead of
    // dividing by zero. A 1080 by 1920 screen has a ratio of about 1.78.
    return width > 0 && height / width <= kShortScreenRatio;
}

// Insets a rectangle from the edges of its anchors, given in the order left, top, right, bottom.
// Negative values push an edge outwards.
void GamePlay::SetPadding(engine::GameObject* rect, float left, float top, float right,
                          float bottom) {
    if (!rect) {
        return;
    }
    engine::RectTransform& rt = rect->Transform();
    // The offsets are those of the lower left and upper right corners, with y pointing up. The
    // padding 0, -50, 0, 50 gives (0, 50) for both corners: the size difference is zero, and the
    // rectangle moves up by 50 without being resized.
    const engine::Vec2 offsetMin{left, bottom};
    const engine::Vec2 offsetMax{-right, -top};
    rt.sizeDelta = offsetMax - offsetMin;
    // The anchored position is that of the pivot, so the pivot's share of the size is added. With
    // 10 on the left, 30 on the right and a centred pivot, the width difference is -40 and x is 10
    // - 20 = -10.
    rt.anchoredPosition = {offsetMin.x + rt.sizeDelta.x * rt.pivot.x,
                           offsetMin.y + rt.sizeDelta.y * rt.pivot.y};
}

// Fits the item panel, the dolls and the cosplay controls to the screen's proportions. Positions
// are set before heights, because the heights are derived from the resulting local positions.
void GamePlay::CalculateSizeContentItems() {
    engine::GameObject* items = itemsControll.Get();
    engine::GameObject* canvas = rectCanvas.Get();
    if (!items || !canvas) {
        return;
    }
    const bool isShort =
        IsShortScreen(static_cast<float>(Screen::Height()), static_cast<float>(Screen::Width()));
    const float canvasHeight = canvas->Transform().Size().y;
    const engine::Vec2 itemsPosition{0, isShort ? -150.0f : -180.0f};
    items->Transform().anchoredPosition = itemsPosition;
    if (CoupleDollController* couple = coupleDoll.Get()) {
        // The couple gets the same position as the item panel, so the dolls and the panel shift
        // together between the two layouts.
        couple->Transform().anchoredPosition = itemsPosition;
    }
    if (isShort) {
        SetPadding(dressUpUI.Get(), 0, -50, 0, 50);
    } else {
        SetPadding(dressUpUI.Get(), 0, 0, 0, 0);
        SetPadding(ScreenRegistry::ObjectOf(ScreenId::CosplayPanel), 0, 0, 0, 0);
    }
    const float itemsY = items->Transform().LocalPosition().y;
    // Half the canvas height plus the panel's local y is its distance from the bottom edge when y
    // is measured from the canvas centre. On a canvas 1920 high, a local y of -180 gives 780; on a
    // short screen, -150 gives 810 and the extra 30 makes it 840.
    const float itemsHeight = itemsY + canvasHeight / 2 + (isShort ? 30.0f : 0.0f);
    items->Transform().sizeDelta.y = itemsHeight;
    if (engine::GameObject* list = layoutListItems.Get()) {
        const float listY = list->Transform().LocalPosition().y;
        // The list takes what the panel has left after its own offset and a fixed margin. With a
        // panel height of 780 and a local y of -100, that is 780 - 100 - 170 - 50 = 460.
        list->Transform().sizeDelta.y = itemsHeight + listY - 170 - (isShort ? 0.0f : 50.0f);
    }
    if (engine::Button* cosplay = btnCosplay.Get()) {
        // Tied to the panel's position: the button ends up at y -80 on a tall screen and -50 on a
        // short one, with the progress bar 135 above it.
        cosplay->Transform().anchoredPosition = {440, itemsPosition.y + 100};
    }
    if (engine::GameObject* progress = cosplayBarProgress.Get()) {
        progress->Transform().anchoredPosition = {440, itemsPosition.y + 235};
    }
}

void GamePlay::OnClickBtnPK() {
    PlayButtonSound();
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->LogEventItemsUsed();
    }
    // The battle button gives way to its confirmation panel; OnClickBtnExitPK brings it back when
    // the player declines.
    SetActive(_btnPK, false);
    ShowPKPanel(true);
}

void GamePlay::OnClickBtnEnterPK() {
    PlayButtonSound();
    auto* versus = ScreenRegistry::Require<IVersusSceneController>(ScreenId::Versus);
    // Checked before anything changes, so without a versus screen the confirmation stays open and
    // the music goes on.
    if (!versus) {
        return;
    }
    SDKManager::AddTrackingEvent("ev_btn_battle");
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->ReplaceMusicBg(Configs::MUSIC_TYPE::BATTLE);
    }
    engine::Ref<GamePlay> self = this;
    ScreenRegistry::Show(ScreenId::Versus,
                         {.over = true, .then = [self, versus] {
                              versus->Init(self->coupleDoll.Get(), self->_nameBot,
                                           ScreenRegistry::ObjectOf(ScreenId::BattleScoring),
                                           ScreenRegistry::ObjectOf(ScreenId::BattleResult));
                          }});
    // Closing the panel restores the list and the buttons it hid; the session's root is then
    // switched off as a whole. SetGameMode switches the root on again.
    ShowPKPanel(false);
    OnOffGameplay(false);
}

void GamePlay::OnClickBtnExitPK() {
    PlayButtonSound();
    SetActive(_btnPK, true);
    ShowPKPanel(false);
}

void GamePlay::OnClickExitLayoutCosplay() {
    PlayButtonSound();
    ShowCosplayPanel(false);
}

// Opens the cosplay result for the doll being dressed. The result screen, the cosplay panel and
// the doll are all required, since the verdict needs the outfit, the percentage and the checklist.
void GamePlay::OnClickCheckWinLoseCosplay() {
    PlayButtonSound();
    auto* result = Find<IWinLoseCosplayController>(ScreenId::CosplayResult);
    ICosplayUI* cosplay = Find<ICosplayUI>(ScreenId::CosplayPanel);
    DollController* doll = GetDoll();
    if (!result || !cosplay || !doll) {
        ScreenRegistry::LogMissing(ScreenId::CosplayResult);
        return;
    }
    ScreenRegistry::Show(ScreenId::CosplayResult,
                         {.over = true, .then = [result, cosplay, doll] {
                              result->Init(doll->GetDollData(), doll->dollType, cosplay->Percent());
                              result->ShowChecklist(cosplay->Checklist(), doll->dollType);
                          }});
    // Saved by the click itself, not by the callback that fills the result screen.
    cosplay->SaveUserCosplayData();
    SDKManager::AddTrackingEvent("ev_btn_cosplay");
}

void GamePlay::OnClickUndo() {
    PlayButtonSound();
    // With nothing to undo there is no step, and the tap just makes its sound.
    if (const DressingStep* step = _history.TakeUndo()) {
        RestoreStep(*step, true);
    }
}

void GamePlay::OnClickRedo() {
    PlayButtonSound();
    if (const DressingStep* step = _history.TakeRedo()) {
        RestoreStep(*step, false);
    }
}

namespace {

// Whether the catalogue has every item the links name (an empty link is an empty category).
bool HasEveryItem(const std::vector<std::string>& links, DollType doll) {
    const DataCenter* content = DataCenter::Instance();
    // Without a catalogue nothing can be confirmed, so the answer is no and PasteCode refuses the
    // code.
    if (!content) return false;
    for (size_t t = 0; t < links.size(); ++t) {
        if (links[t].empty()) continue;
        const std::optional<int> number = DataCenter::ItemNumberOf(links[t]);
        bool found = false;
        // The position in the list is the category. Items are matched by number within that
        // category and for that doll, not by the full name.
        for (const auto& preview : content->GetPreview(static_cast<Configs::ITEM_TYPE>(t), doll)) {
            if (preview && DataCenter::ItemNumberOf(preview->name) == number) {
                found = true;
                break;
            }
        }
        // The number is tested as well because two missing numbers compare equal: a link without a
        // number would otherwise match a preview without one.
        if (!number || !found) return false;
    }
    return true;
}

}  // namespace

// Writes the filter and the mirroring to the fields in UserData that the gallery's popup also sets
// when it opens a couple.
void GamePlay::SetPhotoLook(const PhotoLook& look) {
    if (UserData* data = UserData::Instance()) {
        data->currentColorFilter = look.filter;
        data->currentAlphaFilter = look.filterAlpha;
        data->currentFlip = look.flip;
    }
}

// Takes the player to the first item of a pasted code that did not get onto a doll. It compares
// the wanted links with what is worn now, the girl before the boy, so it has to run after the
// outfits were applied.
void GamePlay::ShowLeftOffItem(const std::vector<std::string>& girlLinks,
                               const std::vector<std::string>& boyLinks) {
    CoupleDollController* couple = coupleDoll.Get();
    if (!couple || !GameModes::Of(_gameMode).showsDressUpControls) return;
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        if (!doll) continue;
        const std::vector<std::string>& wanted =
            doll->dollType == DollType::BOY ? boyLinks : girlLinks;
        const std::vector<std::string> worn = doll->GetDollData();
        for (size_t t = 0; t < wanted.size() && t < worn.size(); ++t) {
            // An empty link asks for nothing, so it cannot have been left off.
            if (wanted[t].empty() || wanted[t] == worn[t]) continue;
            // The doll wearing the rest of the code is dressed, with the tab of the item it
            // could not wear open: the item shows there, padlocked.
            if (doll != GetDoll()) {
                if (doll->dollType == DollType::BOY) {
                    ChooseDollBoy();
                } else {
                    ChooseDollGirl();
                }
            }
            for (const auto& ref : ListCatalouge()) {
                CatalogueBtn* button = ref.Get();
                if (button && button->Object().ActiveSelf() &&
                    button->GetCatalougeItemType() == static_cast<ITEM_TYPE>(t)) {
                    button->HandleChangeCatalouge();
                    break;
                }
            }
            // One item is enough: the search ends at the first difference, even if no visible tab
            // matches its category.
            return;
        }
    }
}

void GamePlay::OnClickPasteCode() {
    PlayButtonSound();
    const engine::Platform* platform = engine::Platform::Get();
    // A missing clipboard is passed on as empty text, so the outcome is decided in PasteCode like
    // that of any other text.
    PasteCode(platform && platform->clipboard ? platform->clipboard->Text() : std::string());
}

// Puts a shared couple on both dolls and returns the message shown to the player, which is empty
// when the text decodes but a doll is missing. The code is decoded, checked against the catalogue,
// applied as one step, and then the highlight and the tab follow.
std::string GamePlay::PasteCode(const std::string& text) {
    std::string toast;
    const ShareCode::Decoded decoded = ShareCode::Decode(text);
    CoupleDollController* couple = coupleDoll.Get();
    DollController* girl = couple ? couple->GetDollGirl() : nullptr;
    DollController* boy = couple ? couple->GetDollBoy() : nullptr;
    if (decoded.error != ShareCode::Error::None) {
        toast = ShareCode::Describe(decoded.error);
        engine::Log::Info("A pasted text was not read as a share code: " + toast + ".");
    } else if (girl && boy) {
        const ShareCode::Couple& code = decoded.couple;
        const std::vector<std::string> girlLinks =
            OutfitCode::ToSkinNames(code.girl, DollType::GIRL);
        const std::vector<std::string> boyLinks = OutfitCode::ToSkinNames(code.boy, DollType::BOY);
        // Both outfits are checked before either doll is touched, so an unknown item refuses the
        // whole code. A locked item is milder: it is left off and the rest is worn.
        if (!HasEveryItem(girlLinks, DollType::GIRL) || !HasEveryItem(boyLinks, DollType::BOY)) {
            toast = kToastCodeUnknownItems;
        } else {
            int skipped = 0;
            {
                // The inner block limits the life of the record: both dolls and the photo look
                // change while it exists, and it has ended before the selection below is updated.
                DressingHistory::Record step;
                for (DollController* doll : {girl, boy}) {
                    const std::vector<std::string> worn = doll->GetDollData();
                    const std::vector<std::string> wanted = DressingHistory::WithoutLockedItems(
                        doll == girl ? girlLinks : boyLinks, worn, doll->dollType, skipped);
                    // A doll already wearing the result is left alone.
                    if (wanted != worn) doll->RestoreDollData(wanted, false);
                }
                if (UserData* data = UserData::Instance()) {
                    // The old look has to be read before SetPhotoLook overwrites it, or the step
                    // would hold the new one twice.
                    const PhotoLook before{data->currentColorFilter, data->currentAlphaFilter,
                                           data->currentFlip};
                    const PhotoLook after{code.filter, code.filterAlpha, code.flip};
                    step.SetPhoto(before, after);
                    SetPhotoLook(after);
                }
            }
            const std::optional<ITEM_TYPE> tab = CurrentCatalogueType();
            if (DollController* doll = GetDoll(); doll && tab) {
                // The grid still marks the item worn before the paste, so the highlight is moved
                // to the one worn now.
                UpdateSelectItemPreview(ButtonReset::WornPosition(*doll, tab));
            }
            if (skipped > 0) {
                // Comes after the highlight update because it may switch to the other doll and
                // open another tab.
                ShowLeftOffItem(girlLinks, boyLinks);
            }
            toast = skipped > 0 ? kToastCodeLockedLeftOff : kToastCodePasted;
        }
    }
    if (UIManager* ui = UIManager::Instance(); ui && !toast.empty()) {
        ui->ShowToast(toast);
    }
    return toast;
}

void GamePlay::HandleShortcut(const engine::InputEvent& key) {
    if (key.type != engine::InputEvent::Type::KeyDown || !key.ctrl) {
        return;
    }
    const engine::GameObject* controls = _gamePlay.Get();
    // Active controls are not enough: the keys also need the dress-up screen to be the front one.
    if (!controls || !controls->ActiveInHierarchy() ||
        ScreenRegistry::Front() != ScreenId::DressUp) {
        return;
    }
    // The keys do what the buttons do, and only while the buttons are there to tap.
    const auto available = [](const engine::Ref<engine::Button>& button) {
        const engine::Button* b = button.Get();
        return b && b->Object().ActiveInHierarchy() && b->interactable;
    };
    // Ctrl+Z undoes; Ctrl+Shift+Z redoes, and so does Ctrl+Y with or without Shift.
    if (key.letter == 'z' && !key.shift) {
        if (available(_btnUndoStep)) OnClickUndo();
    } else if ((key.letter == 'z' && key.shift) || key.letter == 'y') {
        if (available(_btnRedoStep)) OnClickRedo();
    }
}

// Brings both dolls and the photo look to one side of a recorded step: the state before it for
// undo, after it for redo. Items that are locked now are not put back, so the result may differ
// from the recorded look, and the player is told.
void GamePlay::RestoreStep(const DressingStep& step, bool undo) {
    const std::array<DollLook, 2>& looks = undo ? step.before : step.after;
    DollController* dressed = GetDoll();
    DollController* target = _history.DollOf(step.doll);
    ICosplayUI* cosplay = GameModes::Of(_gameMode).checksCosplayTarget
                              ? Find<ICosplayUI>(ScreenId::CosplayPanel)
                              : nullptr;
    int skipped = 0;
    // Tells the history that what follows replays a step. It must be paired with the
    // SetRestoring(false) below, so there can be no early return between the two.
    _history.SetRestoring(true);
    if (target && dressed && target != dressed && GameModes::Of(_gameMode).showsDressUpControls) {
        // The change was made on the other doll: the player sees it where it happens. The
        // switch comes first, since it re-applies the doll it switches to.
        if (step.doll == DollType::GIRL) {
            ChooseDollGirl();
        } else {
            ChooseDollBoy();
        }
        // Read again after the switch, since the cosplay check below compares against the doll
        // being dressed now.
        dressed = GetDoll();
    }
    for (DollType type : {DollType::GIRL, DollType::BOY}) {
        DollController* doll = _history.DollOf(type);
        // The looks are stored with the girl at 0 and the boy at 1. A doll that already has its
        // look is skipped, so a step that touched one doll does not redress the other.
        const DollLook& look = looks[type == DollType::BOY ? 1 : 0];
        if (!doll || DollLook::Of(*doll) == look) {
            continue;
        }
        const std::vector<std::string> worn = doll->GetDollData();
        const std::vector<std::string> wanted =
            DressingHistory::WithoutLockedItems(look.Links(), worn, type, skipped);
        // The default mark is kept only when the recorded outfit is worn in full; with a locked
        // item left out it is no longer the default look.
        doll->RestoreDollData(wanted, look.isDefault && wanted == look.Links());
        if (cosplay && doll == dressed) {
            for (size_t t = 0; t < wanted.size() && t < worn.size(); ++t) {
                // The cosplay panel hears just about the categories that changed on the dressed
                // doll. A link without an item number, such as an empty one, is reported as item
                // 0.
                if (wanted[t] != worn[t]) {
                    cosplay->CheckPickCorrectItem(static_cast<ITEM_TYPE>(t),
                                                  DataCenter::ItemNumberOf(wanted[t]).value_or(0));
                }
            }
        }
    }
    // Present only in steps that changed the filter or the mirroring, such as a pasted code; other
    // steps leave the photo look alone.
    if (const std::optional<PhotoLook>& photo = undo ? step.photoBefore : step.photoAfter) {
        SetPhotoLook(*photo);
    }
    const std::optional<ITEM_TYPE> tab = CurrentCatalogueType();
    if (DollController* doll = GetDoll(); doll && tab) {
        // Done while the history is still marked as restoring, so moving the highlight counts as
        // part of the replay.
        UpdateSelectItemPreview(ButtonReset::WornPosition(*doll, tab));
    }
    _history.SetRestoring(false);
    if (skipped > 0) {
        if (UIManager* ui = UIManager::Instance()) {
            ui->ShowToast(DressingHistory::kToastLockedSkipped);
        }
    }
}

// Runs through the callback that Awake gives the history, so the buttons follow each change it
// announces.
void GamePlay::RefreshHistoryButtons() {
    const auto refresh = [](const engine::Ref<engine::Button>& button, bool can) {
        engine::Button* b = button.Get();
        if (!b) return;
        // This also governs the keyboard: HandleShortcut ignores a key whose button is not
        // interactable.
        b->interactable = can;
        if (engine::Image* face = b->Object().GetComponent<engine::Image>()) {
            face->color.a = can ? 1.0f : kHistoryDisabledAlpha;
        }
    };
    refresh(_btnUndoStep, _history.CanUndo());
    refresh(_btnRedoStep, _history.CanRedo());
}

void GamePlay::OnClickCapture() {
    PlayButtonSound();
    // Checked first, so the photo task and the tracking event do not count a tap that could not
    // open the photo screen.
    if (!ScreenRegistry::Require<ICaptureController>(ScreenId::Capture)) {
        return;
    }
    SDKManager::AddTrackingEvent("ev_btn_camera");
    if (UIManager* ui = UIManager::Instance()) {
        ui->CheckDoTask(TaskType::TAKE_PHOTO);
    }
    // -1 with no outfits photographs the couple as it is dressed at this moment.
    HandleShowCapture(-1, std::nullopt, std::nullopt);
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->LogEventItemsUsed();
    }
}

void GamePlay::OnClickBackHomeDressUp() {
    PlayButtonSound();
    if (UIManager* ui = UIManager::Instance()) {
        // Nothing is left yet: the tap opens the question, and this method does not hide the
        // session itself.
        ui->Open(PopupId::AskQuit);
    }
    SDKManager::AddTrackingEvent("ev_btn_home");
}

void GamePlay::OnClickBtnFreeDiamond() {
    PlayButtonSound();
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::FreeDiamond);
    }
}
