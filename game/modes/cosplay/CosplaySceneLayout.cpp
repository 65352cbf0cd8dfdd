/*
 * Assembles the cosplay screen in code and hands the finished parts to the components that drive
 * them. Build makes a root with the controller, a view under it for everything visible, then the
 * header and a clipped scrolling panel whose content starts empty. The controller later spawns
 * cards into that content from the template, which carries BuildEntry as its builder. BuildEntry
 * makes the open, locked and completed looks of a card as overlays and stores them in ItemCosplay;
 * nothing here chooses between them. Decorations on a card have raycasts turned off so that a tap
 * reaches the card's button.
 */
#include "game/modes/cosplay/CosplaySceneLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/GamePlayLayout.h"
#include "game/modes/ModesUi.h"
#include "game/modes/cosplay/CosplaySceneController.h"
#include "game/modes/cosplay/ItemCosplay.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kPictureScale = 0.2f;
// Shared by the picture frame and the lock veil, which also use the same position, so the veil
// covers the picture exactly.
constexpr Vec2 kPictureSize{300, 372};

GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().StretchToParent();
    return object;
}

engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text,
                      int size, Vec2 position, Vec2 box) {
    engine::Text* caption = ModesUi::MakeCaption(parent, name, text, size, position, box);
    // A caption that took raycasts would catch the tap meant for the button beneath it.
    caption->raycastTarget = false;
    return caption;
}

// A text with its icon to the left; the icon is the text's child so both hide together.
engine::Text* IconText(GameObject* parent, const std::string& name, const char* icon,
                       Vec2 position) {
    engine::Text* text = Caption(parent, name, "0", 46, position, {170, 70});
    engine::Image* picture =
        UiParts::MakeImage(&text->Object(), "Icon", icon, UiParts::kLilac, {-112, 2}, {70, 70});
    picture->raycastTarget = false;
    return text;
}

GameObject* BuildEntry(GameObject* parent) {
    engine::Image* card =
        UiParts::MakeImage(parent, "ItemCosplay", "Ui/Panel/PanelWhite", UiParts::kCream, {0, 0},
                           CosplaySceneController::kCellSize);
    GameObject* root = &card->Object();
    auto* button = root->AddComponent<engine::Button>();
    button->transition = engine::Button::Transition::None;
    auto* item = root->AddComponent<ItemCosplay>();
    // The handler holds a plain pointer: button and item sit on the same object and so end
    // together.
    button->onClick.Add([item] { item->OnClickItem(); });

    // The picture: the target's doll, clipped to the card's upper part.
    engine::Image* frame = UiParts::MakeImage(root, "Picture", "Ui/Panel/Inset", UiParts::kCream,
                                              {0, 46}, kPictureSize);
    frame->raycastTarget = false;
    // The doll is anchored to the frame's bottom edge, and whatever reaches past the frame is cut
    // off by this mask.
    frame->Object().AddComponent<engine::RectMask>();
    CoupleDollController* couple =
        StartupParts::MakeCouple(&frame->Object(), "Couple", {0, 0}, kPictureScale, 0);
    couple->Transform().SetAnchor({0.5f, 0});
    couple->Transform().anchoredPosition = {0, 8};
    item->coupleDoll = couple;
    // The list is chosen by the doll's own type, not by its place in the loop, so the order of the
    // two dolls doesn't matter.
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        engine::SkeletonGraphic* graphic = doll->GetAnim();
        graphic->raycastTarget = false;
        (doll->dollType == DollType::GIRL ? item->girlSkeletonList : item->boySkeletonList)
            .emplace_back(graphic);
    }

    // The best progress under the picture.
    engine::Image* track = UiParts::MakeImage(root, "Track", "Ui/Progress/Track", UiParts::kGray,
                                              {0, -190}, {296, 52});
    track->raycastTarget = false;
    engine::Image* fill = UiParts::MakeImage(
        &track->Object(), "ImgProgress", "Ui/Cosplay/Progress00", UiParts::kPink, {0, 0}, {0, 39});
    fill->raycastTarget = false;
    // Left anchor and left pivot make the fill grow rightwards when its width changes from the
    // initial 0. At the full length of 279 in the 296 wide track, (296 - 279) / 2 = 8.5 is left at
    // either end.
    fill->Transform().SetAnchor({0, 0.5f});
    fill->Transform().pivot = {0, 0.5f};
    fill->Transform().anchoredPosition = {8.5f, 0};
    item->imgProgress = fill;
    for (int i = 0; i < 3; ++i) {
        item->sprProgressList[static_cast<size_t>(i)] =
            UiParts::FindSprite("Ui/Cosplay/Progress0" + std::to_string(i));
    }
    item->txtProgress = Caption(&track->Object(), "TxtProgress", "0/0", 34, {0, 2}, {200, 46});

    // Open: a "Play" tag.
    GameObject* unlock = Stretched("LayUnlock", root);
    engine::Image* play = UiParts::MakeImage(unlock, "Play", "Ui/Button/PillSmallMint",
                                             UiParts::kMint, {92, 206}, {130, 60});
    play->raycastTarget = false;
    Caption(&play->Object(), "Label", "Play", 32, {0, 2}, {110, 48});
    item->layUnlock = unlock;

    // Locked: the veil over the picture, the lock and what opens it.
    GameObject* lock = Stretched("LayLock", root);
    engine::Image* veil =
        UiParts::MakeImage(lock, "Veil", "Ui/Cosplay/LockOverlay",
                           engine::Color{0.42f, 0.25f, 0.47f, 0.45f}, {0, 46}, kPictureSize);
    veil->raycastTarget = false;
    engine::Image* padlock =
        UiParts::MakeImage(lock, "Lock", "Ui/Mark/Lock", UiParts::kPlum, {0, 90}, {110, 110});
    padlock->raycastTarget = false;
    // Both texts stand on the same spot, so only one of them can be shown at a time without
    // overlap.
    item->txtNumDiamondUnlock = IconText(lock, "TxtNumDiamondUnlock", "Ui/Icon/Diamond", {30, -40});
    item->txtNumAdsNeedWatch = IconText(lock, "TxtNumAdsNeedWatch", "Ui/Icon/Video", {30, -40});
    item->layLock = lock;

    // Completed: the gold star and a ribbon.
    GameObject* complete = Stretched("LayComplete", root);
    engine::Image* star = UiParts::MakeImage(complete, "Star", "Ui/Cosplay/StarComplete",
                                             UiParts::kPink, {112, 200}, {100, 100});
    star->raycastTarget = false;
    engine::Image* done = UiParts::MakeImage(complete, "Done", "Ui/Button/PillSmallLemon",
                                             UiParts::kPink, {0, -126}, {170, 58});
    done->raycastTarget = false;
    Caption(&done->Object(), "Label", "Done!", 32, {0, 2}, {150, 48});
    item->layComplete = complete;
    return root;
}

}  // namespace

engine::ObjectTemplate CosplaySceneLayout::EntryTemplate() {
    return {"ItemCosplay", BuildEntry};
}

CosplaySceneController* CosplaySceneLayout::Build(GameObject* parent) {
    GameObject* root = Stretched("CosplayScene", parent);
    auto* screen = root->AddComponent<CosplaySceneController>();
    screen->_itemCosplayPrefab = EntryTemplate();

    // Must be the root's first child: Show, IsShown and the warm-up find the view through
    // Child(0).
    GameObject* view = Stretched("CosplaySceneView", root);
    StartupParts::MakeBackground(view, "Background", GamePlayLayout::kBackdropPattern,
                                 {1.0f, 0.9f, 0.96f, 1})
        ->raycastTarget = false;

    engine::Text* title = ModesUi::MakeCaption(view, "Title", "Cosplay", 96, {0, 0}, {600, 130});
    title->Transform().SetAnchor({0.5f, 1});
    title->Transform().anchoredPosition = {0, -125};
    title->outlineWidth = 8;

    engine::Button* home =
        ModesUi::MakeIconButton(view, "OnClickClose", "Ui/Button/IconHome", "", {0, 0});
    home->Transform().SetAnchor({0.5f, 1});
    // Built at the resting position; SlideButtonsIn moves it to the start of the slide each time
    // Init runs. The balance bar below is placed in the same way.
    home->Transform().anchoredPosition = {CosplaySceneController::kBtnHomeEndX, -120};
    home->onClick.Add([screen] { screen->OnClickClose(); });
    screen->_btnHome = &home->Object();

    engine::Text* gem = ModesUi::MakeDiamondBar(view, "BarDiamond", {0, 0}, 260);
    // MakeDiamondBar returns the number's text, so the bar is reached through its parent; moving
    // the text alone would leave the bar behind.
    GameObject* bar = gem->Object().Parent();
    bar->Transform().SetAnchor({1, 1});
    bar->Transform().anchoredPosition = {CosplaySceneController::kCoinZoneEndX, -250};
    engine::Button* plus = UiParts::MakePictureButton(
        bar, "OnClickBtnFreeDiamond", "Ui/Button/IconPlus", UiParts::kMint, {105, 0}, {84, 90});
    plus->transition = engine::Button::Transition::None;
    plus->onClick.Add([screen] { screen->OnClickBtnFreeDiamond(); });
    screen->_txtGem = gem;
    screen->_coinZone = bar;

    // The grid scrolls inside a clipped panel below the header.
    engine::Image* panel = UiParts::MakeImage(view, "ListCosplay", "Ui/Panel/PanelCream",
                                              UiParts::kCream, {0, 0}, {0, 0});
    engine::RectTransform& prt = panel->Transform();
    prt.anchorMin = {0.5f, 0};
    prt.anchorMax = {0.5f, 1};
    prt.pivot = {0.5f, 0.5f};
    // The anchors span the parent's full height, so 360 is taken off it, and the centre lies 150
    // lower. In a view 1920 high the panel is 1560 high, 330 from the top and 30 from the bottom.
    prt.sizeDelta = {1060, -360};
    prt.anchoredPosition = {0, -150};
    GameObject* list = &panel->Object();
    list->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::Create("Content", list);
    // Hung from the panel's top edge with its pivot there, so the height BuildList sets extends
    // downwards. The panel is also the viewport that EntriesInView measures as the content's
    // parent.
    content->Transform().SetAnchor({0.5f, 1});
    content->Transform().pivot = {0.5f, 1};
    content->Transform().sizeDelta = {1040, 0};
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    screen->_contentHolder = content;

    // The warm-up counts on an inactive view and leaves an active one alone.
    view->SetActive(false);
    return screen;
}
