#pragma once
#include <future>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/TexturePageFile.h"

namespace engine {

class PageCache;

// A picture of the content folder that is decoded when it is first drawn (or fetched ahead
// off the main thread) and may be released again when the texture budget needs the room; its
// size is known from the file's header without decoding it. Sprites share it like any texture.
class PageTexture final : public Texture {
  public:
    PageTexture(std::weak_ptr<PageCache> cache, PictureSource source, std::string name);
    ~PageTexture() override;
    PageTexture(const PageTexture&) = delete;
    PageTexture& operator=(const PageTexture&) = delete;

    int Width() const override { return _source.TextureWidth(); }
    int Height() const override { return _source.TextureHeight(); }
    // The decoded texture, decoding (or finishing a fetch ahead) now when it is not resident.
    const Texture* Backing() const override;
    bool Opaque() const override { return _source.opaque; }

    bool Resident() const { return _texture != nullptr; }
    bool Fetching() const { return _fill != nullptr; }
    size_t ByteSize() const { return static_cast<size_t>(Width()) * Height() * 4; }
    const PictureSource& Source() const { return _source; }
    // Unscaled time of its last draw.
    double LastUse() const { return _lastUse; }

  private:
    friend class PageCache;

    mutable PictureSource _source;  // the page file is forgotten when it turns out damaged
    std::weak_ptr<PageCache> _cache;
    mutable std::shared_ptr<Texture> _texture;
    mutable double _lastUse = 0;
    mutable uint64_t _lastFrame = 0;
    // A fetch ahead in flight: the texture being filled and the worker filling it (declared
    // after the fill so that it is waited for before the fill goes).
    mutable std::unique_ptr<TextureFill> _fill;
    mutable std::future<std::string> _decoding;
    mutable bool _failed = false;
};

}  // namespace engine
