/*
 * Holds the saved couples in memory and keeps them in step with the save file. Each change alters
 * the list first, because Save writes the list as it stands, and restores the earlier state when
 * the write fails. ToJson and FromJson translate between the list and its saved form. Reading is
 * tolerant: a damaged field is replaced and a damaged record dropped, so one bad couple does not
 * cost the player the others.
 */
#include "game/data/GalleryData.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "game/data/ItemColors.h"
#include "game/data/SaveName.h"
#include "game/data/UserData.h"

namespace {

// A filter strength is 0..1 and a flip is 1 or -1; anything else read from a file is brought
// back into range so that the picture still shows.
float CleanAlpha(float alpha, const std::string& where) {
    if (alpha >= 0 && alpha <= 1) {
        return alpha;
    }
    engine::Log::Warning("DollFilterAlpha of " + where + " is outside 0..1; clamped.");
    // A strength of -0.2 becomes 0 and 1.7 becomes 1. NaN fails both range comparisons and the one
    // here, so it becomes 1.
    return alpha < 0 ? 0.0f : 1.0f;
}

float CleanFlip(float flip, const std::string& where) {
    if (flip == 1 || flip == -1) {
        return flip;
    }
    engine::Log::Warning("DollFlip of " + where + " is neither 1 nor -1; its sign is used.");
    // Only the sign survives: -0.5 becomes -1, while 0 and NaN become 1.
    return flip < 0 ? -1.0f : 1.0f;
}

}  // namespace

// Without a UserData instance there is nowhere to write, and that counts as success: the change
// then stays in memory only.
bool GalleryData::Save() {
    UserData* userData = UserData::Instance();
    return !userData || userData->SaveGalleryData();
}

// Shared gate of the changes that take an index. It accepts 0 to count - 1, so an empty gallery
// refuses every index, and the log names the refused operation.
bool GalleryData::IsIndex(int index, const char* operation) const {
    if (index >= 0 && index < GetDataCount()) {
        return true;
    }
    engine::Log::Warning(std::string(operation) + ": gallery index " + std::to_string(index) +
                         " is not one of the " + std::to_string(GetDataCount()) +
                         " saved couples; nothing changed.");
    return false;
}

bool GalleryData::AddDoll(std::string dollGirlData, std::string dollBoyData, std::string dollName,
                          FilterColor dollFilterColor, float dollFilterAlpha, float dollFlip,
                          std::string dollGirlColors, std::string dollBoyColors) {
    // The constructor takes no colours, so they are set through this reference, before Save, to be
    // part of what is written. The reference must not be used after another couple is added, since
    // the vector may move its elements.
    DollGalleryData& added = _listDollGalleryData.emplace_back(
        std::move(dollGirlData), std::move(dollBoyData), std::move(dollName), dollFilterColor,
        dollFilterAlpha, dollFlip);
    added.DollGirlColors = std::move(dollGirlColors);
    added.DollBoyColors = std::move(dollBoyColors);
    // The new couple is the last element, so removing the last one restores the list exactly.
    if (!Save()) {
        _listDollGalleryData.pop_back();
        return false;
    }
    return true;
}

bool GalleryData::EditDoll(int indexDoll, std::string dollGirlData, std::string dollBoyData,
                           FilterColor dollFilterColor, float dollFilterAlpha, float dollFlip,
                           std::string dollGirlColors, std::string dollBoyColors) {
    if (!IsIndex(indexDoll, "EditDoll")) {
        return false;
    }
    DollGalleryData& doll = _listDollGalleryData[static_cast<size_t>(indexDoll)];
    // A full copy, taken before the first field is overwritten, so that a failed save can put back
    // the whole couple at once.
    const DollGalleryData stored = doll;
    doll.DollGirlData = std::move(dollGirlData);
    doll.DollBoyData = std::move(dollBoyData);
    doll.DollFilterColor = dollFilterColor;
    doll.DollFilterAlpha = dollFilterAlpha;
    doll.DollFlip = dollFlip;
    doll.DollGirlColors = std::move(dollGirlColors);
    doll.DollBoyColors = std::move(dollBoyColors);
    if (!Save()) {
        _listDollGalleryData[static_cast<size_t>(indexDoll)] = stored;
        return false;
    }
    return true;
}

bool GalleryData::EditDoll(int indexDoll, std::string name) {
    if (!IsIndex(indexDoll, "EditDoll")) {
        return false;
    }
    std::string& stored = _listDollGalleryData[static_cast<size_t>(indexDoll)].DollName;
    // Puts the new name in place and hands back the old one, which is kept only for the
    // failed-save path.
    std::string before = std::exchange(stored, std::move(name));
    if (!Save()) {
        stored = std::move(before);
        return false;
    }
    return true;
}

// The couple leaves the list before the save and returns to the same position if that fails. The
// couple shown at home is adjusted only after a successful save, so a failed removal leaves that
// index untouched.
bool GalleryData::RemoveDoll(int index) {
    if (!IsIndex(index, "RemoveDoll")) {
        return false;
    }
    const auto at = _listDollGalleryData.begin() + index;
    // Must come before the erase, which destroys the element; the moved-out couple is what a
    // failed save reinserts.
    DollGalleryData removed = std::move(*at);
    _listDollGalleryData.erase(at);
    if (!Save()) {
        // The erase invalidated the iterator, so the position is worked out again from the index.
        _listDollGalleryData.insert(_listDollGalleryData.begin() + index, std::move(removed));
        return false;
    }
    // With couple 3 shown at home, removing 3 returns home to the default, removing 1 makes the
    // shown index 2, and removing 5 changes nothing.
    if (UserData* userData = UserData::Instance()) {
        const int shown = userData->IndexCoupleShowHome();
        if (index == shown) {
            userData->SetIndexCoupleShowHome(Configs::INDEX_DEFAULT_COUPLE_SHOW_HOME);
        } else if (index < shown) {
            // The later couples move down one place; home keeps showing the same couple.
            userData->SetIndexCoupleShowHome(shown - 1);
        }
    }
    return true;
}

// Unlike the changes, a bad index is not logged here, so callers may probe freely. The pointer
// leads into the vector: adding or removing a couple can invalidate it.
const DollGalleryData* GalleryData::GetDollByIndex(int index) const {
    if (index < 0 || index >= GetDataCount()) {
        return nullptr;
    }
    return &_listDollGalleryData[static_cast<size_t>(index)];
}

JsonFields::Json GalleryData::ToJson() const {
    JsonFields::Json list = JsonFields::Json::array();
    for (const DollGalleryData& doll : _listDollGalleryData) {
        JsonFields::Json record;
        record["DollGirlData"] = doll.DollGirlData;
        record["DollBoyData"] = doll.DollBoyData;
        record["DollName"] = doll.DollName;
        // Written by name, so the saved text does not depend on the numeric order of the enum.
        record["DollFilterColor"] = std::string(EnumName(doll.DollFilterColor));
        record["DollFilterAlpha"] = static_cast<double>(doll.DollFilterAlpha);
        record["DollFlip"] = static_cast<double>(doll.DollFlip);
        if (!doll.DollGirlColors.empty()) record["DollGirlColors"] = doll.DollGirlColors;
        if (!doll.DollBoyColors.empty()) record["DollBoyColors"] = doll.DollBoyColors;
        list.push_back(std::move(record));
    }
    JsonFields::Json json;
    json["_listDollGalleryData"] = std::move(list);
    return json;
}

// Builds the gallery without saving it, so repairs made while reading reach the file only with a
// later save.
GalleryData GalleryData::FromJson(const JsonFields::Json& json) {
    GalleryData gallery;
    const JsonFields::Json* list = JsonFields::Member(json, "_listDollGalleryData");
    if (!list) {
        // A null value or an object without the list gives an empty gallery silently; a warning is
        // kept for a value of another kind, such as a number or an array.
        if (!json.is_null() && !json.is_object()) {
            engine::Log::Warning("The gallery save is not an object; the gallery is empty.");
        }
        return gallery;
    }
    if (!list->is_array()) {
        engine::Log::Warning("The gallery save holds no list of couples; the gallery is empty.");
        return gallery;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const JsonFields::Json& record = (*list)[i];
        // Counts positions in the file. After a skipped record the gallery indices run lower: if
        // record 1 is dropped, record 2 becomes gallery index 1.
        const std::string where = "saved couple " + std::to_string(i);
        if (!record.is_object()) {
            engine::Log::Warning("The " + where + " is not an object; skipped.");
            continue;
        }
        DollGalleryData doll;
        doll.DollGirlData = JsonFields::String(record, "DollGirlData", where);
        doll.DollBoyData = JsonFields::String(record, "DollBoyData", where);
        doll.DollName = JsonFields::String(record, "DollName", where);
        // A longer name was not typed into the game; cut, it cannot slow every screen drawing it.
        if (const size_t keep = engine::Utf8Prefix(doll.DollName, DollGalleryData::kDollNameLimit);
            keep < doll.DollName.size()) {
            engine::Log::Warning("The name of " + where + " is longer than " +
                                 std::to_string(DollGalleryData::kDollNameLimit) +
                                 " characters; it is cut.");
            // The length kept is in bytes while the limit is in characters, so a name of 24
            // two-byte letters, 48 bytes long, stays whole.
            doll.DollName.resize(keep);
        }
        // An absent colour keeps the default None without a warning; a value that is no string or
        // no known name also gives None, but is logged.
        if (const JsonFields::Json* color = JsonFields::Member(record, "DollFilterColor")) {
            std::optional<FilterColor> parsed;
            if (color->is_string()) {
                parsed = ParseFilterColor(color->get<std::string>());
            }
            if (parsed) {
                doll.DollFilterColor = *parsed;
            } else {
                engine::Log::Warning("DollFilterColor of " + where +
                                     " is not a filter colour name; None is used.");
            }
        }
        doll.DollFilterAlpha =
            CleanAlpha(JsonFields::Float(record, "DollFilterAlpha", where), where);
        doll.DollFlip = CleanFlip(JsonFields::Float(record, "DollFlip", where), where);
        // Absent in couples saved before colours; read back in their clean form.
        for (auto [member, field] : {std::pair{"DollGirlColors", &doll.DollGirlColors},
                                     std::pair{"DollBoyColors", &doll.DollBoyColors}}) {
            // The test comes first so that an absent member leaves the colours empty. A present
            // one is parsed and written out again, so the gallery holds the text form ItemColors
            // itself produces.
            if (JsonFields::Member(record, member)) {
                *field = ItemColors::FromText(JsonFields::String(record, member, where)).ToText();
            }
        }
        gallery._listDollGalleryData.push_back(std::move(doll));
    }
    return gallery;
}
