#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_Texture;

namespace engine {

class SdlTexture;

// The Renderer on SDL2. Two ways to make one, drawing the same frame:
// - on a window: SDL's accelerated renderer (vsync off), SDL's software renderer on the window
//   as a fallback where no accelerated one exists;
// - headless: SDL's software renderer on an off-screen surface, which needs no display and no
//   video subsystem at all.
class SdlRenderer final : public Renderer {
  public:
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height);
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int OutputWidth() const override;
    int OutputHeight() const override;
    // Headless: the frame takes a new size (a script's resize, a test's window shape); false
    // (logged) when that size is not possible. A window's output follows the window instead.
    bool ResizeOutput(int width, int height);
    int TargetWidth() const override;
    int TargetHeight() const override;
    bool ShowsWindow() const override { return _window != nullptr; }

    std::shared_ptr<Texture> CreateTexture(const Bitmap& image, const std::string& name) override;
    std::shared_ptr<Texture> CreateRenderTexture(int width, int height) override;
    PixelLayout NativeLayout() const override;
    // In software (headless) the pixels are the texture's own memory; on a GPU they are one
    // buffer per fill, uploaded by Finish.
    std::unique_ptr<TextureFill> BeginFill(int width, int height, const std::string& name,
                                           std::shared_ptr<Texture> recycled = nullptr) override;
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
    Rect CurrentClip() const override;

    Bitmap ReadPixels(const Rect& area) override;
    void Present() override;

    // Largest texture side this renderer accepts.
    int MaxTextureSize() const { return _maxTextureSize; }
    // Name of SDL's back end in use ("software", "opengl", ...).
    const std::string& BackendName() const { return _backendName; }
    SDL_Renderer* Handle() const { return _renderer; }

    // Pixels on their way to a GPU texture, reused from one fill to the next (main thread).
    struct UploadBuffer {
        std::vector<uint8_t> bytes;
        bool lent = false;
    };

  private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    SDL_Texture* HandleOf(const Texture& texture) const;
    bool DrawsInSoftware() const { return _surface != nullptr || _backendName == "software"; }
    void ApplyClip();
    std::vector<Rect>& Clips() { return _target ? _targetClips : _outputClips; }
    const std::vector<Rect>& Clips() const { return _target ? _targetClips : _outputClips; }
    bool ClippedAway() const;

    SDL_Renderer* _renderer;
    SDL_Window* _window;    // not owned
    SDL_Surface* _surface;  // owned; headless only
    // Headless after a resize: the frame, since SDL's software renderer can't change surface.
    std::shared_ptr<Texture> _output;
    std::shared_ptr<const void> _alive;
    std::shared_ptr<Texture> _target;
    std::vector<Rect> _outputClips;
    std::vector<Rect> _targetClips;
    std::vector<SDL_Vertex> _vertexScratch;
    // Whether SDL's software rasterizer would overflow on this textured triangle.
    static bool SoftwareTriangleTooLarge(const Vertex& a, const Vertex& b, const Vertex& c,
                                         const Texture& texture);
    // The triangles, those too large split into quarters until they are not.
    void DrawSplitTriangles(SDL_Texture* handle, const Texture& texture, const Vertex* vertices,
                            const int* indices, int count);
    std::vector<uint8_t> _pixelScratch;
    std::shared_ptr<UploadBuffer> _uploadBuffer = std::make_shared<UploadBuffer>();
    int _maxTextureSize = 2048;
    std::string _backendName;
};

}  // namespace engine
