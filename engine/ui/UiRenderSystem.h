#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class FingerprintRenderer;
class GameObject;
class Graphic;
struct DrawContext;

// Draws the UI. Every frame (Early and Render) it fits each root canvas to the output; at the
// Render step it draws when a picture is wanted: every frame in a window, and headless only
// when one was requested (screenshots, photos), since nobody looks at a headless frame.
// Canvases draw in ascending sortingOrder, each tree in hierarchy order; inactive objects are
// skipped, canvas group alphas multiply, rect masks clip their children. Whatever is drawn before
// the last graphic that hides the whole output (a closed screen-change cover, an opaque
// full-screen popup) is not drawn at all: it could not show. So is a graphic that tells where
// it draws (a doll) and lies wholly inside an opaque area drawn after it (a popup's panel).
//
// The canvases cover the game area: the whole output, or with SetGameAspect a centred area
// whose shape stays within bounds, each canvas clipped to it; canvases that fill the output
// (a backdrop) cover the rest. When the game area changes size, the canvases are refitted and
// every IScreenResizeHandler of the loaded scenes is told, at once.
class UiRenderSystem final : public EngineSystem {
  public:
    explicit UiRenderSystem(Renderer& renderer);
    ~UiRenderSystem() override;
    // The current engine's UI renderer, or null.
    static UiRenderSystem* Current();

    Renderer& GetRenderer() { return _renderer; }
    void OnFrame(Engine& engine, FramePhase phase) override;

    // Draw at this frame's Render step even when headless.
    void RequestFrame() { _frameRequested = true; }
    // Draw every frame (the default in a window).
    void SetContinuous(bool continuous) { _continuous = continuous; }
    // Every text's size relative to its layout (1, 1.25, 1.5), from the next frame on.
    void SetTextScale(float scale) {
        _textScale = scale > 0 ? scale : 1;
        RequestFrame();
    }
    float TextScale() const { return _textScale; }
    bool Continuous() const { return _continuous; }
    // With continuous drawing, draw a frame only when it would differ from the one on the
    // screen (or when one is requested): the frame is first walked into a fingerprint, which
    // costs far less than drawing it. Off by default; a window's loop turns it on.
    void SetOnDemand(bool onDemand) { _onDemand = onDemand; }
    bool OnDemand() const { return _onDemand; }
    // Whether the last Render step put a different picture on the output (always true when
    // frames are not drawn on demand and one was drawn).
    bool LastFrameChanged() const { return _lastFrameChanged; }
    // Frames not drawn on demand because nothing on them changed.
    uint64_t FramesSkipped() const { return _framesSkipped; }
    // The fingerprint of the frame as it would be drawn now (draws nothing into the output).
    uint64_t FrameFingerprint();
    Color clearColor = Color::Black();

    // Bounds of the game area's width / height; outside them the area is as wide (or as tall)
    // as the bounds allow, centred. 0 leaves a side unbounded (the default: the whole output).
    void SetGameAspect(float minAspect, float maxAspect);
    // The area of the output the canvases cover, in output pixels.
    Rect GameArea() const;
    // Fits one root canvas to its area of the output.
    void FitCanvas(Canvas& canvas) const;
    // Refits the root canvases to the output now; when the game area changed size since the
    // last fit, tells the resize handlers. Both this system and the input call it first thing
    // in a frame, so a press after a resize already meets the new layout.
    void FitToOutput(Engine& engine);
    // Changes of the game area's size handled so far.
    uint64_t Resizes() const { return _resizes; }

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
    // RenderArea read back a strip of `stripRows` rows at a time, top to bottom, for a
    // picture too large to hold twice: `strip` gets each strip (straight RGBA, the full width;
    // it may change the pixels) and the row it starts at, and may stop the reading by returning
    // false. True when every row was read and taken.
    using StripSink = std::function<bool(Bitmap& strip, int firstRow)>;
    bool CaptureAreaInStrips(const Rect& canvasArea, int width, int height,
                             const GameObject* subtree, const Color& clear, int stripRows,
                             const StripSink& strip);

    // Frames drawn into the output so far.
    uint64_t FramesDrawn() const { return _framesDrawn; }
    // Root canvases in drawing order, as last collected.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

  private:
    void CollectCanvases(Engine& engine);
    void FitCanvases();
    static void NotifyResized(Engine& engine);
    void DrawCanvases();
    void DrawTree(const GameObject& object, const Affine& canvasToTarget, float alpha);
    // Finds the last graphic of this frame that hides the whole output, and the objects from
    // its canvas's root down to it; and every opaque area of the frame, in drawing order.
    void FindCover();
    // Whether a later opaque area of this frame covers all the graphic can draw; passes the
    // graphic in the list of areas when it is one of them.
    bool Covered(const Graphic& graphic, const DrawContext& context);
    void FindCoverIn(const GameObject& object, const Affine& canvasToTarget, float alpha,
                     std::vector<const GameObject*>& path);
    static float GroupAlpha(const GameObject& object, float alpha, const class RectMask** mask);
    static float InheritedAlpha(const GameObject& object);

    Renderer& _renderer;
    bool _continuous;
    float _textScale = 1;
    bool _frameRequested = false;
    uint64_t _framesDrawn = 0;
    uint64_t _resizes = 0;
    float _minAspect = 0;
    float _maxAspect = 0;
    Vec2 _fittedArea{-1, -1};
    std::vector<Canvas*> _canvases;
    const class Graphic* _cover = nullptr;
    std::vector<const GameObject*> _coverPath;
    // While drawing the output: the cover is still to come, so what is met is not drawn.
    bool _hiding = false;
    // Where DrawCanvases draws: the renderer, or the fingerprint in front of it.
    Renderer* _drawing;
    std::unique_ptr<FingerprintRenderer> _fingerprint;
    bool _fingerprinting = false;
    bool _onDemand = false;
    bool _lastFrameChanged = false;
    std::optional<uint64_t> _drawnFingerprint;
    uint64_t _framesSkipped = 0;
    // The frame's opaque areas in drawing order, their graphics, and the first one not drawn yet
    // (while drawing the output; captures draw everything).
    std::vector<Rect> _opaqueAreas;
    std::vector<const Graphic*> _opaqueGraphics;
    size_t _nextOpaqueArea = 0;
    size_t _opaqueAreasAfterCover = 0;
    bool _culling = false;
};

}  // namespace engine
