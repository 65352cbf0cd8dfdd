/*
 * Builds the cosplay panel in code and hands its parts to the two objects that use them. Build
 * puts a CosplayUI on a new root, adds the target card, checklist, progress bar, stars and check
 * button beneath it, and stores the parts in CosplayUI fields or GamePlay slots. The buttons hold
 * no logic of their own and only forward taps to CosplayUI. The bar has to exist before the stars,
 * because their particles hang on its star image.
 */
#include "game/modes/cosplay/CosplayUILayout.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/GamePlay.h"
#include "game/modes/ModesUi.h"
#include "game/modes/cosplay/CosplayChecklist.h"
#include "game/modes/cosplay/CosplayPreview.h"
#include "game/modes/cosplay/CosplayProgressBar.h"
#include "game/modes/cosplay/CosplayUI.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kPreviewScale = 0.2f;
constexpr Vec2 kPreviewSize{260, 400};

void BuildPreview(GameObject* root, CosplayUI* ui) {
    // Pivot at the top left, so a zoomed preview grows into the screen, not off it.
    engine::Image* frame = UiParts::MakeImage(root, "OnClickTargetCard", "Ui/Panel/PanelWhite",
                                              UiParts::kCream, {0, 0}, kPreviewSize);
    // Anchor and pivot are both the top left corner, so the position below reads as 30 in from the
    // left edge and 230 down from the top.
    frame->Transform().SetAnchor({0, 1});
    frame->Transform().pivot = {0, 1};
    frame->Transform().anchoredPosition = {30, -230};
    GameObject* preview = &frame->Object();
    ui->imgDollPreview = preview;
    auto* zoom = preview->AddComponent<CosplayPreview>();
    zoom->imgDollPreview = preview;
    // A tap on the card shows the target at full size.
    auto* open = preview->AddComponent<engine::Button>();
    open->transition = engine::Button::Transition::None;
    // The raw ui pointer is enough here: CosplayUI sits on the root above this button, so the two
    // belong to the same object tree.
    open->onClick.Add([ui] { ui->OnClickTargetCard(); });

    engine::Text* label = ModesUi::MakeCaption(preview, "Label", "Target", 40, {0, 0}, {220, 56});
    label->Transform().SetAnchor({0.5f, 1});
    label->Transform().anchoredPosition = {0, -36};

    engine::Image* window = UiParts::MakeImage(preview, "Window", "Ui/Panel/Inset", UiParts::kCream,
                                               {0, -30}, {230, 320});
    // The inset covers most of the card, 230 x 320 of 260 x 400. It takes no taps itself, and
    // neither do the dolls inside it, so a tap on the picture is left to the card's button.
    window->raycastTarget = false;
    // Clips the dolls to the inset, so no part of an outfit spills over the label or the card's
    // edge.
    window->Object().AddComponent<engine::RectMask>();
    CoupleDollController* couple =
        StartupParts::MakeCouple(&window->Object(), "CouplePreview", {0, 0}, kPreviewScale, 0);
    // Anchored to the middle of the window's bottom edge, so the dolls stand 6 above it whatever
    // the window's height.
    couple->Transform().SetAnchor({0.5f, 0});
    couple->Transform().anchoredPosition = {0, 6};
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        doll->GetAnim()->raycastTarget = false;
    }
    ui->coupleDollPreview = couple;

    engine::Button* button = UiParts::MakePictureButton(
        preview, "OnClickPreview", "Ui/Button/IconZoom", UiParts::kLilac, {0, 0}, {94, 101});
    button->transition = engine::Button::Transition::None;
    // Anchored to the card's bottom right corner; the negative x moves the button back inside.
    button->Transform().SetAnchor({1, 0});
    button->Transform().anchoredPosition = {-20, 24};
    button->onClick.Add([ui] { ui->OnClickPreview(); });
}

void BuildStars(GameObject* starRoot, CosplayUI* ui) {
    engine::ParticleSystem* loop =
        ModesUi::MakeBurst(starRoot, "StarCosplay", "Particles/Star", {0, 0}, 0);
    // MakeBurst yields a one-shot effect, so the lines below turn it into a steady one: it loops,
    // its bursts are dropped and particles come from rateOverTime instead.
    loop->looping = true;
    loop->playOnAwake = true;
    loop->bursts.clear();
    loop->rateOverTime = 6;
    loop->radius = 70;
    loop->startSpeed = {20, 60};
    loop->startSize = {20, 40};
    loop->startColor = {1, 0.93f, 0.55f, 1};
    // Left inactive, so the twinkle waits until its object is switched on; playOnAwake is set so
    // that it needs no separate Play call.
    loop->Object().SetActive(false);
    ui->starCosplay = loop;

    engine::ParticleSystem* burst =
        ModesUi::MakeBurst(starRoot, "StarMaxCosplay", "Particles/Star", {0, 0}, 14);
    burst->spread = 180;
    burst->startColor = {1, 0.9f, 0.4f, 1};
    ui->starMaxCosplay = burst;
}

}  // namespace

CosplayUI* CosplayUILayout::Build(GameObject* controls, GamePlay* gamePlay) {
    GameObject* root = GameObject::Create("CosplayUI", controls);
    root->Transform().StretchToParent();
    auto* ui = root->AddComponent<CosplayUI>();

    BuildPreview(root, ui);
    // Under the card and its zoom button, above the catalogue on every screen shape.
    ui->checklist = CosplayChecklistView::Build(root, "Checklist", {30, 670}, 440);

    // The session places the bar and the check button for the screen's shape.
    CosplayProgressBar bar = CosplayProgressBar::Build(root, "CosplayBarProgress", {440, 55});
    ui->imgProgress = bar.imgProgress;
    ui->txtPercent = bar.txtPercent;
    ui->imgStarLight = bar.imgStarLight;
    ui->starEff = bar.starEff;
    ui->starList = {UiParts::FindSprite("Ui/Cosplay/Star"),
                    UiParts::FindSprite("Ui/Cosplay/StarComplete")};
    ui->_heightBarProgress = CosplayRules::kBarHeight;
    BuildStars(&bar.imgStarLight->Object(), ui);
    gamePlay->cosplayBarProgress = bar.root;

    engine::Button* check = UiParts::MakePictureButton(root, "OnClickCheck", "Ui/Button/RoundMint",
                                                       UiParts::kMint, {440, -80}, {150, 150});
    check->transition = engine::Button::Transition::None;
    engine::Image* tick = UiParts::MakeImage(&check->Object(), "Icon", "Ui/Icon/Check",
                                             engine::Color::White(), {0, 4}, {96, 96});
    // The icon lies on top of the button and must not catch the tap meant for it.
    tick->raycastTarget = false;
    ModesUi::MakeCaption(&check->Object(), "Label", "Check", 34, {0, -88}, {200, 52});
    check->onClick.Add([ui] { ui->OnClickCheck(); });
    gamePlay->btnCosplay = check;

    // Switched off last, once every field and slot is filled; whoever opens the cosplay mode has
    // to activate the root.
    root->SetActive(false);
    return ui;
}
