#pragma once
#include <memory>

#include "engine/render/Texture.h"

struct SDL_Texture;

namespace engine {

// A texture of an SDL renderer. It may outlive its renderer (a sprite kept by a test after the
// renderer went): the SDL object is then already gone and is not freed twice.
class SdlTexture final : public Texture {
  public:
    SdlTexture(SDL_Texture* texture, int width, int height, bool isTarget,
               std::weak_ptr<const void> rendererAlive);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool IsTarget() const { return _isTarget; }
    // Null once the renderer is gone.
    SDL_Texture* Handle() const { return _alive.expired() ? nullptr : _texture; }
    // Hands the SDL object over to a new owner (a texture refilled in place); this one then
    // frees nothing.
    SDL_Texture* Disown() {
        SDL_Texture* texture = Handle();
        _texture = nullptr;
        return texture;
    }
    // Decoded size in bytes (4 per pixel), for memory reports.
    size_t ByteSize() const { return static_cast<size_t>(_width) * _height * 4; }

  private:
    SDL_Texture* _texture;
    int _width;
    int _height;
    bool _isTarget;
    std::weak_ptr<const void> _alive;
};

}  // namespace engine
