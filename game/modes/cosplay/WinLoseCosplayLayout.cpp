/*
 * Builds the object tree of the result screen and hands the controller the pieces it will drive.
 * Build makes a root that carries the controller and one child, the view, which holds the visible
 * parts; Ribbon, BandLabels and PrizeButton make the repeated groups. Nothing here decides a
 * result: texts start as placeholders and the two buttons call back into the controller. Later
 * pieces are created after the backdrop so that they lie over it, and pictures that are only
 * decoration are kept out of tap handling.
 */
#include "game/modes/cosplay/WinLoseCosplayLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/GamePlayLayout.h"
#include "game/modes/ModesUi.h"
#include "game/modes/cosplay/CosplayChecklist.h"
#include "game/modes/cosplay/CosplayProgressBar.h"
#include "game/modes/cosplay/CosplayRules.h"
#include "game/modes/cosplay/WinLoseCosplayController.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kDollScale = 0.5f;

// The ribbons carry their words in the picture; a caption stands in when the art is missing.
GameObject* Ribbon(GameObject* view, const char* name, const char* picture, const char* text,
                   engine::Color fallback) {
    // The anchor at the parent's top centre keeps the ribbon 300 units below the top edge whatever
    // the screen's height; with a centre anchor a taller screen would leave a wider gap.
    engine::Image* ribbon = UiParts::MakeImage(view, name, picture, fallback, {0, 0}, {780, 300});
    ribbon->Transform().SetAnchor({0.5f, 1});
    ribbon->Transform().anchoredPosition = {0, -300};
    ribbon->raycastTarget = false;
    if (!ribbon->sprite) {
        engine::Text* label =
            ModesUi::MakeCaption(&ribbon->Object(), "Label", text, 70, {0, 10}, {560, 100});
        label->outlineWidth = 7;
    }
    return &ribbon->Object();
}

// x3 x4 x5 x4 x3 under the bands of the multiplier bar.
void BandLabels(GameObject* bar) {
    // Offsets from the centre of the 600 wide bar, so they fall between -300 and 300. The texts
    // are fixed here and do not follow the rule that pays the prize, so a change to the bands
    // needs a change here too. The loop's 5 must match the length of both arrays.
    constexpr float kCentres[] = {-246, -128, 0, 128, 246};
    constexpr const char* kLabels[] = {"x3", "x4", "x5", "x4", "x3"};
    for (size_t i = 0; i < 5; ++i) {
        // Bandx3 and Bandx4 are each created twice, so a search by name cannot tell the left one
        // from the right one.
        ModesUi::MakeCaption(bar, std::string("Band") + kLabels[i], kLabels[i], 34,
                             {kCentres[i], -70}, {100, 48});
    }
}

// Makes a pill with its label, the prize number and a diamond, and returns the number's text
// through prize so the caller can store it. The number shows 0 until the controller writes to it.
// The handler name is only passed on; the click is connected by Build.
engine::Button* PrizeButton(GameObject* view, const char* handler, const char* label,
                            const char* tint, engine::Color fallback, Vec2 position,
                            engine::Text*& prize) {
    engine::Button* button =
        UiParts::MakePillButton(view, handler, label, tint, fallback, position, {520, 150});
    button->transition = engine::Button::Transition::None;
    // The label moves left to leave room for the prize.
    if (engine::GameObject* text = button->Object().Child(0)) {
        // Child 0 is taken to be the pill's label. In the 520 wide pill the label's box now runs
        // from -183 to 67 and the prize's from 68 to 188, so a longer number or caption has no
        // spare room between them.
        text->Transform().anchoredPosition = {-58, 6};
        text->Transform().sizeDelta = {250, 100};
    }
    prize = ModesUi::MakeCaption(&button->Object(), "TxtGem", "0", 56, {128, 4}, {120, 80});
    engine::Image* diamond = UiParts::MakeImage(&button->Object(), "Diamond", "Ui/Icon/Diamond",
                                                UiParts::kLilac, {210, 4}, {70, 70});
    diamond->raycastTarget = false;
    return button;
}

}  // namespace

WinLoseCosplayController* WinLoseCosplayLayout::Build(GameObject* parent) {
    GameObject* root = GameObject::Create("WinLoseCosplay", parent);
    root->Transform().StretchToParent();
    auto* result = root->AddComponent<WinLoseCosplayController>();
    // The controller sits on the root and not on this view, so hiding the view leaves the
    // controller's own object active. The view has to stay the root's first child.
    GameObject* view = GameObject::Create("WinLoseCosplayView", root);
    view->Transform().StretchToParent();

    // The plain layer is opaque and hides the session; it also keeps taps from reaching it.
    engine::Image* backdrop = StartupParts::MakeBackground(
        view, "Backdrop", GamePlayLayout::kBackdropPlain, {1.0f, 0.9f, 0.96f, 1});
    backdrop->raycastTarget = true;
    StartupParts::MakeBackground(view, "Gradient", GamePlayLayout::kBackdropGradient,
                                 {1.0f, 0.9f, 0.96f, 0})
        ->raycastTarget = false;

    result->_winBar = Ribbon(view, "WinBar", "Ui/Result/WinRibbon", "Perfect!", UiParts::kHotPink);
    // The rays behind the doll belong to a win.
    engine::Image* aura =
        UiParts::MakeImage(result->_winBar.Get(), "Aura", "Ui/Result/AuraWin",
                           engine::Color{1, 0.95f, 0.7f, 0.6f}, {0, -580}, {900, 900});
    aura->raycastTarget = false;
    // Ribbon may already have added its caption, so the rays are moved in front of it in child
    // order to be drawn beneath the words. As a child of the win ribbon they are shown and hidden
    // with it.
    aura->Object().SetAsFirstSibling();
    result->_loseBar =
        Ribbon(view, "LoseBar", "Ui/Result/LoseRibbon", "Nice try!", UiParts::kLilac);

    CoupleDollController* couple =
        StartupParts::MakeCouple(view, "Couple", {0, -430}, kDollScale, 0);
    // The controller learns which doll to dress only when Init runs, so both are taken out of tap
    // handling here.
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        doll->GetAnim()->raycastTarget = false;
    }
    result->coupleDoll = couple;

    result->checklist = CosplayChecklistView::Build(view, "Checklist", {40, 560}, 680);

    CosplayProgressBar bar = CosplayProgressBar::Build(view, "BarProgress", {400, -360});
    result->imgProgress = bar.imgProgress;
    result->txtPercent = bar.txtPercent;
    result->imgStarLight = bar.imgStarLight;
    result->starEff = bar.starEff;
    // The order matters: index 0 is the plain star and index 1 the completed one. Either may be
    // null when its picture is missing.
    result->starList = {UiParts::FindSprite("Ui/Cosplay/Star"),
                        UiParts::FindSprite("Ui/Cosplay/StarComplete")};
    result->_heightBarProgress = CosplayRules::kBarHeight;

    engine::Text* gem = ModesUi::MakeDiamondBar(view, "BarDiamond", {0, 0}, 300);
    // MakeDiamondBar returns the number's text, so the bar to move is its parent. The new anchor
    // ties the bar to the top right corner and replaces the position passed above.
    GameObject* gemBar = gem->Object().Parent();
    gemBar->Transform().SetAnchor({1, 1});
    gemBar->Transform().anchoredPosition = {-200, -105};
    result->txtGem = gem;

    engine::Image* multiplier = UiParts::MakeImage(view, "MultiplierBar", "Ui/Result/MultiplierBar",
                                                   UiParts::kPink, {0, -530}, {600, 96});
    multiplier->raycastTarget = false;
    engine::Image* needle = UiParts::MakeImage(
        &multiplier->Object(), "Indicator", "Ui/Result/Needle", UiParts::kPlum, {0, 0}, {64, 100});
    needle->raycastTarget = false;
    // The needle's tip (its sprite pivot) rests on the bar's top edge.
    needle->Transform().pivot = {0.5f, 0.1f};
    // The position places the pivot, so the 100 tall needle with its pivot at 0.1 spans from 20 to
    // 120 above the bar's centre. As a child of the bar it shares the band labels' x scale: x 0 is
    // the middle of x5.
    needle->Transform().anchoredPosition = {0, 30};
    result->_indicator = &needle->Object();
    BandLabels(&multiplier->Object());

    engine::Text* rewardGem = nullptr;
    engine::Button* watch =
        PrizeButton(view, "OnClickReward", "Claim", "Lemon", UiParts::kPink, {0, -690}, rewardGem);
    engine::Image* video = UiParts::MakeImage(&watch->Object(), "Video", "Ui/Icon/Video",
                                              engine::Color::White(), {-200, 4}, {76, 76});
    video->raycastTarget = false;
    // The callback holds a plain pointer, which counts on the button and the controller living
    // under the same root.
    watch->onClick.Add([result] { result->OnClickReward(); });
    result->_txtBtnGem = rewardGem;
    result->btnWatchAds = &watch->Object();

    engine::Text* baseGem = nullptr;
    engine::Button* noThanks = PrizeButton(view, "OnClickNothank", "No thanks", "Gray",
                                           UiParts::kGray, {0, -850}, baseGem);
    // The scale also shrinks the label, prize and diamond: 520 by 150 becomes 416 by 120, smaller
    // than the claim button and 25 units below it.
    noThanks->Transform().localScale = {0.8f, 0.8f, 1};
    noThanks->onClick.Add([result] { result->OnClickNothank(); });
    result->_txtBtnNoThankGem = baseGem;
    result->btnNoThank = &noThanks->Object();

    engine::ParticleSystem* confetti =
        ModesUi::MakeBurst(view, "PtcConfetti", "Particles/Confetti00", {0, 700}, 40);
    confetti->spread = 80;
    confetti->direction = 270;
    confetti->startSpeed = {200, 500};
    confetti->gravityModifier = 0.4f;
    confetti->randomBetweenColors = true;
    confetti->startColor = {1, 0.6f, 0.8f, 1};
    confetti->startColor2 = {0.7f, 0.8f, 1, 1};
    // A second shape joins the first one only when its picture exists, so no null sprite enters
    // the list.
    if (auto sprite = UiParts::FindSprite("Particles/Confetti01")) {
        confetti->sprites.push_back(sprite);
    }
    result->ptcConfetti = confetti;

    // Hidden last, once the view is complete. Only the view is switched off, not the root.
    view->SetActive(false);
    return result;
}
