/*
 * Builds a content folder on disk for a test: text files, one-colour PNG pictures, and atlases
 * made of a PNG page plus a JSON manifest. Loose previews and atlas sprites both get their names
 * from PreviewPath, so the two forms carry the same path for one item. A text or PNG file that
 * cannot be written ends in std::runtime_error. WriteText and CopyTables replace files of the same
 * name, so copy the tables first and then overwrite single ones.
 */
#include "tests/support/ContentFixture.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/Png.h"
#include "game/data/Slave.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// A square of RGBA pixels at four bytes each, every byte 200, alpha included: size 2 gives 16
// bytes.
engine::Bitmap Pixels(int size) {
    engine::Bitmap bitmap;
    bitmap.width = size;
    bitmap.height = size;
    bitmap.rgba.assign(static_cast<size_t>(size * size * 4), 200);
    return bitmap;
}

// The page is a single pixel, enough for manifests whose sprites are all 1 x 1 at 0, 0.
void WritePage(const fs::path& path) {
    fs::create_directories(path.parent_path());
    if (!engine::SavePng(Pixels(1), path, true)) {
        throw std::runtime_error("could not write " + path.string());
    }
}

}  // namespace

ContentFixture::ContentFixture(fs::path dir) : _dir(std::move(dir)) {
    fs::create_directories(_dir);
}

void ContentFixture::WriteText(std::string_view fileName, std::string_view text) {
    const fs::path path = _dir / fileName;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("could not write " + path.string());
}

void ContentFixture::Remove(std::string_view fileName) {
    // A file that is not there is no error: fs::remove just returns false.
    fs::remove(_dir / fileName);
}

void ContentFixture::CopyTables(const fs::path& from) {
    for (const char* folder : {"Json", "RemoteConfig"}) {
        // A source without one of these folders is accepted.
        if (!fs::is_directory(from / folder)) continue;
        fs::create_directories(_dir / folder);
        for (const auto& entry : fs::directory_iterator(from / folder)) {
            if (entry.path().extension() != ".json") continue;
            fs::copy_file(entry.path(), _dir / folder / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    if (fs::exists(from / "Catalogue.json")) {
        fs::copy_file(from / "Catalogue.json", _dir / "Catalogue.json",
                      fs::copy_options::overwrite_existing);
    }
}

std::string ContentFixture::PreviewPath(DollType doll, Configs::ITEM_TYPE type, int number) {
    // At least two digits: 5 gives "05" and 123 stays "123". The buffer holds seven characters and
    // the terminator, so a longer number would be cut.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return Slave::ConvertIndexItemTypeToItemLink(type, doll) + "/" +
           Slave::GetSkinName(type, doll) + digits;
}

void ContentFixture::AddPicture(std::string_view resourcePath) {
    // The extension is appended to the string, so a dot inside the resource name stays part of it.
    const fs::path path = _dir / (std::string(resourcePath) + ".png");
    fs::create_directories(path.parent_path());
    if (!engine::SavePng(Pixels(2), path, true)) {
        throw std::runtime_error("could not write " + path.string());
    }
}

void ContentFixture::AddPreviews(DollType doll, Configs::ITEM_TYPE type,
                                 const std::vector<int>& numbers) {
    for (int number : numbers) AddPicture(PreviewPath(doll, type, number));
}

void ContentFixture::AddPreviewAtlas(const std::string& atlasName, DollType doll,
                                     Configs::ITEM_TYPE type, const std::vector<int>& numbers) {
    // Starts as an array so that an empty number list still writes "sprites": [] instead of null.
    nlohmann::json sprites = nlohmann::json::array();
    for (int number : numbers) {
        sprites.push_back({{"path", PreviewPath(doll, type, number)},
                           {"page", 0},
                           {"x", 0},
                           {"y", 0},
                           {"w", 1},
                           {"h", 1}});
    }
    const nlohmann::json manifest = {{"pages", {atlasName + "_0.png"}}, {"sprites", sprites}};
    WritePage(_dir / "Atlas" / (atlasName + "_0.png"));
    WriteText("Atlas/" + atlasName + ".atlas.json", manifest.dump());
}

void ContentFixture::AddCataloguePreviewAtlas(const fs::path& catalogue) {
    std::ifstream in(catalogue);
    // With exceptions off, a missing file and malformed JSON both end as a discarded value, which
    // the next line turns into one error.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded()) throw std::runtime_error("no catalogue at " + catalogue.string());
    nlohmann::json sprites = nlohmann::json::array();
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        const nlohmann::json& ranges = table.at(doll == DollType::GIRL ? "Girl" : "Boy");
        for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
            const auto type = static_cast<Configs::ITEM_TYPE>(c);
            // at() throws on a missing key, so each doll needs a range for every type below
            // ITEM_TYPE_COUNT.
            const nlohmann::json& range = ranges.at(std::string(EnumName(type)));
            // Both ends are included: a range of [0, 3] yields 0, 1, 2 and 3, and one whose first
            // exceeds its last yields nothing.
            for (int n = range.at(0).get<int>(); n <= range.at(1).get<int>(); ++n) {
                sprites.push_back({{"path", PreviewPath(doll, type, n)},
                                   {"page", 0},
                                   {"x", 0},
                                   {"y", 0},
                                   {"w", 1},
                                   {"h", 1}});
            }
        }
    }
    const nlohmann::json manifest = {{"pages", {"Previews_0.png"}}, {"sprites", sprites}};
    WritePage(_dir / "Atlas" / "Previews_0.png");
    WriteText("Atlas/Previews.atlas.json", manifest.dump());
}

}  // namespace testing_support
