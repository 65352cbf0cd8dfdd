#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Read-only access to the generated content folder and the source tree for content tests.
namespace content_test {

std::filesystem::path ContentDir();
std::filesystem::path SourceDir();

// Parses a JSON file; a missing or malformed file gives a discarded value.
nlohmann::json ReadJson(const std::filesystem::path& file);

struct PngSize {
    int width = 0, height = 0;
    bool ok = false;
};
// Reads the size from a PNG header.
PngSize ReadPngSize(const std::filesystem::path& file);

struct Sprite {
    std::string path;
    std::filesystem::path manifest;  // relative to the content folder
    std::filesystem::path page;      // absolute page file
    int pageIndex = 0, x = 0, y = 0, w = 0, h = 0;
    std::vector<int> border;  // empty when not sliced
    double pivotX = 0.5, pivotY = 0.5;
};

// Every sprite of every manifest in the content folder, in manifest order.
const std::vector<Sprite>& AllSprites();
// The sprites by resource path (a path listed twice keeps its first record).
const std::map<std::string, const Sprite*>& SpritesByPath();

// The rows of a markdown table that follows the heading `## <section>` in a document:
// each row's cells with backticks removed.
std::vector<std::vector<std::string>> MarkdownTable(const std::filesystem::path& doc,
                                                    const std::string& section);

// Expands a documented list of names: "A, B{X,Y}, C00–C03" gives A, BX, BY, C00, C01, C02, C03.
std::vector<std::string> ExpandNames(const std::string& list);

// A decoded PNG (RGBA) for looking at coverage.
class PageImage {
  public:
    explicit PageImage(const std::filesystem::path& file);
    bool Ok() const { return !_pixels.empty(); }
    // Pixels inside the rectangle whose alpha is at least minAlpha (0..255).
    long CountAlpha(int x, int y, int w, int h, int minAlpha) const;
    // The RGBA bytes of one pixel, or null outside the image.
    const unsigned char* Pixel(int x, int y) const;
    int Width() const { return _w; }
    int Height() const { return _h; }

  private:
    int _w = 0, _h = 0;
    std::vector<unsigned char> _pixels;
};

}  // namespace content_test
