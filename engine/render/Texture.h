#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Byte order of one 32-bit pixel in memory.
enum class PixelLayout : uint16_t {
    BGRA8 = 1,  // B, G, R, A: SDL's ARGB8888 on a little-endian machine
    RGBA8 = 2,  // R, G, B, A
};

// A GPU (or software) texture owned by a Renderer. Shared by the sprites cut from it.
class Texture {
  public:
    Texture();
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // Unique per texture made in this process (an address may be reused by a later texture):
    // what tells two drawn frames apart.
    uint64_t Serial() const { return _serial; }
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The texture a renderer draws: itself, or for a picture loaded on demand the decoded one
    // (decoding it now if it is not resident); null when it cannot be had.
    virtual const Texture* Backing() const { return this; }
    // True only when no pixel is see-through (a picture with no alpha channel): drawn over the
    // whole target it hides everything under it.
    virtual bool Opaque() const { return false; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

  private:
    std::string _name;
    uint64_t _serial;
};

// Straight (not premultiplied) RGBA8 pixels, row by row from the top. (Named Bitmap so that
// the UI component that shows a sprite can be called Image.)
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return width == 0 || height == 0; }
};

}  // namespace engine
