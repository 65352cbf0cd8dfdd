/*
 * Reduces a frame's draw calls to one 64-bit number. Begin resets the state, then each call aimed
 * at the output mixes in an operation number followed by its arguments, and Fingerprint reads the
 * result. While a render texture is the target, the same calls go to the inner renderer and leave
 * the hash alone. The clip stack here covers the output only; the inner renderer keeps the one for
 * render textures.
 */
#include "engine/render/FingerprintRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {
constexpr uint64_t kSeed = 0xcbf29ce484222325ull;

// Rectangles and colours are folded in as the SDL renderer puts them on the screen: whole
// pixels by edges and bytes per channel, so that a bar growing by a tenth of a pixel, which
// draws the same pixels, is the same frame.
int64_t Edge(float v) {
    // lround has no defined result for NaN or infinity, so those count as 0.
    return std::isfinite(v) ? std::lround(v) : 0;
}

uint64_t Byte(float v) {
    // Values outside 0..1 are clamped first, so the result fits the eight bits MixColor gives it:
    // 0.5 becomes 128, and 1.7 becomes 255.
    return static_cast<uint64_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void FingerprintRenderer::Begin() {
    _hash = kSeed;
    _offscreen = false;
    _clips.clear();
}

// The running hash takes part in every step, so the order of the values counts as well as the
// values themselves.
void FingerprintRenderer::Mix(uint64_t value) {
    // splitmix64's finaliser over the running value: every bit of the input reaches every bit.
    uint64_t z = _hash ^ (value + 0x9e3779b97f4a7c15ull + (_hash << 6) + (_hash >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    _hash = z ^ (z >> 31);
}

void FingerprintRenderer::MixFloat(float value) {
    // -0 and 0 draw alike.
    Mix(value == 0 ? 0 : std::bit_cast<uint32_t>(value));
}

void FingerprintRenderer::MixRect(const Rect& rect) {
    const int64_t x0 = Edge(rect.x), y0 = Edge(rect.y);
    // The far edge is rounded, not the size: x 10.2 with width 5.0 or 5.1 ends at 15 both times,
    // so both mix a width of 5.
    const int64_t x1 = Edge(rect.x + rect.width), y1 = Edge(rect.y + rect.height);
    // Two coordinates share one value. The cast to 32 bits keeps a negative y from spreading its
    // sign over x in the upper half.
    Mix(static_cast<uint64_t>(x0) << 32 ^ static_cast<uint32_t>(y0));
    Mix(static_cast<uint64_t>(x1 - x0) << 32 ^ static_cast<uint32_t>(y1 - y0));
}

void FingerprintRenderer::MixColor(const Color& color) {
    Mix(Byte(color.r) << 24 | Byte(color.g) << 16 | Byte(color.b) << 8 | Byte(color.a));
}

void FingerprintRenderer::SetTarget(const std::shared_ptr<Texture>& target) {
    // The flag must follow the inner target, since every draw below picks its route by it; null
    // brings back fingerprinting.
    _offscreen = target != nullptr;
    _inner.SetTarget(target);
}

void FingerprintRenderer::Clear(const Color& color) {
    if (_offscreen) return _inner.Clear(color);
    Mix(1);
    MixColor(color);
}

void FingerprintRenderer::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                                      const Color& color, BlendMode blend, bool flipX, bool flipY) {
    if (_offscreen) return _inner.DrawTexture(texture, src, dst, color, blend, flipX, flipY);
    Mix(2);
    Mix(texture.Serial());
    MixRect(src);
    MixRect(dst);
    MixColor(color);
    // The flips take the two low bits and the blend mode those above, so no two combinations meet:
    // Add with flipX gives 4 | 2 = 6.
    Mix(static_cast<uint64_t>(blend) << 2 | (flipX ? 2u : 0u) | (flipY ? 1u : 0u));
}

void FingerprintRenderer::FillRect(const Rect& dst, const Color& color) {
    if (_offscreen) return _inner.FillRect(dst, color);
    Mix(3);
    MixRect(dst);
    MixColor(color);
}

void FingerprintRenderer::DrawGeometry(const Texture* texture, const Vertex* vertices,
                                       int vertexCount, const int* indices, int indexCount,
                                       BlendMode blend) {
    if (_offscreen) {
        return _inner.DrawGeometry(texture, vertices, vertexCount, indices, indexCount, blend);
    }
    Mix(4);
    // Texture serials start at 1, so 0 is free to mean plain triangles.
    Mix(texture ? texture->Serial() : 0);
    Mix(static_cast<uint64_t>(blend));
    for (int i = 0; i < vertexCount; ++i) {
        MixFloat(vertices[i].position.x);
        MixFloat(vertices[i].position.y);
        MixColor(vertices[i].color);
        MixFloat(vertices[i].uv.x);
        MixFloat(vertices[i].uv.y);
    }
    for (int i = 0; i < indexCount; ++i) Mix(static_cast<uint64_t>(indices[i]));
}

void FingerprintRenderer::PushClip(const Rect& rect) {
    if (_offscreen) return _inner.PushClip(rect);
    // Read before the push, so the new clip is cut to the one around it, or to the whole output
    // when it is the first.
    const Rect outer = CurrentClip();
    Rect r = rect;
    // A negative size or a position that isn't finite turns into an empty rectangle before it is
    // intersected.
    if (r.width < 0 || r.height < 0 || !std::isfinite(r.x) || !std::isfinite(r.y)) r = {};
    _clips.push_back(outer.Intersect(r));
    Mix(5);
    MixRect(_clips.back());
}

void FingerprintRenderer::PopClip() {
    if (_offscreen) return _inner.PopClip();
    // A pop without a push leaves the stack alone but still counts in the fingerprint.
    if (!_clips.empty()) _clips.pop_back();
    Mix(6);
}

Rect FingerprintRenderer::CurrentClip() const {
    if (_offscreen) return _inner.CurrentClip();
    if (!_clips.empty()) return _clips.back();
    return {0, 0, static_cast<float>(OutputWidth()), static_cast<float>(OutputHeight())};
}

}  // namespace engine
