#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/data/Configs.h"

namespace engine {
class Image;
}

// Helpers shared by every screen, free functions that keep no state: the item naming scheme
// and small utilities.
namespace Slave {

// The category's folder name; "" outside 0-22.
std::string GetNameParentFolder(Configs::ITEM_TYPE itemType);
// Doll word + folder, e.g. GirlFrontHair.
std::string GetSkinName(Configs::ITEM_TYPE itemType, DollType dollType);
// Folder + "/" + skinName, with the doll word put before skinName when it lacks it.
std::string GetSkinLink(Configs::ITEM_TYPE itemType, const std::string& skinName,
                        DollType dollType);
// The resource folder of one category's previews, e.g. ItemDoll3/Girl/Outfit.
std::string ConvertIndexItemTypeToItemLink(Configs::ITEM_TYPE itemType, DollType dollType);
// True for the categories a doll always wears: 0-6 and 10.
bool IsTabDefault(int indexTab);
// The categories cosplay mode always compares; the same list on every call.
const std::vector<Configs::ITEM_TYPE>& GetTabDefaultCosplay();
std::string_view DollWord(DollType dollType);

// Shows the filter image only for a colour other than None, tinted with that colour of the
// content's filter table at alpha filterAlpha.
void ChangeFilterImageColor(engine::Image* filterImage, FilterColor filterColor, float filterAlpha);

// The calendar clock's local date and time as ddMMyyyyHHmmss (names exported photos).
std::string GetDateTime();
// A tween sequence of an interval of timeDelay seconds, then callback (when given): it
// follows the tweens' clock and belongs to no component.
engine::Sequence DelayToCallCallback(float timeDelay, std::function<void()> callback);

}  // namespace Slave
