#pragma once
#include <string>
#include <vector>

#include "game/data/Configs.h"

// A doll's look as one string of two characters per category, in category order: the item
// number, or two spaces for an empty category. It is how the player's skin and saved couples
// are kept.
namespace OutfitCode {

// The code of a list of full skin names, one per category: an empty name gives two spaces,
// any other its last two characters.
std::string FromSkinNames(const std::vector<std::string>& dollData);
// The full skin names of a code (Folder/<doll word>FolderNN; "00" reads as "01" in the
// must-have categories); empty when the code is shorter than one category.
std::vector<std::string> ToSkinNames(const std::string& stringData, DollType dollType);

}  // namespace OutfitCode
