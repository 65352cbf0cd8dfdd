#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Blend, Add, None };

// A vertex of textured triangles, in target pixels (y down from the top-left).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // 0..1 on the texture
};

// Draws into the current target: the window, the headless frame, or a render texture.
// All coordinates are target pixels, y down; colours multiply the texture (straight alpha).
// A texture whose pixels are written in place, in the renderer's native layout, before it is
// made: Pixels() may be filled on any thread; Finish() runs on the renderer's thread.
class TextureFill {
  public:
    virtual ~TextureFill() = default;
    uint8_t* Pixels() const { return _pixels; }
    int Pitch() const { return _pitch; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The finished texture; null when it could not be made. Call once.
    virtual std::shared_ptr<Texture> Finish() = 0;

  protected:
    uint8_t* _pixels = nullptr;
    int _pitch = 0;
    int _width = 0;
    int _height = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Size of the window or headless frame in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& image,
                                                   const std::string& name) = 0;
    // The layout BeginFill's pixels are in.
    virtual PixelLayout NativeLayout() const { return PixelLayout::RGBA8; }
    // A texture to be filled in place (large pictures decoded straight into the texture's
    // memory); null when no texture of that size is possible. By default the pixels go through
    // a Bitmap and CreateTexture. `recycled`, a texture nothing else holds any more, lends its
    // memory when the renderer can refill it in place (no fresh allocation, no page faults);
    // otherwise it is freed before the new texture is made.
    virtual std::unique_ptr<TextureFill> BeginFill(int width, int height, const std::string& name,
                                                   std::shared_ptr<Texture> recycled = nullptr);
    // A texture that can be drawn into (photos, screenshots) and read back.
    virtual std::shared_ptr<Texture> CreateRenderTexture(int width, int height) = 0;
    // nullptr targets the output again.
    virtual void SetTarget(const std::shared_ptr<Texture>& target) = 0;

    virtual void Clear(const Color& color) = 0;
    // Axis-aligned copy of src (texture pixels) into dst (target pixels): the fast path.
    virtual void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                             const Color& color, BlendMode blend = BlendMode::Blend,
                             bool flipX = false, bool flipY = false) = 0;
    virtual void FillRect(const Rect& dst, const Color& color) = 0;
    // Textured (or plain when texture is null) triangles: rotated quads, skeleton attachments.
    virtual void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount,
                              BlendMode blend = BlendMode::Blend) = 0;

    // Clipping (scroll views): rectangles nest by intersection.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Pixels of the current target (or a part of it; an empty area reads the whole target),
    // straight RGBA. The area is clamped to the target.
    virtual Bitmap ReadPixels(const Rect& area) = 0;
    virtual void Present() = 0;

    // Size of the current target: the output, or the render texture drawn into.
    virtual int TargetWidth() const { return OutputWidth(); }
    virtual int TargetHeight() const { return OutputHeight(); }
    // The clip in force, in target pixels (the whole target when nothing clips).
    virtual Rect CurrentClip() const {
        return {0, 0, static_cast<float>(TargetWidth()), static_cast<float>(TargetHeight())};
    }
    // True when the output is a window shown to a person (it then wants a picture every frame);
    // false for the headless frame, which is drawn only when a picture is asked for.
    virtual bool ShowsWindow() const { return false; }
    // The renderer that owns the textures made here: itself, or the one a pass-through
    // renderer (a fingerprint) stands in front of. What a graphic keys its cached textures by.
    virtual Renderer& TextureOwner() { return *this; }
};

}  // namespace engine
