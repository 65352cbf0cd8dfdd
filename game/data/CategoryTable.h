#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/Configs.h"

// What the game knows about each of the 23 categories, one row per category in ITEM_TYPE
// order: the naming scheme, how a doll wears it, where its sparkle shows, which rules apply.
// Code that used to branch on the category reads a column here instead, so a new category is
// one row (and its content).
namespace CategoryTable {

// How the doll composes a category's link into its combined skin.
enum class Compose {
    Whole,       // the link itself is a skin name
    Parts,       // one skin per part: Part/<doll word>Part<code> for each of `parts`
    SkinTone,    // the skin tone: Skin/Body/SkinBody<code> and Skin/Head/SkinHead<code>
    HandTone,    // a hand of the skin's tone: Skin/<Folder>/<code>/<doll word><Folder>Skin<tone>
    Background,  // not on the skeleton: the background layers draw it
};

struct Row {
    Configs::ITEM_TYPE type;
    // The enum member name, as save files and tracking events write it.
    std::string_view name;
    // The folder of the naming scheme (Folder/<doll word>FolderNN).
    std::string_view folder;
    // Always worn: "00" reads as "01", and a missing skin falls back to 01 rather than 00.
    bool mustHave;
    Compose compose;
    // The parts of a Compose::Parts category, in the order they are added.
    std::array<std::string_view, 4> parts;
    // The default item codes of the girl and of the boy; "" wears nothing.
    std::string_view defaultGirl;
    std::string_view defaultBoy;
    // A uniform set (SetSkinById): the set's number when true, otherwise uniformCode ("" wears
    // nothing).
    bool uniformById;
    std::string_view uniformCode;
    // A random outfit may change it.
    bool randomised;
    // Cosplay mode always compares it.
    bool cosplayCompared;
    // The girl's daily-reward item number in this category; 0 when it has none.
    int dailyItemNumber;
    // Where its sparkle shows on a doll, in skeleton units above the feet (worn ones only).
    engine::Vec2 sparkleAnchor;
    // Its worn item is reported in the analytics of a completed couple.
    bool reportedOnComplete;
    // Counts among the items a player has chosen (a must-have one from item 02 on).
    bool countedAsChosen;
};

inline constexpr int kCount = Configs::ITEM_TYPE_COUNT;

// The row of a category; null outside 0-22.
const Row* Find(Configs::ITEM_TYPE type);
const Row* Find(int index);
// The rows in ITEM_TYPE order.
const std::array<Row, kCount>& Rows();
// The worn categories in the order the doll layers them (hair behind the face, hands with the
// skin), for the combined skin.
const std::array<Configs::ITEM_TYPE, Configs::DOLL_ITEM_TYPE_COUNT>& ComposeOrder();

bool IsBackground(Configs::ITEM_TYPE type);
// The folder name; "" outside 0-22.
std::string_view Folder(Configs::ITEM_TYPE type);
std::string_view DollWord(DollType dollType);
// Folder + "/" + doll word + folder + code, e.g. Nose/GirlNose26.
std::string ItemLink(Configs::ITEM_TYPE type, DollType dollType, std::string_view code);
// The default item code of a category for a doll; "" wears nothing.
std::string_view DefaultCode(Configs::ITEM_TYPE type, DollType dollType);
// Folder + "/" + skinName, with the doll word put before skinName when it lacks it.
std::string SkinLink(Configs::ITEM_TYPE type, std::string_view skinName, DollType dollType);
// The resource folder of one category's previews, e.g. ItemDoll3/Girl/Outfit.
std::string PreviewFolder(Configs::ITEM_TYPE type, DollType dollType);
// The categories cosplay mode always compares, in category order; the same list every call.
const std::vector<Configs::ITEM_TYPE>& CosplayCompared();

}  // namespace CategoryTable
