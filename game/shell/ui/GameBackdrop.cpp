/*
 * Builds a persistent canvas of two images, a plain colour with a pattern over it, and switches it
 * by comparing the game area with the output. Build and the resize handler both decide through
 * ShowWhereNeeded, while ApplyTheme only recolours the images through the references that Build
 * stored.
 */
#include "game/shell/ui/GameBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/shell/ui/CoverFit.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

constexpr engine::Color kEveryday{0.99f, 0.9f, 0.95f, 1};
constexpr engine::Color kEverydayStars{1, 1, 1, 1};
constexpr engine::Color kChristmas{0.55f, 0.09f, 0.16f, 1};
// Snow on the Christmas red: the yellow stars whitened and faint.
constexpr engine::Color kChristmasStars{1, 1, 1, 0.45f};

}  // namespace

GameBackdrop* GameBackdrop::Build() {
    engine::GameObject* root = engine::GameObject::Create("Backdrop");
    root->MarkPersistent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->matchByShape = true;
    canvas->fillsOutput = true;
    if (engine::UiRenderSystem* ui = engine::UiRenderSystem::Current()) {
        ui->FitCanvas(*canvas);
    }
    auto* plain = LayoutHelpers::Stretched("Plain", root)->AddComponent<engine::Image>();
    plain->color = kEveryday;
    plain->raycastTarget = false;
    // Both theme colours have alpha 1 and this is the lowest image of the canvas, so it can
    // overwrite what is there without blending.
    plain->blend = engine::BlendMode::None;
    engine::GameObject* stars = engine::GameObject::Create("Pattern", root);
    auto* pattern = stars->AddComponent<engine::Image>();
    pattern->sprite = UiParts::FindSprite(kPattern);
    pattern->raycastTarget = false;
    // The plain colour may stretch with its parent, but the pattern is sized by CoverFit so that
    // its stars keep their shape.
    stars->AddComponent<CoverFit>();
    auto* backdrop = root->AddComponent<GameBackdrop>();
    backdrop->plain = plain;
    backdrop->pattern = pattern;
    backdrop->ShowWhereNeeded();
    return backdrop;
}

void GameBackdrop::ShowWhereNeeded() {
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    // With no render system there are no sizes to compare, and the object keeps the state it has.
    if (!ui) {
        return;
    }
    const engine::Rect area = ui->GameArea();
    engine::Renderer& out = ui->GetRenderer();
    // Both sides have to reach the output. An area of 608 x 1080 in an output of 1920 x 1080 is
    // high enough but too narrow, so the backdrop shows.
    const bool covered = area.width >= static_cast<float>(out.OutputWidth()) &&
                         area.height >= static_cast<float>(out.OutputHeight());
    Object().SetActive(!covered);
}

void GameBackdrop::ApplyTheme(bool christmas) {
    if (engine::Image* image = plain.Get()) {
        image->color = christmas ? kChristmas : kEveryday;
    }
    if (engine::Image* image = pattern.Get()) {
        image->color = christmas ? kChristmasStars : kEverydayStars;
    }
}
