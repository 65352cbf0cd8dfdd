#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

// The UI's typefaces: a rounded face (Comfortaa) with DejaVu Sans as the fallback for texts it
// can't show, each regular and bold, opened at any pixel size and cached. Fonts are found by a
// short list of folders, not one fixed path. One per process: the font engine is process-wide.
class FontLibrary {
  public:
    enum class Face { Regular, Bold, FallbackRegular, FallbackBold };

    static FontLibrary& Shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Searched before the system folders (a content folder shipping its own fonts).
    void AddSearchFolder(const std::filesystem::path& folder);
    // Whether any face could be found at all.
    bool Available();
    // The face that shows every character of the text: the rounded one when it can.
    Face FaceFor(std::string_view utf8, bool bold);
    // The font of that face at a pixel size (em height), optionally with an outline of that many
    // pixels; null when no font file exists. Sizes are clamped to 1..512.
    TTF_Font* Get(Face face, int pixelSize, int outline = 0);
    // The file a face comes from (empty when none), for diagnostics.
    std::filesystem::path FileOf(Face face);
    size_t OpenFontCount() const { return _fonts.size(); }

  private:
    FontLibrary();
    const std::vector<uint8_t>* BytesOf(Face face);
    std::filesystem::path Find(std::string_view fileName) const;

    std::vector<std::filesystem::path> _folders;
    std::map<Face, std::vector<uint8_t>> _bytes;
    std::map<Face, std::filesystem::path> _files;
    std::map<Face, bool> _searched;
    std::map<std::tuple<Face, int, int>, TTF_Font*> _fonts;
    bool _ttfReady = false;
    bool _missingLogged = false;
};

}  // namespace engine
