#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing into the output: every draw there is folded into a 64-bit
// fingerprint of the frame instead (textures by serial, rectangles, colours, vertices, clips).
// Two passes with the same fingerprint put the same pixels on the screen, so a window need not
// draw the second one. Textures are made and render textures drawn by the real renderer
// behind it, so what a graphic prepares while drawing is ready for the real pass.
class FingerprintRenderer final : public Renderer {
  public:
    explicit FingerprintRenderer(Renderer& inner) : _inner(inner) {}

    // Starts a new fingerprint.
    void Begin();
    uint64_t Fingerprint() const { return _hash; }
    // Folds a value of the caller's own into the fingerprint (a graphic that tells its
    // look apart more cheaply, or more coarsely, than its draws would).
    void Mix(uint64_t value);

    int OutputWidth() const override { return _inner.OutputWidth(); }
    int OutputHeight() const override { return _inner.OutputHeight(); }
    std::shared_ptr<Texture> CreateTexture(const Bitmap& image, const std::string& name) override {
        return _inner.CreateTexture(image, name);
    }
    PixelLayout NativeLayout() const override { return _inner.NativeLayout(); }
    std::unique_ptr<TextureFill> BeginFill(int width, int height, const std::string& name,
                                           std::shared_ptr<Texture> recycled = nullptr) override {
        return _inner.BeginFill(width, height, name, std::move(recycled));
    }
    std::shared_ptr<Texture> CreateRenderTexture(int width, int height) override {
        return _inner.CreateRenderTexture(width, height);
    }
    void SetTarget(const std::shared_ptr<Texture>& target) override;
    void Clear(const Color& color) override;
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, const Color& color,
                     BlendMode blend = BlendMode::Blend, bool flipX = false,
                     bool flipY = false) override;
    void FillRect(const Rect& dst, const Color& color) override;
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount,
                      BlendMode blend = BlendMode::Blend) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    Bitmap ReadPixels(const Rect& area) override { return _inner.ReadPixels(area); }
    void Present() override {}
    int TargetWidth() const override { return _inner.TargetWidth(); }
    int TargetHeight() const override { return _inner.TargetHeight(); }
    Rect CurrentClip() const override;
    bool ShowsWindow() const override { return _inner.ShowsWindow(); }
    Renderer& TextureOwner() override { return _inner.TextureOwner(); }

  private:
    void MixFloat(float value);
    void MixRect(const Rect& rect);
    void MixColor(const Color& color);

    Renderer& _inner;
    uint64_t _hash = 0;
    // Drawing into a render texture goes to the real renderer.
    bool _offscreen = false;
    std::vector<Rect> _clips;
};

}  // namespace engine
