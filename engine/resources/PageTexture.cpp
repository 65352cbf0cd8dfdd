#include "engine/resources/PageTexture.h"

#include "engine/resources/PageCache.h"

namespace engine {

PageTexture::PageTexture(std::weak_ptr<PageCache> cache, PictureSource source, std::string name)
    : _source(std::move(source)), _cache(std::move(cache)) {
    SetName(std::move(name));
}

PageTexture::~PageTexture() {
    if (std::shared_ptr<PageCache> cache = _cache.lock()) cache->Forget(*this);
}

const Texture* PageTexture::Backing() const {
    if (std::shared_ptr<PageCache> cache = _cache.lock()) return cache->Acquire(*this);
    // The resources are gone: what is resident stays drawable, nothing new is decoded.
    return _texture.get();
}

}  // namespace engine
