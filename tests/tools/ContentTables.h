#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Helpers for the tests of the hand-written tables, read back from the build's content folder
// where contentgen copied them, so the tests see exactly what the game will load.
namespace content_tables {

enum class Doll { Girl, Boy };

// The 23 item categories in category order, by enum name ("SKIN" ... "GRADIENT").
const std::vector<std::string>& CategoryNames();
// The resource folder name of each category ("Skin" ... "Gradient").
const std::vector<std::string>& CategoryFolders();
// Index of a category enum name, or -1.
int CategoryIndex(const std::string& name);
const char* DollWord(Doll doll);

// The table at a resource path ("Json/ListName" reads <content>/Json/ListName.json). A missing
// or unreadable table is a test failure and yields null.
nlohmann::json LoadTable(const std::string& resourcePath);
// The same table's text, for checks that care about member order; "" when it is missing.
std::string LoadTableText(const std::string& resourcePath);

// Which item numbers exist, per doll and category (Catalogue.json).
class ItemCatalogue {
  public:
    ItemCatalogue();
    bool Has(Doll doll, int category, int number) const;
    bool Loaded() const { return _loaded; }

  private:
    bool _loaded = false;
    std::vector<std::pair<int, int>> _ranges[2];  // per doll, per category: first, last
};

// The girl's items held back for the daily reward calendar (locked until a claim pays them).
bool IsDailyRewardItem(int category, int number);

// Fails the test unless obj is an object holding every required member and no member outside
// required and optional.
void ExpectMembers(const nlohmann::json& obj, const std::vector<std::string>& required,
                   const std::vector<std::string>& optional, const std::string& where);

// "3-12,10-5" -> {{3, 12}, {10, 5}}; nothing when any piece is not two decimal numbers.
std::optional<std::vector<std::pair<int, int>>> ParseItemPairs(const std::string& text);

struct PreviewRef {
    Doll doll;
    int category;
    int number;
};
// "ItemDoll3/Girl/Outfit/GirlOutfit05" -> girl, OUTFIT, 5; nothing for any other shape.
std::optional<PreviewRef> ParsePreviewPath(const std::string& path);

}  // namespace content_tables
