/*
 * Assembles the vertical bar from a track, a fill, a star with its glow, and a caption, and
 * returns pointers to the parts its users change. It starts at zero: no fill height, "0%", a gray
 * star and a hidden glow.
 */
#include "game/modes/cosplay/CosplayProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/ModesUi.h"
#include "game/modes/cosplay/CosplayRules.h"
#include "game/shell/ui/UiParts.h"

CosplayProgressBar CosplayProgressBar::Build(engine::GameObject* parent, const char* name,
                                             engine::Vec2 position) {
    constexpr float kTrackMargin = 6;
    CosplayProgressBar bar;
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->Transform().pivot = {0.5f, 0};
    root->Transform().anchoredPosition = position;
    // The margin is added on both sides: 39 + 2 * 6 = 51 units wide.
    root->Transform().sizeDelta = {CosplayRules::kBarWidth + 2 * kTrackMargin,
                                   CosplayRules::kBarHeight};
    bar.root = root;

    engine::Image* track = UiParts::MakeImage(root, "Track", "Ui/Progress/TrackVertical",
                                              UiParts::kGray, {0, 0}, {0, 0});
    track->Transform().anchorMin = {0, 0};
    track->Transform().anchorMax = {1, 1};
    // With stretched anchors this is added to the root's size, so the track measures 63 x 559 and
    // extends 6 units beyond each side and 9 beyond top and bottom.
    track->Transform().sizeDelta = {12, 2 * kTrackMargin + 6};
    track->raycastTarget = false;

    engine::Image* fill =
        UiParts::MakeImage(root, "ImgProgress", "Ui/Progress/FillVertical", UiParts::kHotPink,
                           {0, 0}, {CosplayRules::kBarWidth, 0});
    // Anchor and pivot both sit at the bottom, so raising the height makes the fill grow upwards
    // only.
    fill->Transform().SetAnchor({0.5f, 0});
    fill->Transform().pivot = {0.5f, 0};
    fill->raycastTarget = false;
    bar.imgProgress = fill;

    // The star over the bar's top: its glow (the effect that pops at 100 %) behind it.
    engine::Image* glow = UiParts::MakeImage(root, "StarEff", "Ui/Cosplay/StarLight",
                                             engine::Color{1, 0.95f, 0.6f, 0.8f},
                                             {0, CosplayRules::kBarHeight + 60}, {220, 220});
    glow->Transform().SetAnchor({0.5f, 0});
    glow->raycastTarget = false;
    // Off until the bar's user switches it on through starEff.
    glow->Object().SetActive(false);
    bar.starEff = &glow->Object();
    engine::Image* star =
        UiParts::MakeImage(root, "ImgStarLight", "Ui/Cosplay/Star", UiParts::kGray,
                           {0, CosplayRules::kBarHeight + 60}, {120, 120});
    // Measured from the bottom like the fill, which puts the star's centre at 541 + 60 = 601.
    star->Transform().SetAnchor({0.5f, 0});
    star->raycastTarget = false;
    bar.imgStarLight = star;

    engine::Text* percent = ModesUi::MakeCaption(root, "TxtPercent", "0%", 44, {0, 20}, {150, 60});
    percent->Transform().SetAnchor({0.5f, 0});
    percent->outlineWidth = 5;
    bar.txtPercent = percent;
    return bar;
}
