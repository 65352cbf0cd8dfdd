/*
 * Draws frames through an SDL renderer, into a window or into a surface in memory, and turns
 * pictures into SDL textures. Pixels arrive whole through CreateTexture, or are written into the
 * memory of a BeginFill object whose Finish yields the texture. SetTarget decides where drawing
 * goes and with it which of two clip stacks is in force, so ApplyClip runs after each change of
 * target or clip. Draw calls look up the SDL handle, leave early when the clip is empty, and set
 * the SDL state they depend on themselves. Textures and fills hold a weak reference to _alive,
 * which tells them whether the renderer still exists.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SdlTexture.h"

namespace engine {
namespace {

// The pixel format both back ends blit fastest; textures are converted to it once on upload.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamps before scaling, so a channel outside 0 to 1 cannot wrap around in the byte. It rounds to
// the nearest value: 0.5 gives 127.5 and becomes 128, where a plain cast would give 127.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Blend:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Most pictures made from bitmaps are text and small icons; only that much scratch is kept.
constexpr size_t kScratchKeptBytes = size_t{1} << 20;

// Snaps to whole pixels by edges, so that pieces sharing an edge (nine-slice parts) never leave
// a gap or overlap between them.
SDL_Rect SnapRect(const Rect& r) {
    // A piece at x 0.4 that is 10.3 wide ends at 10.7 and covers pixels 0 to 11; its neighbour
    // starts at 10.7, also rounded to 11. Rounding the width alone would give 10 and leave one
    // column open. A piece thinner than a pixel can come out with width 0, which callers have to
    // check for.
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Takes over the renderer and, when headless, the surface; the window stays the caller's. The int
// behind _alive has no meaning: only its lifetime counts, as textures and fills watch it through
// weak pointers.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : _renderer(renderer), _window(window), _surface(surface), _alive(std::make_shared<int>(0)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _backendName = info.name ? info.name : "";
        const int maxSide = std::min(info.max_texture_width, info.max_texture_height);
        // The shorter of the two limits counts, since one number has to hold for both sides. If
        // the query fails, or only one limit is reported as 0, the default from the header stays.
        if (maxSide > 0) _maxTextureSize = maxSide;
        // The software renderer reports no limit.
        if (info.max_texture_width == 0 && info.max_texture_height == 0) _maxTextureSize = 16384;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Makes the surface first and then a software renderer that draws into it. The surface stays
// separately owned, so it is freed here if the renderer fails and otherwise by the destructor.
// Returns null on any failure, with the reason logged.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("The headless frame size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is not usable.");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    if (!surface) {
        Log::Error(std::string("Could not create the headless frame: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Could not create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, surface));
}

// Tries an accelerated renderer that can draw into textures, which CreateRenderTexture relies on,
// and falls back to software with a warning. The -1 lets SDL pick the first driver that fits the
// flags. A null window gives null without a log entry.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing the window in software.");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Could not create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr));
}

SdlRenderer::~SdlRenderer() {
    // These two go while _alive still holds, because their handles turn null once it expires. The
    // surface comes last, since the software renderer draws into it until it is destroyed.
    _target.reset();
    _output.reset();
    _alive.reset();  // textures still held elsewhere must not free their SDL objects now
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

// Gives a headless renderer a new frame by drawing into a render texture instead of the surface.
// The old frame stays in use when the new one cannot be made, and the old picture is not copied
// over. An unchanged size returns true at once and keeps the pixels.
bool SdlRenderer::ResizeOutput(int width, int height) {
    if (!_surface) return false;
    if (width == OutputWidth() && height == OutputHeight()) return true;
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) {
        Log::Error("The headless frame size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is not usable.");
        return false;
    }
    std::shared_ptr<Texture> output = CreateRenderTexture(width, height);
    if (!output) return false;
    output->SetName("HeadlessFrame");
    _output = std::move(output);
    // With no render texture set, SDL still points at the former frame and has to be moved to the
    // new one. If one is set, drawing goes on there, and the next SetTarget(nullptr) picks up the
    // new frame.
    if (!_target) SetTarget(nullptr);
    return true;
}

// _output is asked first: after a resize the surface still exists with its first size, which is no
// longer that of the frame. For a window the size is queried on each call, so it follows the
// window, and it is 0 when the query fails.
int SdlRenderer::OutputWidth() const {
    if (_output) return _output->Width();
    if (_surface) return _surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    if (_output) return _output->Height();
    if (_surface) return _surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

int SdlRenderer::TargetWidth() const {
    return _target ? _target->Width() : OutputWidth();
}
int SdlRenderer::TargetHeight() const {
    return _target ? _target->Height() : OutputHeight();
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& image, const std::string& name) {
    // The byte count is worked out in size_t, after negative sides are ruled out: 40000 x 40000 x
    // 4 is 6,400,000,000, too much for an int. A buffer longer than needed is accepted and its
    // tail ignored.
    if (image.Empty() || image.width < 0 || image.height < 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("The picture for texture \"" + name + "\" is empty or incomplete.");
        return nullptr;
    }
    if (image.width > _maxTextureSize || image.height > _maxTextureSize) {
        Log::Error("The picture for texture \"" + name + "\" is larger than " +
                   std::to_string(_maxTextureSize) + " pixels on a side.");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) {
        Log::Error("Could not create texture \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    const int pitch = image.width * 4;
    _pixelScratch.resize(static_cast<size_t>(pitch) * image.height);
    // SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in memory on any machine, as Bitmap stores
    // them. Rows are packed without padding in both buffers, so one pitch serves both: a picture 3
    // pixels wide has rows of 12 bytes.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                      kTextureFormat, _pixelScratch.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, _pixelScratch.data(), pitch);
    // Labels and icons reuse it every frame; a whole page's worth is not kept for them.
    if (_pixelScratch.capacity() > kScratchKeptBytes) _pixelScratch = {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto result = std::make_shared<SdlTexture>(texture, image.width, image.height, false, _alive);
    result->SetName(name);
    return result;
}

std::shared_ptr<Texture> SdlRenderer::CreateRenderTexture(int width, int height) {
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) {
        Log::Error("A render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " pixels is not possible.");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Error(std::string("Could not create a render texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto result = std::make_shared<SdlTexture>(texture, width, height, true, _alive);
    result->SetName("RenderTexture");
    return result;
}

// ARGB8888 names the bits of a 32-bit number from the top down, so a little-endian machine stores
// the bytes as B, G, R, A. Fills write straight into such memory, and this tells them the order.
PixelLayout SdlRenderer::NativeLayout() const {
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? PixelLayout::BGRA8 : PixelLayout::RGBA8;
}

namespace {

using UploadBuffer = SdlRenderer::UploadBuffer;

// Holds an SDL texture and the memory its pixels are written to until Finish turns them into an
// SdlTexture. Until then the fill owns the SDL texture, so dropping an unfinished fill frees it.
// The upload buffer is shared with the renderer, so its memory stays valid even if the renderer
// goes first.
class SdlTextureFill final : public TextureFill {
  public:
    // GPU renderers: the pixels go through `spare` when it is not lent out already (the usual
    // case: one page decoded at a time), else through a buffer of the fill's own.
    SdlTextureFill(SDL_Texture* texture, int width, int height, bool locked, std::string name,
                   std::weak_ptr<const void> alive, std::shared_ptr<UploadBuffer> spare)
        : _texture(texture), _locked(locked), _name(std::move(name)), _alive(std::move(alive)) {
        _width = width;
        _height = height;
        if (_locked) {
            void* pixels = nullptr;
            int pitch = 0;
            // If the lock fails, _pixels stays null and Usable() reports it; BeginFill then drops
            // the fill, which also frees the texture.
            if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) == 0) {
                _pixels = static_cast<uint8_t*>(pixels);
                _pitch = pitch;
            }
            return;
        }
        const size_t size = static_cast<size_t>(width) * height * 4;
        if (spare && !spare->lent) {
            _borrowed = std::move(spare);
            _borrowed->lent = true;
            // The buffer only grows, and bytes from an earlier fill are not cleared. Whoever fills
            // it must write each pixel, or parts of the previous picture show up in this one.
            if (_borrowed->bytes.size() < size) _borrowed->bytes.resize(size);
            _pixels = _borrowed->bytes.data();
        } else {
            _own.resize(size);
            _pixels = _own.data();
        }
        _pitch = width * 4;
    }
    ~SdlTextureFill() override {
        // Given back here and not in Finish, so a fill begun while this object still exists gets a
        // buffer of its own, even if this one is already finished.
        if (_borrowed) _borrowed->lent = false;
        if (_texture && !_alive.expired()) SDL_DestroyTexture(_texture);
    }
    bool Usable() const { return _pixels != nullptr; }

    // Works once: the SDL texture passes to the result, so a second call returns null, as does a
    // call after the renderer is gone. The pixel memory must not be touched afterwards, because
    // the lock has ended or the fill's own buffer has been released.
    std::shared_ptr<Texture> Finish() override {
        if (!_texture || _alive.expired()) return nullptr;
        if (_locked) {
            SDL_UnlockTexture(_texture);
        } else {
            SDL_UpdateTexture(_texture, nullptr, _pixels, _pitch);
            _own = {};
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
        auto result = std::make_shared<SdlTexture>(_texture, _width, _height, false, _alive);
        result->SetName(_name);
        // Ownership has moved to the result; without this the destructor would destroy a texture
        // that is in use.
        _texture = nullptr;
        return result;
    }

  private:
    SDL_Texture* _texture;
    bool _locked;
    std::string _name;
    std::weak_ptr<const void> _alive;
    std::shared_ptr<UploadBuffer> _borrowed;
    std::vector<uint8_t> _own;
};

}  // namespace

std::unique_ptr<TextureFill> SdlRenderer::BeginFill(int width, int height, const std::string& name,
                                                    std::shared_ptr<Texture> recycled) {
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) {
        Log::Error("The picture for texture \"" + name + "\" is not of a usable size.");
        return nullptr;
    }
    // In software the texture is locked and written directly, which SDL allows only for streaming
    // textures. Otherwise a static texture receives its pixels in one upload from Finish.
    const bool inPlace = DrawsInSoftware();
    const int access = inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = nullptr;
    // The old texture is taken over only if this call holds the last reference, since anyone else
    // holding it would see its picture change. The caller therefore has to move its pointer in;
    // passing a copy makes the count 2 and rules out reuse. Format, access and size must match
    // too, as SDL cannot change them on an existing texture.
    if (auto* old = dynamic_cast<SdlTexture*>(recycled.get());
        old && recycled.use_count() == 1 && !old->IsTarget() && old->Handle()) {
        Uint32 format = 0;
        int oldAccess = 0, w = 0, h = 0;
        if (SDL_QueryTexture(old->Handle(), &format, &oldAccess, &w, &h) == 0 &&
            format == kTextureFormat && oldAccess == access && w == width && h == height) {
            texture = old->Disown();
        }
    }
    // Freed before the new one is made, so that the two never add up.
    recycled.reset();
    if (!texture) texture = SDL_CreateTexture(_renderer, kTextureFormat, access, width, height);
    if (!texture) {
        Log::Error("Could not create texture \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    auto fill = std::make_unique<SdlTextureFill>(texture, width, height, inPlace, name, _alive,
                                                 inPlace ? nullptr : _uploadBuffer);
    if (!fill->Usable()) {
        Log::Error("Could not write into texture \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    return fill;
}

// Goes through Backing(), so the object passed in need not be the SdlTexture itself. Null means
// there is nothing to draw: no backing, a texture of another kind, or one whose renderer is gone.
// The draw calls then return without logging.
SDL_Texture* SdlRenderer::HandleOf(const Texture& drawn) const {
    const Texture* backing = drawn.Backing();
    if (!backing) return nullptr;
    const Texture& texture = *backing;
    const auto* sdl = dynamic_cast<const SdlTexture*>(&texture);
    return sdl ? sdl->Handle() : nullptr;
}

// Null returns to the frame. A target that is refused leaves the current one and its clips as they
// were, since members change only after SDL has agreed.
void SdlRenderer::SetTarget(const std::shared_ptr<Texture>& target) {
    if (target) {
        const auto* sdl = dynamic_cast<const SdlTexture*>(target.get());
        if (!sdl || !sdl->IsTarget() || !sdl->Handle()) {
            Log::Error("Only a render texture of this renderer can be drawn into.");
            return;
        }
        if (SDL_SetRenderTarget(_renderer, sdl->Handle()) != 0) {
            Log::Error(std::string("Could not draw into the render texture: ") + SDL_GetError());
            return;
        }
        _target = target;
        // A render texture starts without clips each time it is set, even if it was already the
        // target. The frame's own clips wait in _outputClips and apply again after
        // SetTarget(nullptr).
        _targetClips.clear();
    } else {
        // After a headless resize the frame is itself a texture, so null would lead back to the
        // old surface.
        SDL_SetRenderTarget(_renderer, _output ? HandleOf(*_output) : nullptr);
        _target.reset();
    }
    // Has to follow the change of _target, because Clips() picks its stack by it.
    ApplyClip();
}

// SDL_RenderClear ignores the clip and replaces what is there without blending, so this wipes the
// whole target even while a clip is set.
void SdlRenderer::Clear(const Color& color) {
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           ToByte(color.a));
    SDL_RenderClear(_renderer);
}

bool SdlRenderer::ClippedAway() const {
    const auto& clips = Clips();
    return !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0);
}

void SdlRenderer::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                              const Color& color, BlendMode blend, bool flipX, bool flipY) {
    SDL_Texture* handle = HandleOf(texture);
    if (!handle || color.a <= 0 || ClippedAway()) return;
    const SDL_Rect dstRect = SnapRect(dst);
    if (dstRect.w <= 0 || dstRect.h <= 0) return;
    const SDL_Rect srcRect = SnapRect(src);
    if (srcRect.w <= 0 || srcRect.h <= 0) return;
    // Tint, alpha and blend mode stay on the SDL texture after a draw, so all three are set each
    // time; otherwise a sprite would inherit the look of the one drawn before it from the same
    // texture.
    SDL_SetTextureColorMod(handle, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(handle, ToByte(color.a));
    SDL_SetTextureBlendMode(handle, ToSdl(blend));
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopy(_renderer, handle, &srcRect, &dstRect);
    } else {
        SDL_RenderCopyEx(_renderer, handle, &srcRect, &dstRect, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::FillRect(const Rect& dst, const Color& color) {
    if (color.a <= 0 || ClippedAway()) return;
    const SDL_Rect rect = SnapRect(dst);
    if (rect.w <= 0 || rect.h <= 0) return;
    // An opaque colour hides what lies under it, so blending can be turned off with the same
    // result.
    SDL_SetRenderDrawBlendMode(_renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           ToByte(color.a));
    SDL_RenderFillRect(_renderer, &rect);
}

// Without indices, each run of three vertices is a triangle; without a texture, the vertex colours
// alone are drawn. Texture coordinates are fractions of the texture's size, as SDL_RenderGeometry
// expects. Vertices are converted into _vertexScratch, whose memory is kept between calls.
void SdlRenderer::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
    if (!vertices || vertexCount < 3 || ClippedAway()) return;
    SDL_Texture* handle = nullptr;
    if (texture) {
        handle = HandleOf(*texture);
        if (!handle) return;
        // Vertex colours carry the tint; the texture's own modulation must not add to it.
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
        SDL_SetTextureBlendMode(handle, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
    }
    // Checked before anything is sent, since each index is used to read the vertex array. One bad
    // index drops the whole call, so a mesh is never drawn in part.
    if (indices) {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] < 0 || indices[i] >= vertexCount) {
                Log::Error("Triangles refer to a vertex that does not exist; not drawn.");
                return;
            }
        }
    }
    _vertexScratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& out = _vertexScratch[static_cast<size_t>(i)];
        out.position = {v.position.x, v.position.y};
        out.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out.tex_coord = {v.uv.x, v.uv.y};
    }
    if (texture && DrawsInSoftware()) {
        const int count = indices ? indexCount : vertexCount;
        auto corner = [&](int i) -> const Vertex& { return vertices[indices ? indices[i] : i]; };
        bool tooLarge = false;
        for (int i = 0; i + 2 < count && !tooLarge; i += 3) {
            tooLarge = SoftwareTriangleTooLarge(corner(i), corner(i + 1), corner(i + 2), *texture);
        }
        // A single oversized triangle sends the entire batch through the split path, which keeps
        // the triangles in their order, so overlapping ones still cover each other the same way.
        if (tooLarge) {
            DrawSplitTriangles(handle, *texture, vertices, indices, count);
            return;
        }
    }
    SDL_RenderGeometry(_renderer, handle, _vertexScratch.data(), vertexCount, indices,
                       indices ? indexCount : 0);
}

// SDL's software rasterizer keeps a vertex's texel coordinate times the triangle's doubled
// area (in half pixels) in a 32-bit int: a triangle of some 130,000 pixels sampled from far
// into a 2048-pixel page overflows it and comes out as streaks of the wrong texels (a doll
// drawn four times its page's size in a photo). Such triangles go out as smaller ones.
bool SdlRenderer::SoftwareTriangleTooLarge(const Vertex& a, const Vertex& b, const Vertex& c,
                                           const Texture& texture) {
    // The cross product is twice the triangle's area in pixels. With legs of 512 pixels it is
    // 262,144, or 1,048,576 after the factor 4; sampled up to texel 1024, that times 1025 is
    // 1,074,790,400, just over the limit. Legs of 256 give 268,697,600 and pass. Doubles are used
    // because the product may exceed the very range being tested.
    const double cross = (static_cast<double>(b.position.x) - a.position.x) *
                             (static_cast<double>(c.position.y) - a.position.y) -
                         (static_cast<double>(b.position.y) - a.position.y) *
                             (static_cast<double>(c.position.x) - a.position.x);
    // It works in half pixels: the cross product counts quarters.
    const double area = std::fabs(cross) * 4;
    double texel = 0;
    for (const Vertex* v : {&a, &b, &c}) {
        texel = std::max({texel, std::fabs(static_cast<double>(v->uv.x)) * texture.Width(),
                          std::fabs(static_cast<double>(v->uv.y)) * texture.Height()});
    }
    // Half the int's range, for the rounding of the coordinates on the way.
    return area * (texel + 1) >= 1073741824.0;
}

// Works on the float vertices and rounds colours to bytes only on output, so repeated halving does
// not add up rounding errors. Position, colour and texture coordinates are all halved linearly, so
// the pieces show the same picture as the whole. Everything goes to SDL in one call without
// indices.
void SdlRenderer::DrawSplitTriangles(SDL_Texture* handle, const Texture& texture,
                                     const Vertex* vertices, const int* indices, int count) {
    std::vector<SDL_Vertex> out;
    auto mid = [](const Vertex& p, const Vertex& q) {
        return Vertex{{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
                      {(p.color.r + q.color.r) * 0.5f, (p.color.g + q.color.g) * 0.5f,
                       (p.color.b + q.color.b) * 0.5f, (p.color.a + q.color.a) * 0.5f},
                      {(p.uv.x + q.uv.x) * 0.5f, (p.uv.y + q.uv.y) * 0.5f}};
    };
    auto emit = [&](const Vertex& v) {
        out.push_back({{v.position.x, v.position.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.uv.x, v.uv.y}});
    };
    // Each split quarters the area; ten levels cover any triangle a target can hold.
    std::vector<std::pair<std::array<Vertex, 3>, int>> pending;
    // Each input triangle is fully worked off before the next is begun, which preserves drawing
    // order between them. The order of the pieces within one does not matter, as they do not
    // overlap.
    for (int i = 0; i + 2 < count; i += 3) {
        const auto at = [&](int k) { return vertices[indices ? indices[i + k] : i + k]; };
        pending.push_back({{at(0), at(1), at(2)}, 0});
        while (!pending.empty()) {
            // Copied, not referenced, because pop_back() destroys the element and the pushes below
            // may move the vector's memory.
            const auto [t, depth] = pending.back();
            pending.pop_back();
            // A triangle at depth 10 is output whatever its size, so the loop also ends for
            // coordinates that never become small enough. The 512-pixel triangle sampled up to
            // texel 1024 passes after one split: four pieces, 12 vertices.
            if (depth >= 10 || !SoftwareTriangleTooLarge(t[0], t[1], t[2], texture)) {
                for (const Vertex& v : t) emit(v);
                continue;
            }
            const Vertex ab = mid(t[0], t[1]), bc = mid(t[1], t[2]), ca = mid(t[2], t[0]);
            // Three corner pieces and the middle one, each with half the side lengths and the same
            // winding as the original.
            pending.push_back({{t[0], ab, ca}, depth + 1});
            pending.push_back({{ab, t[1], bc}, depth + 1});
            pending.push_back({{ca, bc, t[2]}, depth + 1});
            pending.push_back({{ab, bc, ca}, depth + 1});
        }
    }
    SDL_RenderGeometry(_renderer, handle, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

// Each clip is cut down by the one beneath it, or by the target's bounds if it is the first, so an
// inner clip cannot open up what an outer one hides. Only the top of the stack then needs to go to
// SDL.
void SdlRenderer::PushClip(const Rect& rect) {
    auto& clips = Clips();
    const Rect whole{0, 0, static_cast<float>(TargetWidth()), static_cast<float>(TargetHeight())};
    const Rect outer = clips.empty() ? whole : clips.back();
    Rect r = rect;
    // An unusable rectangle is replaced but still pushed, so the caller's matching PopClip() does
    // not remove someone else's clip.
    if (r.width < 0 || r.height < 0 || !std::isfinite(r.x) || !std::isfinite(r.y)) r = {};
    clips.push_back(outer.Intersect(r));
    ApplyClip();
}

// Clips come off in reverse order, and the one below takes effect again at once. It acts on the
// current target's stack, so a clip has to be popped before the target changes.
void SdlRenderer::PopClip() {
    auto& clips = Clips();
    if (clips.empty()) {
        Log::Warning("A clip was removed that was never added.");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

Rect SdlRenderer::CurrentClip() const {
    const auto& clips = Clips();
    if (!clips.empty()) return clips.back();
    return {0, 0, static_cast<float>(TargetWidth()), static_cast<float>(TargetHeight())};
}

void SdlRenderer::ApplyClip() {
    const auto& clips = Clips();
    if (clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // A clip can have a width above 0 and still cover no pixel: x 10 and width 0.3 snap to 10 and
    // 10. ClippedAway() compares the unsnapped size and lets such draws through, so the rectangle
    // below is what stops them.
    SDL_Rect rect = SnapRect(clips.back());
    // An empty clip draws nothing: ClippedAway() skips the draws; SDL gets a one-pixel clip
    // outside the target in case anything reaches it.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &rect);
}

// Reads from the current target, be it the frame or a render texture. An area without a positive
// size means the whole target; one that lies outside gives an empty Bitmap without a log entry,
// while a failed read is logged and also gives an empty one. The result is sized by snapped edges:
// x 10.4 and width 5.3 reads pixels 10 to 16, 6 columns.
Bitmap SdlRenderer::ReadPixels(const Rect& area) {
    const int targetW = TargetWidth(), targetH = TargetHeight();
    SDL_Rect rect{0, 0, targetW, targetH};
    if (area.width > 0 && area.height > 0) {
        const Rect clamped =
            Rect{0, 0, static_cast<float>(targetW), static_cast<float>(targetH)}.Intersect(area);
        rect = SnapRect(clamped);
    }
    Bitmap image;
    if (rect.w <= 0 || rect.h <= 0) return image;
    image.width = rect.w;
    image.height = rect.h;
    image.rgba.resize(static_cast<size_t>(rect.w) * rect.h * 4);
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             rect.w * 4) != 0) {
        Log::Error(std::string("Could not read the frame's pixels: ") + SDL_GetError());
        return {};
    }
    return image;
}

// SDL does not promise that the frame's contents survive this call, so ReadPixels has to come
// before it and the next frame should be drawn in full.
void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
}

}  // namespace engine
