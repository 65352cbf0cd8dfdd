/*
 * Converts between a list of skin names and the compact outfit code, where the category is known
 * only from its place. Both directions therefore keep a slot for an empty category, and
 * ToSkinNames uses the slot number as the index into CategoryTable::Rows().
 */
#include "game/data/OutfitCode.h"

#include "engine/core/Log.h"
#include "game/data/CategoryTable.h"

namespace OutfitCode {

std::string FromSkinNames(const std::vector<std::string>& dollData) {
    std::string code;
    code.reserve(dollData.size() * 2);
    for (const std::string& name : dollData) {
        if (name.empty()) {
            code += "  ";
        } else if (name.size() < 2) {
            engine::Log::Warning("The skin name \"" + name +
                                 "\" has no item number; written as an empty category.");
            code += "  ";
        } else {
            // Names ending in 07 and 12 with an empty one between them give "07  12".
            code += name.substr(name.size() - 2);
        }
    }
    return code;
}

std::vector<std::string> ToSkinNames(const std::string& stringData, DollType dollType) {
    std::vector<std::string> result;
    if (stringData.size() < 2) {
        return result;
    }
    // Integer division drops an odd last character: 7 characters describe 3 categories.
    size_t count = stringData.size() / 2;
    if (count > static_cast<size_t>(Configs::ITEM_TYPE_COUNT)) {
        engine::Log::Warning("The outfit code \"" + stringData + "\" describes " +
                             std::to_string(count) +
                             " categories; those after the 23rd are ignored.");
        count = Configs::ITEM_TYPE_COUNT;
    }
    result.reserve(count);
    for (size_t c = 0; c < count; ++c) {
        std::string code = stringData.substr(2 * c, 2);
        if (code == "  ") {
            result.emplace_back();
            continue;
        }
        const CategoryTable::Row& row = CategoryTable::Rows()[c];
        // Only must-have categories are changed; elsewhere "00" goes into the link as it is.
        if (code == "00" && row.mustHave) {
            code = "01";
        }
        result.push_back(CategoryTable::ItemLink(row.type, dollType, code));
    }
    return result;
}

}  // namespace OutfitCode
