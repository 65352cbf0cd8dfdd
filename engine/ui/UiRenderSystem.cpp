/*
 * Draws the UI trees of the root canvases, either to the output or into a render texture. Both
 * routes gather and sort the canvases, fit them to the output size and only then draw, since
 * drawing uses the fitted canvases in list order. DrawTree walks each hierarchy recursively,
 * handing the matrix and the accumulated alpha down by value. The render target is shared renderer
 * state, so each route selects its own before clearing, and the texture routes switch back to the
 * output when done.
 */
#include "engine/ui/UiRenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

UiRenderSystem::UiRenderSystem(Renderer& renderer)
    : _renderer(renderer), _continuous(renderer.ShowsWindow()) {}

UiRenderSystem* UiRenderSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<UiRenderSystem>() : nullptr;
}

void UiRenderSystem::OnFrame(Engine& engine, FramePhase phase) {
    if (phase == FramePhase::Late) return;
    CollectCanvases(engine);
    // Fitting comes before the checks below, so canvases follow the output size even on frames
    // that draw nothing.
    FitCanvases();
    if (phase != FramePhase::Render) return;
    if (!_continuous && !_frameRequested) return;
    // Cleared before drawing, so a request made while the canvases draw still counts for the next
    // Render step.
    _frameRequested = false;
    DrawCanvases();
    _renderer.Present();
}

void UiRenderSystem::CollectCanvases(Engine& engine) {
    _canvases.clear();
    engine.ForEachRoot([this](GameObject& root) {
        if (!root.ActiveSelf() || root.IsDestroyed()) return;
        Canvas* canvas = root.GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) _canvases.push_back(canvas);
    });
    // The stable sort keeps root order among equal values: orders 1, 0, 1 draw as the 0, then the
    // first 1, then the second.
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

void UiRenderSystem::FitCanvases() {
    const int w = _renderer.OutputWidth(), h = _renderer.OutputHeight();
    for (Canvas* canvas : _canvases) canvas->Fit(w, h);
}

void UiRenderSystem::RenderNow() {
    if (Engine* engine = Engine::Current()) CollectCanvases(*engine);
    FitCanvases();
    DrawCanvases();
}

void UiRenderSystem::DrawCanvases() {
    _renderer.SetTarget(nullptr);
    _renderer.Clear(clearColor);
    for (Canvas* canvas : _canvases)
        DrawTree(canvas->Object(), canvas->CanvasToScreenMatrix(), 1.0f);
    ++_framesDrawn;
}

void UiRenderSystem::DrawTree(const GameObject& object, const Affine& canvasToTarget, float alpha) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // Groups and masks are gathered before anything draws, so a group affects the object's
    // graphics wherever it stands in the component list.
    const RectMask* mask = nullptr;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        } else if (auto* m = dynamic_cast<const RectMask*>(component.get())) {
            mask = m;
        }
    }
    if (alpha <= 0) return;
    DrawContext context{_renderer, canvasToTarget, alpha};
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->Draw(context);
    }
    if (object.ChildCount() == 0) return;
    // Pushed after the object's own graphics, so the mask clips only the children. The childless
    // return above comes first, which keeps each push paired with the pop below.
    if (mask) _renderer.PushClip(mask->ClipOnTarget(canvasToTarget));
    // By index: a graphic that changes the tree while drawing must not break the walk.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (const GameObject* child = object.Child(i)) DrawTree(*child, canvasToTarget, alpha);
    }
    if (mask) _renderer.PopClip();
}

// Gives DrawTree the alpha it would have received had the walk started at the root. It begins at
// the parent because DrawTree applies the object's own group itself. Parents of 0.5 and 0.8 give
// 0.4.
float UiRenderSystem::InheritedAlpha(const GameObject& object) {
    std::vector<const CanvasGroup*> groups;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            groups.push_back(group);
            if (group->ignoreParentGroups) break;
        }
    }
    float alpha = 1;
    for (const CanvasGroup* group : groups) alpha *= group->alpha;
    return alpha;
}

Bitmap UiRenderSystem::Screenshot() {
    RenderNow();
    return _renderer.ReadPixels({});
}

bool UiRenderSystem::SaveScreenshot(const std::filesystem::path& path) {
    const Bitmap frame = Screenshot();
    return !frame.Empty() && SavePng(frame, path, false);
}

std::shared_ptr<Texture> UiRenderSystem::RenderArea(const Rect& canvasArea, int width, int height,
                                                    const GameObject* subtree, const Color& clear) {
    // Written as a negated comparison so that NaN sizes are rejected too; the scales below divide
    // by them.
    if (!(canvasArea.width > 0) || !(canvasArea.height > 0)) {
        Log::Error("An empty canvas area can't be drawn.");
        return nullptr;
    }
    std::shared_ptr<Texture> target = _renderer.CreateRenderTexture(width, height);
    if (!target) return nullptr;
    if (Engine* engine = Engine::Current()) CollectCanvases(*engine);
    FitCanvases();
    const float sx = static_cast<float>(width) / canvasArea.width;
    const float sy = static_cast<float>(height) / canvasArea.height;
    // Moves the area's top left corner to pixel (0, 0) and flips y, since canvas y points up. An
    // area at (100, 50) of 200 x 100 drawn at 400 x 200 has scale 2 and offsets -200 and 300, so
    // (100, 150) lands on (0, 0) and (100, 50) on (0, 200).
    const Affine map{sx, 0, 0, -sy, -canvasArea.x * sx, (canvasArea.y + canvasArea.height) * sy};
    _renderer.SetTarget(target);
    _renderer.Clear(clear);
    if (subtree) {
        if (subtree->ActiveInHierarchy()) DrawTree(*subtree, map, InheritedAlpha(*subtree));
    } else {
        for (Canvas* canvas : _canvases) DrawTree(canvas->Object(), map, 1.0f);
    }
    _renderer.SetTarget(nullptr);
    return target;
}

Bitmap UiRenderSystem::CaptureArea(const Rect& canvasArea, int width, int height,
                                   const GameObject* subtree, const Color& clear) {
    std::shared_ptr<Texture> target = RenderArea(canvasArea, width, height, subtree, clear);
    if (!target) return {};
    // RenderArea leaves the output selected, so the texture must be selected again before its
    // pixels are read.
    _renderer.SetTarget(target);
    Bitmap pixels = _renderer.ReadPixels({});
    _renderer.SetTarget(nullptr);
    return pixels;
}

}  // namespace engine
