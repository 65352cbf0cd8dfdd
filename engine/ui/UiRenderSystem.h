#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class GameObject;

// Draws the UI. Every frame (Early and Render) it fits each root canvas to the output; at the
// Render step it draws when a picture is wanted: every frame in a window, and headless only
// when one was requested (screenshots, photos), since nobody looks at a headless frame.
// Canvases draw in ascending sortingOrder, each tree in hierarchy order; inactive objects are
// skipped, canvas group alphas multiply, rect masks clip their children.
class UiRenderSystem final : public EngineSystem {
  public:
    explicit UiRenderSystem(Renderer& renderer);
    // The current engine's UI renderer, or null.
    static UiRenderSystem* Current();

    Renderer& GetRenderer() { return _renderer; }
    void OnFrame(Engine& engine, FramePhase phase) override;

    // Draw at this frame's Render step even when headless.
    void RequestFrame() { _frameRequested = true; }
    // Draw every frame (the default in a window).
    void SetContinuous(bool continuous) { _continuous = continuous; }
    bool Continuous() const { return _continuous; }
    Color clearColor = Color::Black();

    // Fits the root canvases to the output and draws every canvas into it now.
    void RenderNow();
    // Draws the output frame now and returns its pixels.
    Bitmap Screenshot();
    // The same, written as a PNG (24-bit RGB).
    bool SaveScreenshot(const std::filesystem::path& path);
    // Draws the part `canvasArea` (canvas units, y up) of every canvas, or only of the tree of
    // `subtree`, into a new width x height render texture (photos). The output's canvases keep
    // their fit. Null when the texture can't be made.
    std::shared_ptr<Texture> RenderArea(const Rect& canvasArea, int width, int height,
                                        const GameObject* subtree = nullptr,
                                        const Color& clear = Color::Clear());
    // RenderArea read back into memory; the render texture is released right away.
    Bitmap CaptureArea(const Rect& canvasArea, int width, int height,
                       const GameObject* subtree = nullptr, const Color& clear = Color::Black());

    // Frames drawn into the output so far.
    uint64_t FramesDrawn() const { return _framesDrawn; }
    // Root canvases in drawing order, as last collected.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

  private:
    void CollectCanvases(Engine& engine);
    void FitCanvases();
    void DrawCanvases();
    void DrawTree(const GameObject& object, const Affine& canvasToTarget, float alpha);
    static float InheritedAlpha(const GameObject& object);

    Renderer& _renderer;
    bool _continuous;
    bool _frameRequested = false;
    uint64_t _framesDrawn = 0;
    std::vector<Canvas*> _canvases;
};

}  // namespace engine
