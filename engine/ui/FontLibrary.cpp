/*
 * Finds font files on disk, keeps their bytes in memory and opens sized fonts from them through
 * SDL_ttf. Get is the main path: it checks the font cache, settles on a face that has bytes, opens
 * the font and stores it. BytesOf loads a face on first request, using Find over the folder list,
 * and FaceFor picks a face by probing glyphs. Open fonts read from the buffers in _bytes, so a
 * buffer must outlive the fonts opened on it.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Indexed by the numeric value of Face, so the order must match the enum.
constexpr std::string_view kFileNames[] = {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf",
                                           "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("The font engine did not start: ") + TTF_GetError());
    } else {
        _ttfReady = true;
    }
    // An empty variable counts as unset; HOME is consulted only when XDG_DATA_HOME gives nothing.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) {
        _folders.emplace_back(std::filesystem::path(home) / "fonts");
    } else if (const char* user = std::getenv("HOME"); user && *user) {
        _folders.emplace_back(std::filesystem::path(user) / ".local/share/fonts");
    }
    for (const char* folder :
         {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/dejavu",
          "/usr/share/fonts/TTF", "/usr/share/fonts/comfortaa", "/usr/share/fonts/dejavu",
          "/usr/local/share/fonts", "/usr/share/fonts/truetype", "/usr/share/fonts"}) {
        _folders.emplace_back(folder);
    }
}

FontLibrary::~FontLibrary() {
    // Fonts close before TTF_Quit, and the byte buffers they read from are members, freed only
    // after this body ends.
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    _fonts.clear();
    if (_ttfReady) TTF_Quit();
}

void FontLibrary::AddSearchFolder(const std::filesystem::path& folder) {
    // The newest folder goes first and wins. Clearing _searched lets faces that failed be looked
    // up again, while loaded faces keep their bytes.
    _folders.insert(_folders.begin(), folder);
    _searched.clear();
}

std::filesystem::path FontLibrary::Find(std::string_view fileName) const {
    std::error_code ec;
    for (const auto& folder : _folders) {
        auto candidate = folder / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// Map nodes do not move, so the returned pointer stays valid as other faces load.
const std::vector<uint8_t>* FontLibrary::BytesOf(Face face) {
    if (auto it = _bytes.find(face); it != _bytes.end()) return &it->second;
    if (_searched[face]) return nullptr;
    // Set before the search, so a failure is remembered and later calls skip the disk.
    _searched[face] = true;
    const auto path = Find(kFileNames[static_cast<int>(face)]);
    if (path.empty()) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes) || bytes.empty()) return nullptr;
    _files[face] = path;
    return &(_bytes[face] = std::move(bytes));
}

std::filesystem::path FontLibrary::FileOf(Face face) {
    return BytesOf(face) ? _files[face] : std::filesystem::path();
}

bool FontLibrary::Available() {
    return _ttfReady && (BytesOf(Face::Regular) || BytesOf(Face::FallbackRegular));
}

FontLibrary::Face FontLibrary::FaceFor(std::string_view utf8, bool bold) {
    const Face wanted = bold ? Face::Bold : Face::Regular;
    const Face fallback = bold ? Face::FallbackBold : Face::FallbackRegular;
    TTF_Font* probe = Get(Face::Regular, 16);
    // Get may hand back a substitute font, so the probe's glyphs count only when Regular itself
    // has loaded.
    if (!probe || !BytesOf(Face::Regular)) return fallback;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = DecodeUtf8(utf8, i);
        if (cp < 0x20) continue;
        if (!TTF_GlyphIsProvided32(probe, cp)) return fallback;
    }
    return wanted;
}

TTF_Font* FontLibrary::Get(Face face, int pixelSize, int outline) {
    if (!_ttfReady) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    // The key holds the requested face and the clamped sizes, so substitutes are cached too, and
    // 600 and 512 pixels share one font.
    const auto key = std::make_tuple(face, pixelSize, outline);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    // A missing bold face is drawn as its regular face made bold; a missing rounded face as the
    // fallback.
    Face fileFace = face;
    bool synthBold = false;
    if (!BytesOf(fileFace) && (face == Face::Bold || face == Face::FallbackBold)) {
        fileFace = face == Face::Bold ? Face::Regular : Face::FallbackRegular;
        synthBold = true;
    }
    // With Bold and Regular both absent, fileFace is Regular here and becomes FallbackRegular with
    // synthBold still set.
    if (!BytesOf(fileFace) && (fileFace == Face::Regular || fileFace == Face::Bold)) {
        fileFace = fileFace == Face::Bold ? Face::FallbackBold : Face::FallbackRegular;
        if (!BytesOf(fileFace) && fileFace == Face::FallbackBold) {
            fileFace = Face::FallbackRegular;
            synthBold = true;
        }
    }
    const std::vector<uint8_t>* bytes = BytesOf(fileFace);
    if (!bytes) {
        if (!_missingLogged) Log::Error("No font file was found for the interface texts.");
        _missingLogged = true;
        return nullptr;
    }
    // SDL reads this memory in place, without a copy; the 1 passed below makes TTF_OpenFontRW free
    // the stream, not the bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!font) {
        Log::Error(std::string("Could not open a font: ") + TTF_GetError());
        return nullptr;
    }
    if (synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.emplace(key, font);
    return font;
}

}  // namespace engine
