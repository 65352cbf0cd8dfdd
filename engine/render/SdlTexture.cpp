/*
 * Pairs an SDL texture with its size and frees it only while the renderer's token lives, since SDL
 * destroys a renderer's textures with it.
 */
#include "engine/render/SdlTexture.h"

#include <SDL.h>

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, bool isTarget,
                       std::weak_ptr<const void> rendererAlive)
    : _texture(texture),
      _width(width),
      _height(height),
      _isTarget(isTarget),
      _alive(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
    if (_texture && !_alive.expired()) SDL_DestroyTexture(_texture);
}

}  // namespace engine
