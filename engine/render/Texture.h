#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A GPU (or software) texture owned by a Renderer. Shared by the sprites cut from it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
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
