#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
    int pixelSize = 16;
    bool bold = false;
    bool wrap = true;
    int maxWidth = 0;  // pixels; lines break to stay within it when wrapping
    float lineSpacing = 1;
};

// A text broken into lines and measured, in pixels at one font size. Explicit line breaks always
// break; with wrapping, lines break at spaces, and a word wider than the line breaks between
// characters (which also wraps texts written without spaces). Characters the rounded face lacks
// are drawn in the fallback face, each on the rounded face's baseline; the rest keeps its face.
class TextLayout {
  public:
    static TextLayout Build(std::string_view text, const TextLayoutOptions& options);

    const std::vector<std::string>& Lines() const { return _lines; }
    const std::vector<int>& LineWidths() const { return _widths; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int LineStep() const { return _lineStep; }
    int FontHeight() const { return _fontHeight; }
    int PixelSize() const { return _options.pixelSize; }
    bool Valid() const { return _font != nullptr; }
    // Bytes of text handed to the font for measuring while building: breaking stays linear in
    // the text's length.
    size_t MeasuredBytes() const { return _measuredBytes; }
    // Left edge of line i inside the layout's box when lines align that way.
    int LineX(size_t line, HorizontalAlign align) const;
    // White glyphs with coverage in alpha. With an outline of n pixels the picture grows by n on
    // every side and shows the outline only (draw the fill over it).
    Bitmap Rasterize(HorizontalAlign align, int outline = 0) const;

  private:
    // A stretch of text drawn in one font.
    struct Run {
        std::string_view text;
        bool fallback = false;
    };
    std::vector<Run> Runs(std::string_view text) const;
    TTF_Font* FontOf(const Run& run, int outline = 0) const;
    void BreakParagraph(std::string_view paragraph);
    int Measure(std::string_view text) const;
    // The byte length of the longest run of whole characters at the start of text that fits in
    // limit pixels, at least one character.
    size_t FitPrefix(std::string_view text, int limit) const;

    TextLayoutOptions _options;
    FontLibrary::Face _face = FontLibrary::Face::Regular;
    TTF_Font* _font = nullptr;
    FontLibrary::Face _fallbackFace = FontLibrary::Face::FallbackRegular;
    TTF_Font* _fallbackFont = nullptr;  // null when the text needs none
    std::vector<std::string> _lines;
    std::vector<int> _widths;
    int _width = 0;
    int _height = 0;
    int _lineStep = 0;
    int _fontHeight = 0;
    mutable size_t _measuredBytes = 0;
};

}  // namespace engine
