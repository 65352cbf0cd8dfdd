#pragma once
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace contentgen {

// Owns a cairo image surface (ARGB32).
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
Surface MakeSurface(int width, int height);

// One picture to pack: a name (a sprite's resource path or a skeleton region name) and its pixels.
struct AtlasEntry {
    std::string name;
    Surface image;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    int border[4] = {0, 0, 0, 0};  // left, top, right, bottom; all zero = not sliced
};

struct Placement {
    int page = 0, x = 0, y = 0, w = 0, h = 0;
};

// Packs pictures into pages of at most pageSize², two pixels apart so filtering never bleeds.
// Packing is deterministic: entries are sorted by height, then name.
class AtlasBuilder {
  public:
    explicit AtlasBuilder(int pageSize = 2048) : _pageSize(pageSize) {}
    void Add(AtlasEntry entry);
    size_t Size() const { return _entries.size(); }

    // Writes "<stem>_<n>.png" pages into dir and returns the placements (same order as added).
    std::vector<Placement> WritePages(const std::filesystem::path& dir, const std::string& stem);

    // Writes pages plus "<stem>.atlas.json", the sprite manifest the game's resources read.
    void WriteSpriteAtlas(const std::filesystem::path& dir, const std::string& stem);

    const std::vector<AtlasEntry>& Entries() const { return _entries; }
    const std::vector<std::pair<int, int>>& PageSizes() const { return _pageSizes; }

  private:
    int _pageSize;
    std::vector<AtlasEntry> _entries;
    std::vector<std::pair<int, int>> _pageSizes;
};

// Writes one surface as PNG, creating parent folders; throws on failure.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace contentgen
