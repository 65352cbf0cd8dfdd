#include "engine/render/Renderer.h"

#include <atomic>

namespace engine {

Texture::Texture() {
    // Textures are made on worker threads too (decoded pages).
    static std::atomic<uint64_t> next{1};
    _serial = next.fetch_add(1, std::memory_order_relaxed);
}

namespace {

// The portable way: pixels gathered in a Bitmap, then handed to CreateTexture.
class BitmapFill final : public TextureFill {
  public:
    // The renderer is held by reference and must outlive the fill. _pixels points into _image,
    // which must not be resized afterwards.
    BitmapFill(Renderer& renderer, int width, int height, std::string name)
        : _renderer(renderer), _name(std::move(name)) {
        _image.width = width;
        _image.height = height;
        _image.rgba.resize(static_cast<size_t>(width) * height * 4);
        _pixels = _image.rgba.data();
        _pitch = width * 4;
        _width = width;
        _height = height;
    }
    std::shared_ptr<Texture> Finish() override { return _renderer.CreateTexture(_image, _name); }

  private:
    Renderer& _renderer;
    std::string _name;
    Bitmap _image;
};

}  // namespace

std::unique_ptr<TextureFill> Renderer::BeginFill(int width, int height, const std::string& name,
                                                 std::shared_ptr<Texture> recycled) {
    recycled.reset();
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_unique<BitmapFill>(*this, width, height, name);
}

}  // namespace engine
