#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Configs.h"

namespace testing_support {

// A small content folder written by a test: text tables and preview pictures, so that game
// data tests do not depend on the real art.
class ContentFixture {
  public:
    explicit ContentFixture(std::filesystem::path dir);

    const std::filesystem::path& Dir() const { return _dir; }

    // Writes a file of the content folder ("Json/ItemNew.json").
    void WriteText(std::string_view fileName, std::string_view text);
    void Remove(std::string_view fileName);
    // Copies the hand-written tables (Json/, RemoteConfig/, Catalogue.json) of a built content
    // folder, the real one by default.
    void CopyTables(const std::filesystem::path& from = SWEET_CONTENT_DIR);

    // Loose 2 x 2 pictures named like GirlOutfit05.png in the category's preview folder.
    void AddPreviews(DollType doll, Configs::ITEM_TYPE type, const std::vector<int>& numbers);
    // A loose picture under any name (previews whose names break the naming scheme).
    void AddPicture(std::string_view resourcePath);
    // One atlas holding previews of every category and doll with the item numbers of
    // Catalogue.json (one 1 x 1 page shared by all).
    void AddCataloguePreviewAtlas(const std::filesystem::path& catalogue =
                                      std::filesystem::path(SWEET_CONTENT_DIR) / "Catalogue.json");
    // One atlas with the given previews of one category.
    void AddPreviewAtlas(const std::string& atlasName, DollType doll, Configs::ITEM_TYPE type,
                         const std::vector<int>& numbers);

    static std::string PreviewPath(DollType doll, Configs::ITEM_TYPE type, int number);

  private:
    std::filesystem::path _dir;
};

}  // namespace testing_support
