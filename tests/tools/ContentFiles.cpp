/*
 * Locates, reads and decodes the files that content tests check: atlas manifests, PNG pages and
 * markdown tables. AllSprites walks the content root and reads each manifest through ReadJson, and
 * SpritesByPath indexes that result by pointer; both build their data on the first call and share
 * it for the rest of the process. ReadJson, ReadPngSize and PageImage report an unreadable file
 * through a discarded, not-ok or empty result instead of an exception, so callers have to look at
 * the result before using it.
 */
#include "tests/tools/ContentFiles.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace content_test {

std::filesystem::path ContentDir() {
    return SWEET_CONTENT_DIR;
}

std::filesystem::path SourceDir() {
    // Given by the build, not taken from __FILE__: a compiler cache may make that relative.
    return SWEET_SOURCE_DIR;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::json(nlohmann::json::value_t::discarded);
    // The false argument turns parse exceptions off, so malformed text ends up as the same
    // discarded value as a file that did not open.
    return nlohmann::json::parse(in, nullptr, false);
}

PngSize ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just to the end of the height: signature at 0, chunk length at 8, chunk type
    // at 12, width at 16, height at 20. A shorter file fails the read and gives ok = false.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return {};
    }
    // PNG stores integers with the highest byte first, so the bytes 00 00 04 00 give 1024 whatever
    // the byte order of the machine.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20), true};
}

const std::vector<Sprite>& AllSprites() {
    static const std::vector<Sprite> sprites = [] {
        std::vector<Sprite> all;
        std::vector<std::filesystem::path> manifests;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentDir())) {
            const std::string name = entry.path().filename().string();
            // The suffix is itself 11 characters long, so the size test asks for at least one
            // character in front of it.
            if (name.size() > 11 && name.ends_with(".atlas.json"))
                manifests.push_back(entry.path());
        }
        // Directory iteration has no guaranteed order; sorting keeps the sprite order, and which
        // duplicate path wins in SpritesByPath, the same on every machine.
        std::sort(manifests.begin(), manifests.end());
        for (const auto& m : manifests) {
            const nlohmann::json j = ReadJson(m);
            // A discarded value is not an object, so an unreadable manifest is passed over here
            // without an error.
            if (!j.is_object() || !j.contains("pages") || !j.contains("sprites")) continue;
            for (const auto& s : j["sprites"]) {
                Sprite sp;
                sp.path = s.value("path", "");
                sp.manifest = std::filesystem::relative(m, ContentDir());
                sp.pageIndex = s.value("page", -1);
                // The default of -1 for a missing page fails this range check and leaves sp.page
                // empty. Page names are resolved against the manifest's own folder.
                if (sp.pageIndex >= 0 && sp.pageIndex < static_cast<int>(j["pages"].size())) {
                    sp.page = m.parent_path() / j["pages"][sp.pageIndex].get<std::string>();
                }
                sp.x = s.value("x", -1);
                sp.y = s.value("y", -1);
                sp.w = s.value("w", 0);
                sp.h = s.value("h", 0);
                sp.pivotX = s.value("pivotX", 0.5);
                sp.pivotY = s.value("pivotY", 0.5);
                if (s.contains("border")) sp.border = s["border"].get<std::vector<int>>();
                all.push_back(std::move(sp));
            }
        }
        return all;
    }();
    return sprites;
}

const std::map<std::string, const Sprite*>& SpritesByPath() {
    // The stored pointers stay valid because the vector behind AllSprites is static and is not
    // changed once built.
    static const std::map<std::string, const Sprite*> byPath = [] {
        std::map<std::string, const Sprite*> m;
        for (const Sprite& s : AllSprites()) m.emplace(s.path, &s);
        return m;
    }();
    return byPath;
}

std::vector<std::vector<std::string>> MarkdownTable(const std::filesystem::path& doc,
                                                    const std::string& section) {
    std::ifstream in(doc);
    std::string line;
    bool inSection = false;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(in, line)) {
        // Only second-level headings start or end a section: a "### " line does not match this
        // prefix, so tables under a subheading still belong to the section.
        if (line.rfind("## ", 0) == 0) {
            if (inSection) break;
            inSection = line == "## " + section;
            continue;
        }
        if (!inSection || line.size() < 2 || line[0] != '|') continue;
        // After the header, a line made only of pipes, dashes and spaces is the separator or a
        // blank row, and neither is data.
        if (!rows.empty() && line.find_first_not_of("|- ") == std::string::npos) continue;
        std::vector<std::string> cells;
        std::stringstream ss(line.substr(1));
        std::string cell;
        while (std::getline(ss, cell, '|')) {
            std::string clean;
            for (char c : cell)
                if (c != '`') clean += c;
            const size_t b = clean.find_first_not_of(' '), e = clean.find_last_not_of(' ');
            cells.push_back(b == std::string::npos ? "" : clean.substr(b, e - b + 1));
        }
        // Text after the last pipe, such as a trailing space, would otherwise count as an extra
        // empty cell. A row whose last cell is blank also comes back one cell shorter.
        if (!cells.empty() && cells.back().empty()) cells.pop_back();
        // This also catches separators with alignment colons such as "|:---|", which the test
        // above lets through. Any row with three dashes in a row is left out.
        if (line.find("---") != std::string::npos) continue;
        rows.push_back(std::move(cells));
    }
    if (!rows.empty()) rows.erase(rows.begin());  // the header row
    return rows;
}

std::vector<std::string> ExpandNames(const std::string& list) {
    // Split at commas outside braces.
    std::vector<std::string> items;
    std::string current;
    // Depth keeps the commas inside braces: "A, B{X,Y}" splits into "A" and " B{X,Y}", not into
    // three pieces.
    int depth = 0;
    for (char c : list) {
        if (c == '{') ++depth;
        if (c == '}') --depth;
        if (c == ',' && depth == 0) {
            items.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    items.push_back(current);
    std::vector<std::string> names;
    static const std::string kDash = "\xE2\x80\x93";  // en dash, as in "A00–A05"
    // Splits off exactly two final digits and needs a stem before them: "C05" gives "C" and 5,
    // "C123" gives "C1" and 23, while "05" and "C5" are refused.
    auto numbered = [](const std::string& s, std::string& stem, int& number) {
        if (s.size() < 3 || !std::isdigit(static_cast<unsigned char>(s[s.size() - 1])) ||
            !std::isdigit(static_cast<unsigned char>(s[s.size() - 2]))) {
            return false;
        }
        stem = s.substr(0, s.size() - 2);
        number = std::stoi(s.substr(s.size() - 2));
        return true;
    };
    for (std::string item : items) {
        const size_t b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
        // Blank items are dropped, so an empty list or a trailing comma adds no name.
        if (b == std::string::npos) continue;
        item = item.substr(b, e - b + 1);
        const size_t open = item.find('{');
        const size_t dash = item.find(kDash);
        std::string fromStem, toStem;
        int from = 0, to = -1;
        if (open != std::string::npos && item.back() == '}') {
            const std::string prefix = item.substr(0, open);
            std::stringstream ss(item.substr(open + 1, item.size() - open - 2));
            std::string part;
            while (std::getline(ss, part, ',')) names.push_back(prefix + part);
        } else if (dash != std::string::npos && numbered(item.substr(0, dash), fromStem, from) &&
                   numbered(item.substr(dash + kDash.size()), toStem, to) && fromStem == toStem) {
            // A range is expanded only when both ends have the same stem; "A01–B03" is kept whole
            // as one name. Both ends are included, and a range that runs backwards adds nothing.
            for (int n = from; n <= to; ++n) {
                char digits[8];
                std::snprintf(digits, sizeof digits, "%02d", n);
                names.push_back(fromStem + digits);
            }
        } else {
            names.push_back(item);
        }
    }
    return names;
}

PageImage::PageImage(const std::filesystem::path& file) {
    png_image image;
    // libpng's simplified API expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return;
    image.format = PNG_FORMAT_RGBA;
    // The buffer size is worked out from image.format, so the format has to be chosen before this
    // line.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return;
    }
    // Members are set only after a full decode. On failure the size stays 0 by 0, so Ok is false,
    // CountAlpha gives 0 and Pixel gives null.
    _w = static_cast<int>(image.width);
    _h = static_cast<int>(image.height);
    _pixels = std::move(pixels);
}

long PageImage::CountAlpha(int x, int y, int w, int h, int minAlpha) const {
    long count = 0;
    // The rectangle is clipped to the image: x = -2 with w = 5 counts columns 0 to 2, and a
    // rectangle wholly outside counts 0.
    for (int yy = std::max(0, y); yy < std::min(_h, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(_w, x + w); ++xx)
            if (_pixels[(static_cast<size_t>(yy) * _w + xx) * 4 + 3] >= minAlpha) ++count;
    return count;
}

// The pointer leads into this image's own buffer, so it must not outlive the PageImage. In an
// image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92 and its alpha is byte 95.
const unsigned char* PageImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return nullptr;
    return &_pixels[(static_cast<size_t>(y) * _w + x) * 4];
}

}  // namespace content_test
