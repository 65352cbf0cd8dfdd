/*
 * Decides when a frame is needed and draws the root canvases into the output or into a texture.
 * OnFrame refits the canvases and, at the Render step, either skips the frame or calls
 * DrawCanvases. That first lets FindCover gather the opaque areas, then walks the trees again with
 * DrawTree and leaves out what those areas hide. Both walks must meet the graphics in the same
 * order, since _nextOpaqueArea moves through the gathered list by position. _drawing points to the
 * real renderer except while a fingerprint is taken.
 */
#include "engine/ui/UiRenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FingerprintRenderer.h"
#include "engine/render/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenResizeHandler.h"

namespace engine {

// The renderer is held by reference and must outlive this system.
UiRenderSystem::UiRenderSystem(Renderer& renderer)
    : _renderer(renderer), _continuous(renderer.ShowsWindow()), _drawing(&renderer) {}

// Defined here because the header only declares FingerprintRenderer, and the unique_ptr needs the
// full type to delete it.
UiRenderSystem::~UiRenderSystem() = default;

UiRenderSystem* UiRenderSystem::Current() {
    return SystemOf<UiRenderSystem>();
}

// The Late phase does nothing and other phases before Render only fit the canvases, so the layout
// is current before anything is drawn.
void UiRenderSystem::OnFrame(Engine& engine, FramePhase phase) {
    if (phase == FramePhase::Late) return;
    FitToOutput(engine);
    if (phase != FramePhase::Render) return;
    if (!_continuous && !_frameRequested) return;
    // Taken and cleared before drawing, so a request made while the canvases draw counts for the
    // next frame.
    const bool requested = _frameRequested;
    _frameRequested = false;
    _lastFrameChanged = true;
    if (_continuous && _onDemand) {
        const uint64_t fingerprint = FrameFingerprint();
        // No stored fingerprint counts as changed, so the first on-demand frame is drawn. A
        // requested frame is drawn even when nothing changed, and _lastFrameChanged is then false.
        _lastFrameChanged = !_drawnFingerprint || *_drawnFingerprint != fingerprint;
        if (!_lastFrameChanged && !requested) {
            ++_framesSkipped;
            return;
        }
        _drawnFingerprint = fingerprint;
    }
    DrawCanvases();
    _renderer.Present();
}

// Runs the ordinary DrawCanvases with _drawing switched to the fingerprint renderer, so hiding and
// culling apply just as in a real frame. That renderer is made on first use and kept.
uint64_t UiRenderSystem::FrameFingerprint() {
    if (!_fingerprint) _fingerprint = std::make_unique<FingerprintRenderer>(_renderer);
    _fingerprint->Begin();
    _drawing = _fingerprint.get();
    _fingerprinting = true;
    DrawCanvases();
    _fingerprinting = false;
    // Must be put back before returning: RenderArea and the next real frame draw through this
    // pointer.
    _drawing = &_renderer;
    return _fingerprint->Fingerprint();
}

// Only a canvas on a root object itself is taken. The list holds plain pointers that don't keep a
// canvas alive, so it is rebuilt before each fit or drawing when there is an engine.
void UiRenderSystem::CollectCanvases(Engine& engine) {
    _canvases.clear();
    engine.ForEachRoot([this](GameObject& root) {
        if (!root.ActiveSelf() || root.IsDestroyed()) return;
        Canvas* canvas = root.GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) _canvases.push_back(canvas);
    });
    // Stable, so canvases with equal orders keep the order of their roots: 5, 0, 5 becomes 0, then
    // the first 5, then the second.
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

// Negative and NaN bounds become 0. A maximum below the minimum is raised to it, so 2 and 1.5 fix
// the aspect at 2.
void UiRenderSystem::SetGameAspect(float minAspect, float maxAspect) {
    _minAspect = minAspect > 0 ? minAspect : 0;
    _maxAspect = maxAspect > 0 ? std::max(maxAspect, _minAspect) : 0;
}

// An output of 2000 x 1000 with a maximum of 1.6 gives an area 1600 wide starting at x 200. One of
// 1000 x 2000 with a minimum of 0.8 gives an area 1250 high starting at y 375.
Rect UiRenderSystem::GameArea() const {
    const float w = static_cast<float>(_renderer.OutputWidth());
    const float h = static_cast<float>(_renderer.OutputHeight());
    // An output without a size would divide by zero below.
    if (w <= 0 || h <= 0) return {0, 0, w, h};
    const float aspect = w / h;
    if (_maxAspect > 0 && aspect > _maxAspect) {
        // Whole pixels, so the canvases' edges fall on the backdrop's pixel grid.
        const float width = std::round(h * _maxAspect);
        return {std::floor((w - width) / 2), 0, width, h};
    }
    if (_minAspect > 0 && aspect < _minAspect) {
        const float height = std::round(w / _minAspect);
        return {0, std::floor((h - height) / 2), w, height};
    }
    return {0, 0, w, h};
}

void UiRenderSystem::FitCanvas(Canvas& canvas) const {
    if (canvas.fillsOutput) {
        canvas.Fit(_renderer.OutputWidth(), _renderer.OutputHeight());
    } else {
        canvas.Fit(GameArea());
    }
}

void UiRenderSystem::FitCanvases() {
    for (Canvas* canvas : _canvases) FitCanvas(*canvas);
}

// Collects first, so a canvas added since the last call gets its fit too. The fit happens at every
// call, but handlers are told only when the area's size differs.
void UiRenderSystem::FitToOutput(Engine& engine) {
    CollectCanvases(engine);
    FitCanvases();
    const Vec2 area = GameArea().Size();
    if (area == _fittedArea) return;
    // _fittedArea starts at -1, so the first fit only records the size: there was no earlier
    // layout to react to.
    const bool first = _fittedArea.x < 0;
    // Stored before the handlers run, so one that calls FitToOutput again returns early instead of
    // starting another round.
    _fittedArea = area;
    if (first) return;
    ++_resizes;
    NotifyResized(engine);
}

void UiRenderSystem::NotifyResized(Engine& engine) {
    std::vector<IScreenResizeHandler*> handlers;
    engine.ForEachRoot([&](GameObject& root) {
        if (!root.IsDestroyed()) root.GetComponentsInChildren<IScreenResizeHandler>(handlers, true);
    });
    // A handler may build or remove objects; the ones found first are the ones told.
    std::vector<Ref<Component>> alive;
    alive.reserve(handlers.size());
    // The list of references runs parallel to handlers, and the interface pointer has to be cast
    // to its component to make one.
    for (IScreenResizeHandler* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size(); ++i) {
        // An earlier handler may have destroyed this one, so the raw pointer is used only after
        // its reference still answers.
        if (alive[i].Get()) handlers[i]->OnScreenResized();
    }
}

// Doesn't tell the resize handlers or update _fittedArea; a changed size is left for the next
// FitToOutput. Without a current engine, it draws the canvases collected last.
void UiRenderSystem::RenderNow() {
    if (Engine* engine = Engine::Current()) CollectCanvases(*engine);
    FitCanvases();
    DrawCanvases();
}

// Draws one whole frame into _drawing but doesn't present it; OnFrame does that.
void UiRenderSystem::DrawCanvases() {
    _drawing->SetTarget(nullptr);
    _drawing->Clear(clearColor);
    const Rect area = GameArea();
    const bool clipped = area.width < static_cast<float>(_drawing->OutputWidth()) ||
                         area.height < static_cast<float>(_drawing->OutputHeight());
    // Must come before the flags below, which are set from what it finds.
    FindCover();
    _hiding = _cover != nullptr;
    _culling = !_opaqueAreas.empty();
    _nextOpaqueArea = 0;
    for (Canvas* canvas : _canvases) {
        // What slides in from off the canvas or scales past it stays inside the game area.
        const bool clip = clipped && !canvas->fillsOutput;
        if (clip) _drawing->PushClip(area);
        DrawTree(canvas->Object(), canvas->CanvasToScreenMatrix(), 1.0f);
        if (clip) _drawing->PopClip();
    }
    // Lowered again because RenderArea uses DrawTree too, and there the output's cover and opaque
    // areas mean nothing.
    _hiding = false;
    _culling = false;
    // A fingerprint walk puts nothing on the output, so it isn't counted.
    if (!_fingerprinting) ++_framesDrawn;
}

// Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its parents. The
// mask is written only when an enabled one is found, so the caller must set it to null first; of
// several, the last one counts.
float UiRenderSystem::GroupAlpha(const GameObject& object, float alpha, const RectMask** mask) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        } else if (auto* m = dynamic_cast<const RectMask*>(component.get())) {
            *mask = m;
        }
    }
    return alpha;
}

// Rebuilds the cover, its path and the two opaque lists, which share their indices:
// _opaqueGraphics[i] drew _opaqueAreas[i].
void UiRenderSystem::FindCover() {
    _cover = nullptr;
    _coverPath.clear();
    _opaqueAreas.clear();
    _opaqueGraphics.clear();
    _opaqueAreasAfterCover = 0;
    const Rect area = GameArea();
    // Canvases clipped to a game area narrower than the output hide only part of it.
    const bool clipped = area.width < static_cast<float>(_drawing->OutputWidth()) ||
                         area.height < static_cast<float>(_drawing->OutputHeight());
    std::vector<const GameObject*> path;
    for (Canvas* canvas : _canvases) {
        // Skipping the canvas also keeps its opaque areas off the list, so they hide nothing in
        // this frame.
        if (clipped && !canvas->fillsOutput) continue;
        FindCoverIn(canvas->Object(), canvas->CanvasToScreenMatrix(), 1.0f, path);
    }
}

// Follows DrawTree's order and tests: an object's own components first, then its children by
// index. A change to one walk needs the same change in the other.
void UiRenderSystem::FindCoverIn(const GameObject& object, const Affine& canvasToTarget,
                                 float alpha, std::vector<const GameObject*>& path) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const RectMask* mask = nullptr;
    alpha = GroupAlpha(object, alpha, &mask);
    if (alpha <= 0) return;
    path.push_back(&object);
    const DrawContext context{*_drawing, canvasToTarget, alpha};
    const Rect output{0, 0, static_cast<float>(_drawing->OutputWidth()),
                      static_cast<float>(_drawing->OutputHeight())};
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic) continue;
        if (Rect area; graphic->OpaqueArea(context, area)) {
            _opaqueAreas.push_back(area);
            _opaqueGraphics.push_back(graphic);
        }
        if (graphic->HidesTarget(context, output)) {
            // The walk runs in drawing order, so a later cover replaces an earlier one and the
            // last remains.
            _cover = graphic;
            _coverPath = path;
            // Taken after the cover's own area was added, so it points past it: with two areas
            // before the cover and its own at index 2, this is 3.
            _opaqueAreasAfterCover = _opaqueAreas.size();
        }
    }
    // Under a mask nothing reaches the whole output.
    if (!mask) {
        // Opaque areas below a mask are left out as well, since the mask may cut them smaller than
        // they claim.
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (const GameObject* child = object.Child(i)) {
                FindCoverIn(*child, canvasToTarget, alpha, path);
            }
        }
    }
    path.pop_back();
}

// Draws an object's own graphics, then its children on top. While the cover is still to come, only
// objects on its path are entered; once it is met, everything after it is drawn, its own children
// included.
void UiRenderSystem::DrawTree(const GameObject& object, const Affine& canvasToTarget, float alpha) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (_hiding && std::find(_coverPath.begin(), _coverPath.end(), &object) == _coverPath.end()) {
        return;
    }
    const RectMask* mask = nullptr;
    alpha = GroupAlpha(object, alpha, &mask);
    // Ends the whole branch, so a child group that ignores its parents doesn't show below a group
    // with alpha 0.
    if (alpha <= 0) return;
    DrawContext context{*_drawing, canvasToTarget, alpha, _textScale};
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic) continue;
        if (_hiding) {
            if (graphic != _cover) continue;
            _hiding = false;
            // The areas before the cover were never drawn.
            _nextOpaqueArea = _opaqueAreasAfterCover;
        }
        if (_culling) {
            // Has to run for each graphic that is met, not only those that might be hidden: it
            // also moves _nextOpaqueArea past the graphic's own area.
            if (Covered(*graphic, context)) continue;
            // Set again for each graphic, because the index may have moved. The pointer looks into
            // _opaqueAreas, which must not change during the walk.
            context.hiddenAreas = _opaqueAreas.data() + _nextOpaqueArea;
            context.hiddenAreaCount = _opaqueAreas.size() - _nextOpaqueArea;
        }
        if (_fingerprinting) {
            graphic->DrawFingerprint(context, *_fingerprint);
        } else {
            graphic->Draw(context);
        }
    }
    if (object.ChildCount() == 0) return;
    // Pushed after the object's own graphics, so the mask clips the children and not the object
    // that carries it.
    if (mask) _drawing->PushClip(mask->ClipOnTarget(canvasToTarget));
    // By index: a graphic that changes the tree while drawing must not break the walk.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (const GameObject* child = object.Child(i)) DrawTree(*child, canvasToTarget, alpha);
    }
    if (mask) _drawing->PopClip();
}

// With areas of graphics A and B listed, drawing A moves the index to 1, so A is tested against B
// and never against itself. A graphic that isn't listed leaves the index alone. Entries of
// graphics that were skipped are jumped over when a later one matches.
bool UiRenderSystem::Covered(const Graphic& graphic, const DrawContext& context) {
    for (size_t i = _nextOpaqueArea; i < _opaqueGraphics.size(); ++i) {
        if (_opaqueGraphics[i] == &graphic) {
            _nextOpaqueArea = i + 1;
            break;
        }
    }
    if (_nextOpaqueArea >= _opaqueAreas.size()) return false;
    Rect mine;
    // A graphic that can't tell its area is always drawn.
    if (!graphic.AreaOnTarget(context, mine)) return false;
    DrawContext later = context;
    later.hiddenAreas = _opaqueAreas.data() + _nextOpaqueArea;
    later.hiddenAreaCount = _opaqueAreas.size() - _nextOpaqueArea;
    return later.Hidden(mine);
}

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

// Counts as a drawn frame but leaves a pending frame request standing.
Bitmap UiRenderSystem::Screenshot() {
    RenderNow();
    return _renderer.ReadPixels({});
}

bool UiRenderSystem::SaveScreenshot(const std::filesystem::path& path) {
    const Bitmap frame = Screenshot();
    // An empty picture gives false and writes no file.
    return !frame.Empty() && SavePng(frame, path, false);
}

std::shared_ptr<Texture> UiRenderSystem::RenderArea(const Rect& canvasArea, int width, int height,
                                                    const GameObject* subtree, const Color& clear) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes.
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
    // Maps canvas units to texture pixels and turns y downwards. For an area at (10, 20) of 100 x
    // 50 drawn into 200 x 100, both scales are 2 and the shift is (-20, 140): the top edge y 70
    // lands on row 0, the bottom edge y 20 on row 100.
    const Affine map{sx, 0, 0, -sy, -canvasArea.x * sx, (canvasArea.y + canvasArea.height) * sy};
    _renderer.SetTarget(target);
    _renderer.Clear(clear);
    if (subtree) {
        // DrawTree looks only at an object's own active flag, so inactive parents are checked
        // here. The texture then holds just the clear colour.
        if (subtree->ActiveInHierarchy()) DrawTree(*subtree, map, InheritedAlpha(*subtree));
    } else {
        for (Canvas* canvas : _canvases) DrawTree(canvas->Object(), map, 1.0f);
    }
    // Puts the output back as the target, so later drawing doesn't end up in this texture.
    _renderer.SetTarget(nullptr);
    return target;
}

Bitmap UiRenderSystem::CaptureArea(const Rect& canvasArea, int width, int height,
                                   const GameObject* subtree, const Color& clear) {
    std::shared_ptr<Texture> target = RenderArea(canvasArea, width, height, subtree, clear);
    if (!target) return {};
    // RenderArea has already put the output back, so the texture is made the target again for
    // reading.
    _renderer.SetTarget(target);
    Bitmap pixels = _renderer.ReadPixels({});
    _renderer.SetTarget(nullptr);
    return pixels;
}

bool UiRenderSystem::CaptureAreaInStrips(const Rect& canvasArea, int width, int height,
                                         const GameObject* subtree, const Color& clear,
                                         int stripRows, const StripSink& strip) {
    // A strip of no rows would never move the loop below forward.
    if (stripRows <= 0 || !strip) return false;
    std::shared_ptr<Texture> target = RenderArea(canvasArea, width, height, subtree, clear);
    if (!target) return false;
    _renderer.SetTarget(target);
    bool complete = true;
    for (int y = 0; y < height && complete; y += stripRows) {
        // The last strip may be shorter: 1000 rows in strips of 300 are read as 300, 300, 300 and
        // 100.
        const int rows = std::min(stripRows, height - y);
        Bitmap pixels = _renderer.ReadPixels(
            {0, static_cast<float>(y), static_cast<float>(width), static_cast<float>(rows)});
        // The size is tested first, so the sink never gets a failed or partial read; either
        // failure ends the loop.
        complete = pixels.width == width && pixels.height == rows && strip(pixels, y);
    }
    // Reached after an early stop too, so the output is the target again in each case.
    _renderer.SetTarget(nullptr);
    return complete;
}

}  // namespace engine
