/*
 * Builds the dress-up session's whole object tree in code and hands its parts to one GamePlay
 * component through that component's fields. Build makes the root and the view, then adds layers
 * from back to front: backdrops, battle background, couple, marker, stars and last the controls,
 * so a later step lies over an earlier one and gets the presses first. Click handlers hold
 * GamePlay as a bare pointer, which its place on the root above them allows, while the dolls'
 * callbacks hold a checked reference. The order of the calls matters, because some helpers look up
 * or fill what an earlier one made.
 */
#include "game/modes/GamePlayLayout.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/CategoryTable.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/BackgroundLayout.h"
#include "game/dressing/ButtonMix.h"
#include "game/dressing/ButtonReset.h"
#include "game/dressing/ButtonSwapDoll.h"
#include "game/dressing/CatalogueBarLayout.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/CoupleZoom.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemListController.h"
#include "game/dressing/ItemListLayout.h"
#include "game/dressing/startup/BakedPicture.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/DressedDollMarker.h"
#include "game/modes/GamePlay.h"
#include "game/modes/ModesUi.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/theme/ThemeObject.h"
#include "game/shell/ui/FxButtons.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using ITEM_TYPE = Configs::ITEM_TYPE;

using LayoutHelpers::Place;
using LayoutHelpers::Stretched;

// The table's positions are for a doll at full size, so they are multiplied by the scale the doll
// is drawn at: with 0.58, a table entry of {0, 1000} lands at {0, 580}. The table must have an
// entry for each index below DOLL_ITEM_TYPE_COUNT, because the result of Find is used without a
// check.
void AddSparkle(DollController* doll, float scale) {
    GameObject* object = &doll->Object();
    GameObject* anchors = GameObject::Create("BlinkPos", object);
    anchors->Transform().StretchToParent();
    // One anchor per worn category, child i for category i, where the table puts its sparkle.
    for (int i = 0; i < Configs::DOLL_ITEM_TYPE_COUNT; ++i) {
        GameObject* anchor = GameObject::Create("Pos" + std::to_string(i), anchors);
        // Measured from the doll's bottom centre, so the positions count upwards from the feet.
        Place(anchor, {0.5f, 0}, CategoryTable::Find(i)->sparkleAnchor * scale);
        anchor->Transform().sizeDelta = {10, 10};
    }
    doll->blinskPos = anchors;

    engine::ParticleSystem* sparkle =
        ModesUi::MakeBurst(object, "FxTouch", "Particles/Sparkle", {0, 0}, 12);
    sparkle->startLifetime = {0.35f, 0.7f};
    sparkle->startSpeed = {120, 320};
    sparkle->startSize = {30, 64};
    sparkle->spread = 180;
    sparkle->radius = 30;
    sparkle->gravityModifier = 0;
    sparkle->startColor = {1, 0.92f, 0.55f, 1};
    sparkle->randomBetweenColors = true;
    sparkle->startColor2 = {1, 1, 1, 1};
    doll->fxTouch = sparkle;
}

// An invisible tap area over the doll that makes it the dressed one.
// A double tap on a doll resets the zoom, as one beside the dolls does.
void AddChooseArea(DollController* doll, const char* handler, GamePlay* gamePlay, bool girl,
                   CoupleZoom* zoom) {
    // The handler string only names the object. Which GamePlay method a tap calls is decided by
    // the girl flag in the lambda below, so the two have to be kept in step by the caller.
    GameObject* area = Stretched(handler, &doll->Object());
    area->AddComponent<engine::RaycastArea>();
    auto* button = area->AddComponent<engine::Button>();
    // The area draws nothing, so there is no picture for a pressed look to act on.
    button->transition = engine::Button::Transition::None;
    // The zoom is held by reference and looked up at each tap, so a tap after it is gone still
    // chooses the doll. gamePlay is captured bare and has to outlive this area.
    engine::Ref<CoupleZoom> zoomRef = zoom;
    button->onClick.Add([gamePlay, girl, zoomRef] {
        // The choice comes first and does not wait to see whether a second tap follows: both taps
        // of a double tap choose the doll, and the zoom is told of each.
        if (girl) {
            gamePlay->ChooseDollGirl();
        } else {
            gamePlay->ChooseDollBoy();
        }
        if (CoupleZoom* z = zoomRef.Get()) {
            z->NoteDollTap();
        }
    });
}

// Puts both dolls on stage. The two background layers are made first, directly under the view, so
// they lie behind the dolls and stay still when the zoom moves its holder. The dolls themselves go
// inside that holder. Callbacks are wired before the first dressing at the end.
CoupleDollController* BuildCouple(GameObject* view, GamePlay* gamePlay) {
    BackgroundController* girlBackground = BackgroundLayout::Build(view, "GirlBackground");
    BackgroundController* boyBackground = BackgroundLayout::Build(view, "BoyBackground");

    // The zoom catches the presses the couple and the controls leave; it moves the holder.
    GameObject* zoomArea = Stretched("CoupleZoom", view);
    zoomArea->AddComponent<engine::RaycastArea>();
    auto* zoom = zoomArea->AddComponent<CoupleZoom>();
    GameObject* holder = Stretched("CoupleZoomHolder", zoomArea);
    CoupleDollController* couple = StartupParts::MakeCouple(
        holder, "Couple", {0, -180}, GamePlayLayout::kDollScale, GamePlayLayout::kDollSpacing);
    // The zoom gets both objects: the holder, which it moves, and the couple inside it. They are
    // set here because the holder must exist before the couple can be made in it.
    zoom->holder = holder;
    zoom->couple = &couple->Object();
    gamePlay->_coupleZoom = zoom;
    couple->Transform().SetAnchor({0.5f, 0.5f});
    DollController* girl = couple->GetDollGirl();
    DollController* boy = couple->GetDollBoy();
    girlBackground->Attach(*girl);
    boyBackground->Attach(*boy);
    // The dolls call back through a checked reference: once the session is gone, the category
    // query answers with no category and the preview update does nothing.
    engine::Ref<GamePlay> session = gamePlay;
    for (DollController* doll : {girl, boy}) {
        AddSparkle(doll, GamePlayLayout::kDollScale);
        doll->currentCatalogueType = [session]() -> std::optional<ITEM_TYPE> {
            GamePlay* g = session.Get();
            return g ? g->CurrentCatalogueType() : std::nullopt;
        };
        doll->updateSelectItemPreview = [session](int index) {
            if (GamePlay* g = session.Get()) {
                g->UpdateSelectItemPreview(index);
            }
        };
    }
    AddChooseArea(girl, "ChooseDollGirl", gamePlay, true, zoom);
    AddChooseArea(boy, "ChooseDollBoy", gamePlay, false, zoom);
    // The dolls get their starting look only now, with their backgrounds attached and callbacks
    // set. Hiding the backgrounds comes after it, so whatever the reset does to them, the studio
    // shows behind the couple at the start.
    couple->ResetSkinCoupleDoll();
    for (DollController* doll : {girl, boy}) {
        doll->ShowHideBackground(false);
    }
    return couple;
}

// Makes a button without a click action; the handler string is only its name. BindPanel adds the
// action later.
engine::Button* PillButton(GameObject* parent, const char* handler, const char* label,
                           const char* tint, engine::Color fallback, Vec2 position) {
    engine::Button* button =
        UiParts::MakePillButton(parent, handler, label, tint, fallback, position, {360, 130});
    button->transition = engine::Button::Transition::None;
    return button;
}

// A confirmation panel in place of the catalogue: a question, a confirm and a back button.
GameObject* BuildPanel(GameObject* items, const char* name, const char* title, const char* text,
                       const char* confirmHandler, const char* confirmLabel,
                       const char* backHandler) {
    // The order in which the children are made is a contract with BindPanel, which finds the
    // buttons by index: title 0, text 1, back 2, confirm 3. A new child belongs after these four,
    // or the buttons get the wrong action or none.
    engine::Image* panel = UiParts::MakeImage(items, name, "Ui/Panel/PanelWhite", UiParts::kCream,
                                              {0, -20}, {1000, 520});
    panel->Transform().SetAnchor({0.5f, 1});
    panel->Transform().pivot = {0.5f, 1};
    GameObject* object = &panel->Object();
    engine::Text* heading =
        UiParts::MakeLabel(object, "Title", title, 64, UiParts::kHotPink, {0, 170}, {900, 90});
    heading->outline = true;
    heading->outlineColor = engine::Color::White();
    engine::Text* body =
        UiParts::MakeLabel(object, "Text", text, 40, UiParts::kInk, {0, 60}, {860, 110});
    body->bold = false;
    // The pills are 360 wide with centres 210 from the middle, so their inner edges stand 30 from
    // it and 60 stays free between them. A wider pill needs both offsets changed.
    PillButton(object, backHandler, "Back", "Gray", UiParts::kGray, {-210, -120});
    PillButton(object, confirmHandler, confirmLabel, "Coral", UiParts::kHotPink, {210, -120});
    object->SetActive(false);
    return object;
}

// Connects a panel from BuildPanel with two GamePlay methods. Confirm is the first parameter here
// but the last child of the panel, so mind the crossing when changing either side. A child without
// a Button component is passed over silently.
void BindPanel(GameObject* panel, GamePlay* gamePlay, void (GamePlay::*confirm)(),
               void (GamePlay::*back)()) {
    // Children: title, text, back, confirm.
    if (auto* b = panel->Child(2)->GetComponent<engine::Button>()) {
        b->onClick.Add([gamePlay, back] { (gamePlay->*back)(); });
    }
    if (auto* b = panel->Child(3)->GetComponent<engine::Button>()) {
        b->onClick.Add([gamePlay, confirm] { (gamePlay->*confirm)(); });
    }
}

void BuildCatalogue(GameObject* controls, GamePlay* gamePlay) {
    GameObject* items = GameObject::Create("ItemsControll", controls);
    // With the pivot on the top edge, the position below fixes the top of the catalogue, and a
    // different height moves only its lower edge.
    items->Transform().pivot = {0.5f, 1};
    items->Transform().anchoredPosition = {0, -180};
    items->Transform().sizeDelta = {1080, 780};
    // A tap area only: the grid and the tab bar carry their own panels, and a third one under
    // both would be blended for nothing.
    items->AddComponent<engine::RaycastArea>();
    gamePlay->itemsControll = items;

    ItemListController* list = ItemListLayout::Build(items, {0, 0}, {1060, 544});
    GameObject* listObject = &list->Object();
    listObject->Transform().SetAnchor({0.5f, 1});
    listObject->Transform().pivot = {0.5f, 1};
    // The grid hangs from the top of the 780 high area: it starts 16 below the top and, being 544
    // high, ends at 560.
    listObject->Transform().anchoredPosition = {0, GamePlayLayout::kListTop};
    gamePlay->_itemList = list;
    gamePlay->layoutListItems = listObject;

    CatalogueListController* bar =
        CatalogueBarLayout::Build(items, {0, 0}, {1060, GamePlayLayout::kTabBarHeight});
    GameObject* barObject = &bar->Object();
    barObject->Transform().SetAnchor({0.5f, 0});
    barObject->Transform().pivot = {0.5f, 0.5f};
    // Placed by its centre, 110 above the bottom edge. At a height of 166 the bar covers 27 to 193
    // from the bottom, so its top is 587 below the area's top and 27 stay free under the grid,
    // which ends at 560. Changing either height eats into that gap.
    barObject->Transform().anchoredPosition = {0, 110};
    gamePlay->_catalogueList = bar;

    // The panels are made after the grid and the tab bar, so they lie over them when shown. The
    // names passed here are labels; BindPanel below decides what the buttons do, and its methods
    // should match them.
    GameObject* pk = BuildPanel(items, "LayoutPKPanel", "Ready to battle?",
                                "Your couple steps on stage against the opponent.",
                                "OnClickBtnEnterPK", "Battle!", "OnClickBtnExitPK");
    BindPanel(pk, gamePlay, &GamePlay::OnClickBtnEnterPK, &GamePlay::OnClickBtnExitPK);
    gamePlay->layoutPKPanel = pk;
    GameObject* cosplay = BuildPanel(
        items, "LayoutCosplay", "Finished?", "See how close your cosplay is to the target.",
        "OnClickCheckWinLoseCosplay", "Check!", "OnClickExitLayoutCosplay");
    BindPanel(cosplay, gamePlay, &GamePlay::OnClickCheckWinLoseCosplay,
              &GamePlay::OnClickExitLayoutCosplay);
    gamePlay->layoutCosplay = cosplay;
}

void BuildCommonUI(GameObject* controls, GamePlay* gamePlay, FxButtons* fx) {
    GameObject* common = Stretched("CommonUI", controls);
    gamePlay->commonUI = common;

    engine::Button* home =
        ModesUi::MakeIconButton(common, "OnClickBackHomeDressUp", "Ui/Button/IconHome", "", {0, 0});
    // Place anchors the button to the top left corner, so the numbers are distances from that
    // corner and hold for other screen sizes.
    Place(&home->Object(), {0, 1}, {110, -120});
    home->onClick.Add([gamePlay] { gamePlay->OnClickBackHomeDressUp(); });
    fx->btnHome = &home->Object();

    // Undo and redo sit under the home button in every mode, disabled until there is a step;
    // a size smaller than the side buttons so that both fit above the doll switch.
    constexpr Vec2 kHistoryButton{112, 112};
    engine::Button* undo = ModesUi::MakeIconButton(common, "OnClickUndo", "Ui/Button/IconUndo",
                                                   "Undo", {0, 0}, kHistoryButton);
    // Undo stands at 285 and redo at 455 below the top, 170 apart; with pictures 112 high that
    // leaves 58 between them.
    Place(&undo->Object(), {0, 1}, {100, -285});
    undo->onClick.Add([gamePlay] { gamePlay->OnClickUndo(); });
    gamePlay->_btnUndoStep = undo;
    engine::Button* redoStep = ModesUi::MakeIconButton(
        common, "OnClickRedo", "Ui/Button/IconRedoStep", "Redo", {0, 0}, kHistoryButton);
    Place(&redoStep->Object(), {0, 1}, {100, -455});
    redoStep->onClick.Add([gamePlay] { gamePlay->OnClickRedo(); });
    gamePlay->_btnRedoStep = redoStep;

    engine::Text* gem = ModesUi::MakeDiamondBar(common, "BarDiamond", {0, 0}, 300);
    // MakeDiamondBar returns the text, not the bar, so the bar is reached as its parent. This
    // holds only while the text is a direct child of the bar.
    GameObject* bar = gem->Object().Parent();
    Place(bar, {1, 1}, {-240, -105});
    gamePlay->_gemText = gem;
    fx->barDiamond = bar;
    // A child of the bar, so it travels along when the bar is moved.
    engine::Button* plus = UiParts::MakePictureButton(
        bar, "OnClickBtnFreeDiamond", "Ui/Button/IconPlus", UiParts::kMint, {160, 0}, {94, 101});
    plus->transition = engine::Button::Transition::None;
    plus->onClick.Add([gamePlay] { gamePlay->OnClickBtnFreeDiamond(); });
    gamePlay->_iconPlus = &plus->Object();
}

// The buttons of the right column are anchored to the middle of the right edge and stand 220
// apart, at 470, 250 and 30. Those that fx moves are also given to gamePlay, so a button replaced
// here has to be set in both.
void BuildDressUpUI(GameObject* controls, GamePlay* gamePlay, FxButtons* fx) {
    GameObject* dressUp = Stretched("DressUpUI", controls);
    gamePlay->dressUpUI = dressUp;

    engine::Button* redo =
        ModesUi::MakeIconButton(dressUp, "OnClickUseReset", "Ui/Button/IconRedo", "Reset", {0, 0});
    Place(&redo->Object(), {1, 0.5f}, {-100, 470});
    // The component sits on the button's own object, so the bare pointer in the click handler
    // lives as long as the button does. The mix and swap buttons below work the same way.
    auto* reset = redo->Object().AddComponent<ButtonReset>();
    redo->onClick.Add([reset] { reset->OnClickUseReset(); });
    fx->btnReset = &redo->Object();
    gamePlay->_btnRedo = &redo->Object();

    engine::Button* mixButton =
        ModesUi::MakeIconButton(dressUp, "OnClickUseMix", "Ui/Button/IconMix", "Mix", {0, 0});
    Place(&mixButton->Object(), {1, 0.5f}, {-100, 250});
    auto* mix = mixButton->Object().AddComponent<ButtonMix>();
    mixButton->onClick.Add([mix] { mix->OnClickUseMix(); });
    fx->btnMix = &mixButton->Object();
    gamePlay->_btnMix = &mixButton->Object();

    engine::Button* photo =
        ModesUi::MakeIconButton(dressUp, "OnClickCapture", "Ui/Button/IconCamera", "Photo", {0, 0});
    Place(&photo->Object(), {1, 0.5f}, {-140, 30});
    photo->onClick.Add([gamePlay] { gamePlay->OnClickCapture(); });
    fx->btnTakePhoto = &photo->Object();
    gamePlay->_btnTakePhoto = &photo->Object();

    engine::Button* paste = ModesUi::MakeIconButton(dressUp, "OnClickPasteCode",
                                                    "Ui/Button/IconPaste", "Paste", {0, 0});
    // On the left under the doll switch: the right column is full down to the item grid.
    Place(&paste->Object(), {0, 0.5f}, {110, 40});
    paste->onClick.Add([gamePlay] { gamePlay->OnClickPasteCode(); });
    gamePlay->_btnPasteCode = &paste->Object();

    engine::Button* pk =
        ModesUi::MakeIconButton(dressUp, "OnClickBtnPK", "Ui/Button/IconBattle", "Battle", {0, 0});
    // The same place as the photo button: the two share one slot, so a mode can show one or the
    // other but not both.
    Place(&pk->Object(), {1, 0.5f}, {-140, 30});
    pk->onClick.Add([gamePlay] { gamePlay->OnClickBtnPK(); });
    fx->btnPK = &pk->Object();
    gamePlay->_btnPK = &pk->Object();
    // A child of the battle button, so it appears and moves with it.
    GameObject* hand = ModesUi::MakeHand(&pk->Object(), "HandTutBatlle", {-30, -40}, 30);
    gamePlay->handTutBatlle = hand;

    engine::Button* swapButton = UiParts::MakePictureButton(
        dressUp, "OnClickSwap", "Ui/Button/SwapBoy", UiParts::kLilac, {0, 0}, {170, 183});
    swapButton->transition = engine::Button::Transition::None;
    Place(&swapButton->Object(), {0, 0.5f}, {140, 250});
    engine::Image* icon = UiParts::MakeImage(&swapButton->Object(), "IconSwap", "Ui/Icon/SwapBoy",
                                             UiParts::kLilac, {0, 6}, {128, 128});
    // The icon lies over the button's picture; a press on it has to pass through to the button.
    icon->raycastTarget = false;
    // The switch sets the icon's native size; drawn a little smaller it leaves the rim free.
    icon->Transform().localScale = {0.82f, 0.82f, 1};
    auto* swap = swapButton->Object().AddComponent<ButtonSwapDoll>();
    // The switch changes two images: the button's own, fetched here from its object, and the icon
    // on top. Both start with the boy pictures, and the sprites for both looks are fetched now.
    swap->btnSwap = swapButton->Object().GetComponent<engine::Image>();
    swap->imgIconSwap = icon;
    swap->sprButtonGirl = UiParts::FindSprite("Ui/Button/SwapGirl");
    swap->sprButtonBoy = UiParts::FindSprite("Ui/Button/SwapBoy");
    swap->sprIconSwapGirl = UiParts::FindSprite("Ui/Icon/SwapGirl");
    swap->sprIconSwapBoy = UiParts::FindSprite("Ui/Icon/SwapBoy");
    swapButton->onClick.Add([swap] { swap->OnClickSwap(); });
    fx->btnSwapDoll = &swapButton->Object();
    gamePlay->buttonSwapDoll = swap;
}

// Baked into one opaque picture, the studio costs one plain copy a frame instead of three
// blended full-screen layers. Without a renderer the layers stay as they are.
void BuildBackdrop(GameObject* view) {
    // Ends in one of three ways: live layers when there is no screen to draw to, one baked
    // picture, or a single plain layer when baking fails. In each case the object is named
    // "Backdrop", which BuildSeasonalBackdrop relies on.
    constexpr engine::Color kFallback{1.0f, 0.9f, 0.96f, 1};
    // Used both for the live layers and as the picture's own builder. It captures just a copy of
    // the colour, so the picture can keep it and call it after this function has returned. The
    // layers are made from the back: plain, pattern, gradient.
    auto layers = [kFallback](GameObject* stage) {
        for (const char* layer : {GamePlayLayout::kBackdropPlain, GamePlayLayout::kBackdropPattern,
                                  GamePlayLayout::kBackdropGradient}) {
            StartupParts::MakeBackground(stage, "Layer", layer, kFallback)->raycastTarget = false;
        }
    };
    if (Screen::Width() <= 0) {
        GameObject* art = Stretched("Backdrop", view);
        layers(art);
        return;
    }
    GameObject* object = Stretched("Backdrop", view);
    object->SetAsFirstSibling();
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // The picture is opaque and lies at the very back, so its pixels can simply overwrite what was
    // there.
    image->blend = engine::BlendMode::None;
    auto* picture = object->AddComponent<BakedPicture>();
    // The builder and the clear colour have to be set before Bake, which draws from them.
    picture->buildLayers = layers;
    picture->clear = kFallback;
    if (!picture->Bake()) {
        GameObject::Destroy(object);
        StartupParts::MakeBackground(view, "Backdrop", GamePlayLayout::kBackdropPlain, kFallback)
            ->Object()
            .SetAsFirstSibling();
    }
}

// In season the studio is one winter picture instead: shown, with the everyday one hidden, at
// every activation of the view while the switch is on.
void BuildSeasonalBackdrop(GameObject* view) {
    // Found by name, so BuildBackdrop must have run before. Without the winter sprite nothing is
    // added and the everyday studio stays all year.
    GameObject* everyday = view->Find("Backdrop");
    if (!everyday || !UiParts::FindSprite(GamePlayLayout::kBackdropChristmas)) {
        return;
    }
    engine::Image* winter = StartupParts::MakeBackground(
        view, "WinterBackdrop", GamePlayLayout::kBackdropChristmas, engine::Color::White());
    winter->raycastTarget = false;
    winter->blend = engine::BlendMode::None;
    // Directly in front of the everyday picture and behind everything else: with that one at index
    // 0, this goes to 1.
    winter->Object().SetSiblingIndex(everyday->SiblingIndex() + 1);
    winter->Object().SetActive(false);
    // Two components with opposite settings make the exchange: this one shows the winter picture
    // in season, the second hides the everyday one. Both sit on the view, not on the pictures,
    // because a component on a hidden object would miss the activation that should show it.
    auto* seasonal = view->AddComponent<ThemeObject>();
    seasonal->_themeObject = &winter->Object();
    auto* plain = view->AddComponent<ThemeObject>();
    plain->_themeObject = everyday;
    plain->_enableOnChristmas = false;
}

}  // namespace

// The component goes on the root while only the view below it is shown and hidden, so GamePlay
// itself stays active. It is created before all else because the helpers write into its fields.
GamePlay* GamePlayLayout::Build(GameObject* parent) {
    GameObject* root = Stretched("GamePlay", parent);
    auto* gamePlay = root->AddComponent<GamePlay>();
    gamePlay->rectCanvas = parent;

    GameObject* view = Stretched("GamePlayView", root);
    BuildBackdrop(view);
    BuildSeasonalBackdrop(view);
    // Lies over the studio and under the dolls, hidden at first. When shown it covers the
    // backdrop, which need not be switched off.
    engine::Image* battle = StartupParts::MakeBackground(
        view, "ImgBgBattle", "Battle/Background/BattleBg00", {0.9f, 0.85f, 1.0f, 1});
    battle->raycastTarget = false;
    battle->Object().SetActive(false);
    gamePlay->imgBgBattle = battle;

    gamePlay->coupleDoll = BuildCouple(view, gamePlay);
    engine::Image* marker = UiParts::MakeImage(view, "DressedDollMarker", "Ui/Icon/Heart",
                                               UiParts::kHotPink, {0, 0}, {72, 72});
    // The heart lies over the dolls and must not take the taps meant for them.
    marker->raycastTarget = false;
    auto* follow = marker->Object().AddComponent<DressedDollMarker>();
    follow->gamePlay = gamePlay;
    follow->headHeight = 1650;

    engine::ParticleSystem* stars =
        ModesUi::MakeBurst(view, "StarGameplay", "Particles/Star", {0, 200}, 0);
    stars->looping = true;
    stars->playOnAwake = true;
    stars->duration = 4;
    // MakeBurst sets up a single burst; here it becomes a steady stream instead. At 2.5 a second
    // over a loop of 4 seconds, about ten stars appear in each loop.
    stars->bursts.clear();
    stars->rateOverTime = 2.5f;
    stars->radius = 480;
    stars->startSpeed = {20, 60};
    stars->startSize = {24, 48};
    stars->startColor = {1, 0.95f, 0.7f, 1};
    gamePlay->starGameplay = stars;

    GameObject* controls = Stretched("GamePlayControls", view);
    gamePlay->_gamePlay = controls;
    // Must exist before the helpers below, which enter their buttons in it.
    auto* fx = controls->AddComponent<FxButtons>();
    gamePlay->fxButtons = fx;
    BuildDressUpUI(controls, gamePlay, fx);
    BuildCatalogue(controls, gamePlay);
    // Built last, so the home, undo and redo buttons and the diamond bar lie over the other
    // controls.
    BuildCommonUI(controls, gamePlay, fx);

    view->SetActive(false);
    return gamePlay;
}
