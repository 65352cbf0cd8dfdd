/*
 * Puts the battle result screen together and hangs each part the controller drives on its Ref
 * fields. Build starts with the root and its WinLoseController, then adds children from back to
 * front, because later siblings are drawn over earlier ones. The ribbons and diamond bar hang from
 * the stage's top and the prize group from its bottom. The root is switched off last, so the
 * caller gets a complete but hidden screen.
 */
#include "game/modes/battle/WinLoseLayout.h"

#include <string>
#include <utility>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/startup/MainSceneLayout.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/ModesUi.h"
#include "game/modes/battle/BattleBreakdownView.h"
#include "game/modes/battle/BattleUi.h"
#include "game/modes/battle/WinLoseController.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;

constexpr float kBreakdownBottom = 660;

// Makes the burst with the first confetti picture, then swaps in however many of Confetti00 to
// Confetti05 can be found. With none found the list stays as MakeBurst set it, instead of being
// emptied.
engine::ParticleSystem* Confetti(GameObject* parent, const char* name, engine::Vec2 position,
                                 int count) {
    engine::ParticleSystem* confetti =
        ModesUi::MakeBurst(parent, name, "Particles/Confetti00", position, count);
    confetti->spread = 70;
    confetti->startSpeed = {500, 900};
    confetti->gravityModifier = 0.6f;
    confetti->startSize = {26, 44};
    confetti->angularVelocity = {-300, 300};
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 6; ++i) {
        if (auto s = UiParts::FindSprite("Particles/Confetti0" + std::to_string(i))) {
            sprites.push_back(s);
        }
    }
    if (!sprites.empty()) {
        confetti->sprites = sprites;
    }
    return confetti;
}

}  // namespace

WinLoseController* WinLoseLayout::Build(GameObject* parent) {
    GameObject* root = BattleUi::Root(parent, "WinLose");
    auto* result = root->AddComponent<WinLoseController>();
    engine::Image* backdrop = StartupParts::MakeBackground(
        root, "Background", MainSceneLayout::kBackground, {0.85f, 0.8f, 1.0f, 1});
    // The backdrop takes the taps, so they do not fall through to whatever lies behind the result.
    backdrop->raycastTarget = true;
    engine::Image* shadeImage = BattleUi::Picture(
        root, "Shade", "Ui/Common/White", engine::Color{0.35f, 0.2f, 0.5f, 0.45f}, {0, 0}, {0, 0});
    // Set on the image itself, so the veil is 45% opaque whatever colour Picture left on it. Its
    // zero size does not matter, as it is stretched over the parent next.
    shadeImage->color = engine::Color{0.35f, 0.2f, 0.5f, 0.45f};
    GameObject* shade = &shadeImage->Object();
    shade->Transform().StretchToParent();

    GameObject* stage = BattleUi::Stage(root);
    engine::Image* decorWin =
        BattleUi::Picture(stage, "DecorWin", "Ui/Result/DecorWin",
                          engine::Color{1, 0.9f, 0.5f, 0.8f}, {0, 470}, {900, 900});
    // The 900 by 900 box serves only when the picture is missing; a found picture brings its own
    // size. The ribbons, glow, bar and needle below work the same way.
    if (decorWin->sprite) decorWin->SetNativeSize();
    result->decorWin = &decorWin->Object();
    engine::Image* decorLose =
        BattleUi::Picture(stage, "DecorLose", "Ui/Result/DecorLose",
                          engine::Color{0.6f, 0.6f, 0.8f, 0.8f}, {0, 470}, {900, 900});
    if (decorLose->sprite) decorLose->SetNativeSize();
    result->decorLose = &decorLose->Object();

    GameObject* top = BattleUi::Group(stage, "Ribbons", {0, 0}, {1000, 300});
    // Anchored to the top edge, so the group sits 330 below it whatever the stage's height. The
    // glow is added before the ribbons to stay behind them.
    top->Transform().SetAnchor({0.5f, 1});
    top->Transform().anchoredPosition = {0, -330};
    engine::Image* aura =
        BattleUi::Picture(top, "ImgAuraWin", "Ui/Result/AuraWin",
                          engine::Color{1, 0.95f, 0.6f, 0.8f}, {0, 0}, {1000, 420});
    if (aura->sprite) aura->SetNativeSize();
    result->imgAuraWin = aura;
    engine::Image* win = BattleUi::Picture(top, "WinBar", "Ui/Result/WinRibbon", UiParts::kHotPink,
                                           {0, 0}, {800, 260});
    if (win->sprite) win->SetNativeSize();
    result->_winBar = &win->Object();
    engine::Image* lose = BattleUi::Picture(top, "LoseBar", "Ui/Result/LoseRibbon", UiParts::kGray,
                                            {0, 0}, {800, 260});
    if (lose->sprite) lose->SetNativeSize();
    result->_loseBar = lose;

    GameObject* gemHolder = BattleUi::Group(stage, "GemBar", {0, 0}, {360, 100});
    gemHolder->Transform().SetAnchor({0.5f, 1});
    gemHolder->Transform().anchoredPosition = {300, -110};
    result->txtGem = ModesUi::MakeDiamondBar(gemHolder, "BarDiamond", {0, 0}, 330);

    // Smaller and higher than a lone couple would stand, so the breakdown card below it leaves
    // their faces and outfits in view.
    result->coupleDoll = StartupParts::MakeCouple(stage, "Couple", {0, -80}, 0.34f, 250);

    GameObject* bottom = BattleUi::Group(stage, "Prize", {0, 0}, {1080, 700});
    bottom->Transform().SetAnchor({0.5f, 0});
    bottom->Transform().anchoredPosition = {0, 360};
    engine::Image* bar = BattleUi::Picture(bottom, "MultiplierBar", "Ui/Result/MultiplierBar",
                                           engine::Color{1, 0.9f, 0.45f, 1}, {0, 150}, {600, 90});
    if (bar->sprite) bar->SetNativeSize();
    // A child of the bar, so its anchored x is measured from the bar's middle. That is the x
    // MultiplierAt reads and the swing moves between -290 and 290; another parent would shift the
    // bands.
    engine::Image* needle = BattleUi::Picture(&bar->Object(), "Indicator", "Ui/Result/Needle",
                                              UiParts::kPlum, {0, 0}, {50, 90});
    if (needle->sprite) {
        needle->SetNativeSize();
        // The needle's tip is its pivot; it points down onto the bar's upper edge.
        needle->Transform().pivot = {needle->sprite->pivot.x, 1 - needle->sprite->pivot.y};
        // Relies on the bar having its final height already: a bar 90 high puts the tip at 45.
        needle->Transform().anchoredPosition = {0, bar->Transform().sizeDelta.y / 2};
    }
    result->_indicator = &needle->Object();
    // Each band says what it multiplies by, in its middle (the needle's bands: x3 x4 x5 x4 x3).
    {
        using C = WinLoseController;
        // Middles of the outer bands: (65 + 192) / 2 = 128.5 and (192 + 290) / 2 = 241. They come
        // from the controller's limits, so the labels move with them, but the multipliers in the
        // table repeat MultiplierAt and must be changed together with it.
        const float four = (C::kBandFive + C::kBandFour) / 2;
        const float three = (C::kBandFour + C::kMaxPosX) / 2;
        const std::pair<float, int> bands[] = {
            {-three, 3}, {-four, 4}, {0, 5}, {four, 4}, {three, 3}};
        for (const auto& [x, times] : bands) {
            std::string label = "x";
            label += std::to_string(times);
            engine::Text* text = ModesUi::MakeCaption(&bar->Object(), "Band" + label, label,
                                                      UiParts::kMinFontSize, {x, 0}, {100, 60});
            text->bestFit = false;
        }
        // The needle points at the labels, over them.
        needle->Object().SetAsLastSibling();
    }

    engine::Button* watch = UiParts::MakePillButton(bottom, "OnClickReward", "", "Green",
                                                    UiParts::kMint, {0, -10}, {520, 160});
    BattleUi::Picture(&watch->Object(), "IconVideo", "Ui/Icon/Video", UiParts::kCream, {-170, 0},
                      {90, 90});
    BattleUi::Picture(&watch->Object(), "IconDiamond", "Ui/Icon/Diamond", UiParts::kLilac, {130, 0},
                      {90, 90});
    // 500 is what a win pays with the needle in the middle, 100 times 5; Update replaces it once
    // the needle swings.
    engine::Text* gem =
        ModesUi::MakeCaption(&watch->Object(), "TxtBtnGem", "500", 64, {-20, 0}, {220, 100});
    result->_txtBtnGem = gem;
    // The raw pointer is enough: the button sits under the root that carries the controller.
    watch->onClick.Add([result] { result->OnClickReward(); });
    result->btnWatchAds = &watch->Object();

    engine::Button* noThanks = UiParts::MakePillButton(
        bottom, "OnClickNothank", "No, thanks", "Gray", UiParts::kGray, {0, -190}, {380, 110});
    noThanks->onClick.Add([result] { result->OnClickNothank(); });
    result->btnNoThank = &noThanks->Object();

    result->ptcConfetti = Confetti(stage, "PtcConfetti", {0, -200}, 60);
    engine::ParticleSystem* firework = Confetti(stage, "PtcConfettiFirework", {0, 300}, 40);
    // Wider and slower than the shared settings. It stays off until Init plays it for a win, and
    // DelayCloseSteps turns it off again.
    firework->spread = 180;
    firework->startSpeed = {300, 700};
    firework->Object().SetActive(false);
    result->ptcConfettiFirework = firework;
    // Above the needle's reach over the multiplier bar, and over the confetti, whose burst starts
    // in the middle of the card and would hide its numbers.
    result->breakdownView = BattleBreakdownView::Build(stage, kBreakdownBottom);

    root->SetActive(false);
    return result;
}
