/*
 * Breaks a text into lines that fit a pixel width, measures them and draws them as a picture of
 * white glyphs. Build picks the fonts first, because every later step measures through them. It
 * then hands the text to BreakParagraph one paragraph at a time, which appends to the parallel
 * lists _lines and _widths, and works out the box from those. Rasterize splits each finished line
 * into the same font runs that the measuring used, so the glyphs land where the widths say.
 */
#include "engine/ui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// Far beyond any interface text; keeps a runaway string from asking for a giant picture.
constexpr int kMaxPictureSide = 8192;
}  // namespace

// The runs are views into the caller's text, so that text must outlive them. Two present
// characters, three missing ones and one present give three runs; a text needing no fallback font
// gives one.
std::vector<TextLayout::Run> TextLayout::Runs(std::string_view text) const {
    std::vector<Run> runs;
    if (!_fallbackFont) {
        runs.push_back({text, false});
        return runs;
    }
    size_t start = 0;
    bool fallback = false;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const uint32_t cp = DecodeUtf8(text, i);
        // Control characters count as present, so a tab never starts a fallback run.
        const bool missing = cp >= 0x20 && !TTF_GlyphIsProvided32(_font, cp);
        // Without the second test, a text that begins with a missing character would start with an
        // empty run.
        if (missing != fallback && at > start) {
            runs.push_back({text.substr(start, at - start), fallback});
            start = at;
        }
        fallback = missing;
    }
    // An empty text still yields one empty run, so the result is never empty.
    if (start < text.size() || runs.empty()) runs.push_back({text.substr(start), fallback});
    return runs;
}

// Plain fonts were fetched by Build; outlined ones are looked up at each call and may be null,
// which Rasterize checks. A run is marked fallback only when _fallbackFont is set.
TTF_Font* TextLayout::FontOf(const Run& run, int outline) const {
    if (outline == 0) return run.fallback ? _fallbackFont : _font;
    return FontLibrary::Shared().Get(run.fallback ? _fallbackFace : _face, _options.pixelSize,
                                     outline);
}

// Sums the plain widths of the runs. A run its font can't size adds nothing, so the result is then
// too small rather than an error.
int TextLayout::Measure(std::string_view text) const {
    _measuredBytes += text.size();
    if (text.empty()) return 0;
    int total = 0;
    for (const Run& run : Runs(text)) {
        int w = 0, h = 0;
        // SDL_ttf reads up to a zero byte, which a view into a longer text doesn't have at its
        // end.
        const std::string copy(run.text);
        if (TTF_SizeUTF8(FontOf(run), copy.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

TextLayout TextLayout::Build(std::string_view text, const TextLayoutOptions& options) {
    TextLayout layout;
    layout._options = options;
    layout._options.pixelSize = std::clamp(options.pixelSize, 1, 512);
    FontLibrary& fonts = FontLibrary::Shared();
    layout._face = options.bold ? FontLibrary::Face::Bold : FontLibrary::Face::Regular;
    layout._fallbackFace =
        options.bold ? FontLibrary::Face::FallbackBold : FontLibrary::Face::FallbackRegular;
    // Without the rounded face FaceFor names the fallback, and one font draws everything.
    if (fonts.FaceFor(text, options.bold) != layout._face &&
        !fonts.FileOf(FontLibrary::Face::Regular).empty()) {
        // If this font can't be had the pointer stays null, and Runs then puts the whole text in
        // the main font.
        layout._fallbackFont = fonts.Get(layout._fallbackFace, layout._options.pixelSize);
    } else {
        layout._face = fonts.FaceFor(text, options.bold);
    }
    // Only now is _face final: the branch above may have replaced it.
    layout._font = fonts.Get(layout._face, layout._options.pixelSize);
    if (!layout._font) return layout;
    layout._fontHeight = TTF_FontHeight(layout._font);
    // Infinity and NaN fall back to normal spacing; std::clamp would let NaN through to the
    // rounding below.
    const float spacing =
        std::isfinite(options.lineSpacing) ? std::clamp(options.lineSpacing, 0.1f, 10.0f) : 1.0f;
    // At least 1, since the line limit further down divides by it.
    layout._lineStep =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(layout._font) * spacing)));
    // Each newline ends a paragraph, so "a\n" gives "a" and an empty line, and an empty text gives
    // one empty line.
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        layout.BreakParagraph(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The most lines whose box stays within the side limit. With a font height of 20 and a step of
    // 24 that is 8172 / 24 + 1 = 341 lines, 340 * 24 + 20 = 8180 pixels high.
    const int maxLines = std::max(1, (kMaxPictureSide - layout._fontHeight) / layout._lineStep + 1);
    if (layout._lines.size() > static_cast<size_t>(maxLines)) {
        layout._lines.resize(static_cast<size_t>(maxLines));
        layout._widths.resize(static_cast<size_t>(maxLines));
    }
    for (int w : layout._widths) layout._width = std::max(layout._width, w);
    // Only the box is capped. An unwrapped line may stay wider than it, and LineX then goes
    // negative when centring or aligning right.
    layout._width = std::min(layout._width, kMaxPictureSide);
    // The last line takes the full font height instead of a step: three lines with step 24 and
    // height 20 make 68 pixels.
    layout._height =
        layout._lines.empty()
            ? 0
            : static_cast<int>(layout._lines.size() - 1) * layout._lineStep + layout._fontHeight;
    return layout;
}

// Fills lines greedily: a word joins the current line while the whole still fits, otherwise the
// line is closed and the word starts the next one. Appends at least one line for a paragraph that
// fits, even an empty one.
void TextLayout::BreakParagraph(std::string_view paragraph) {
    const int limit = _options.wrap && _options.maxWidth > 0 ? _options.maxWidth : 0;
    if (limit == 0 || Measure(paragraph) <= limit) {
        _lines.emplace_back(paragraph);
        _widths.push_back(Measure(paragraph));
        return;
    }
    std::string line;
    // The width has to be measured before the move empties the string; clear then puts the
    // moved-from string back into a known state.
    auto flush = [&] {
        _widths.push_back(Measure(line));
        _lines.push_back(std::move(line));
        line.clear();
    };
    size_t pos = 0;
    // The loop ends by pos passing the size, not reaching it: after "a b" pos is 4. When pos
    // equals the size, after a trailing space, one empty last word is still handled.
    while (pos <= paragraph.size()) {
        size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string_view word = paragraph.substr(pos, space - pos);
        pos = space + 1;
        // An empty word between two spaces still adds its separator, so double spaces inside a
        // line survive. At the start of a line there is no separator, so leading spaces drop out
        // of a wrapped paragraph.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (Measure(candidate) <= limit) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) flush();
        // The word alone: break it between characters when it is wider than a line. Each piece
        // is found by measuring about one line's worth, never the rest of the word.
        while (!word.empty()) {
            const size_t cut = FitPrefix(word, limit);
            // The last piece isn't flushed: it stays in line so that the next words can join it.
            if (cut == word.size()) break;
            line.assign(word.substr(0, cut));
            flush();
            word.remove_prefix(cut);
        }
        line.assign(word);
    }
    if (!line.empty() || _lines.empty()) flush();
}

// Needs a non-empty text, as bytesOf reads the last entry of ends. With characters 10 pixels wide
// and a limit of 55, the probes 2 and 4 fit and 8 doesn't; halving tries 6, then 5, and 5
// characters are the answer. The halving relies on a longer prefix not being narrower.
size_t TextLayout::FitPrefix(std::string_view text, int limit) const {
    // ends[k] is the byte length of the first k + 1 characters, found as far as probes reach.
    std::vector<size_t> ends;
    // A count beyond the text's characters gives the whole length. The count must be at least 1.
    const auto bytesOf = [&](size_t count) {
        while (ends.size() < count && (ends.empty() ? 0 : ends.back()) < text.size()) {
            size_t i = ends.empty() ? 0 : ends.back();
            DecodeUtf8(text, i);
            ends.push_back(i);
        }
        return ends[std::min(count, ends.size()) - 1];
    };
    const auto fits = [&](size_t count) {
        return Measure(text.substr(0, bytesOf(count))) <= limit;
    };
    // The first character goes on the line even when it alone is too wide. Doubling finds a
    // count that does not fit within twice the answer; halving then finds the answer.
    size_t good = 1, bad = 0;
    for (size_t count = 2; bad == 0; count *= 2) {
        // This call fills ends, so it must come before the next line reads its size. For three
        // characters and a count of 4, the probe becomes 3.
        const bool whole = bytesOf(count) == text.size();
        const size_t probe = std::min(count, ends.size());
        if (!fits(probe)) {
            bad = probe;
        } else if (whole) {
            return text.size();
        } else {
            good = probe;
        }
    }
    // A single character that is too wide arrives with good and bad both 1, so the loop is skipped
    // and that character is returned.
    while (bad - good > 1) {
        const size_t middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return bytesOf(good);
}

// In a box 100 wide, a line of 60 starts at 20 when centred and at 40 when aligned right. An index
// past the last line gives 0.
int TextLayout::LineX(size_t line, HorizontalAlign align) const {
    if (line >= _widths.size()) return 0;
    switch (align) {
        case HorizontalAlign::Left:
            return 0;
        case HorizontalAlign::Center:
            return (_width - _widths[line]) / 2;
        case HorizontalAlign::Right:
            return _width - _widths[line];
    }
    return 0;
}

Bitmap TextLayout::Rasterize(HorizontalAlign align, int outline) const {
    Bitmap picture;
    if (!_font || _width <= 0 || _height <= 0) return picture;
    // Checks the main face at this outline once; a fallback font that can't be had only loses its
    // own runs below.
    if (!FontOf({{}, false}, outline)) return picture;
    picture.width = _width + 2 * outline;
    picture.height = _height + 2 * outline;
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
    // Every pixel starts as transparent white, so the drawing below needs to write only alpha.
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = picture.rgba[i + 1] = picture.rgba[i + 2] = 255;
    }
    const SDL_Color white{255, 255, 255, 255};
    const int ascent = TTF_FontAscent(_font);
    for (size_t line = 0; line < _lines.size(); ++line) {
        if (_lines[line].empty()) continue;
        int runX = 0;
        for (const Run& run : Runs(_lines[line])) {
            TTF_Font* font = FontOf(run, outline);
            const std::string runText(run.text);
            int advance = 0, unused = 0;
            // Advances come from the plain font even for an outline, so the outline's runs start
            // where the fill's do.
            TTF_SizeUTF8(FontOf(run), runText.c_str(), &advance, &unused);
            SDL_Surface* rendered =
                font ? TTF_RenderUTF8_Blended(font, runText.c_str(), white) : nullptr;
            const int ox = LineX(line, align) + runX;
            // Added before the check for a failed rendering, so a run that can't be drawn leaves
            // its gap and the next ones keep their place.
            runX += advance;
            if (!rendered) continue;
            // In this packed format alpha is the top byte of each 32-bit value, which the shift by
            // 24 below relies on.
            SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            if (!surface) continue;
            SDL_LockSurface(surface);
            // Every run sits on the line's baseline, whatever its own font's ascent.
            const int oy =
                static_cast<int>(line) * _lineStep + ascent - TTF_FontAscent(FontOf(run));
            for (int y = 0; y < surface->h; ++y) {
                const int py = oy + y;
                // A fallback font with ascent 24 beside a main ascent of 20 starts at row -4 on
                // the first line; those four rows are cut off.
                if (py < 0 || py >= picture.height) continue;
                // Rows are pitch bytes apart, which can be more than four times the width.
                const auto* row =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      static_cast<size_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    const int px = ox + x;
                    if (px < 0 || px >= picture.width) continue;
                    const auto alpha = static_cast<uint8_t>(row[x] >> 24);
                    uint8_t& dst =
                        picture.rgba[(static_cast<size_t>(py) * picture.width + px) * 4 + 3];
                    dst = std::max(dst, alpha);  // lines set closer than their height overlap
                }
            }
            SDL_UnlockSurface(surface);
            SDL_FreeSurface(surface);
        }
    }
    return picture;
}

}  // namespace engine
