#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// One preset outfit: its items as "category-number" pairs joined by commas, and those pairs
// parsed as {category, item number}.
struct ItemSetConfigData {
    int Id = 0;
    std::string StrArrItem;
    std::vector<std::array<int, 2>> ArrItem;

    // Parses StrArrItem into ArrItem. A pair that is not two decimal numbers joined by "-", or
    // that names a category outside 0-22 or an item number outside 0-99, is logged and left out.
    void ParseItems(std::string_view where);
    // The records of an item-set table (a JSON array of {"Id":..,"StrArrItem":".."}).
    static std::vector<ItemSetConfigData> ParseList(std::string_view text, std::string_view where);
};
