#pragma once
#include <string>
#include <vector>

#include "game/data/DollGalleryData.h"
#include "game/data/JsonFields.h"

// The saved couples, in the order they were saved; a couple's position is its gallery index.
// Every change rewrites the save file at once (UserData.SaveGalleryData); a change whose save
// fails is taken back, so the couples held are always the stored ones. Each change returns
// whether it was made and stored.
class GalleryData {
  public:
    bool AddDoll(std::string dollGirlData, std::string dollBoyData, std::string dollName,
                 FilterColor dollFilterColor, float dollFilterAlpha, float dollFlip,
                 std::string dollGirlColors = {}, std::string dollBoyColors = {});
    // Replaces everything but the name.
    bool EditDoll(int indexDoll, std::string dollGirlData, std::string dollBoyData,
                  FilterColor dollFilterColor, float dollFilterAlpha, float dollFlip,
                  std::string dollGirlColors = {}, std::string dollBoyColors = {});
    bool EditDoll(int indexDoll, std::string name);
    bool RemoveDoll(int index);
    // Null when index is not a position of the gallery.
    const DollGalleryData* GetDollByIndex(int index) const;
    int GetDataCount() const { return static_cast<int>(_listDollGalleryData.size()); }

    // {"_listDollGalleryData":[{"DollGirlData":..,"DollBoyData":..,"DollName":..,
    //  "DollFilterColor":"None","DollFilterAlpha":1.0,"DollFlip":1.0}]}, plus "DollGirlColors"
    //  and "DollBoyColors" only where a doll has colours, so couples without any are written
    //  byte for byte as before.
    JsonFields::Json ToJson() const;
    // Unusable records are logged and skipped; bad fields take safe values.
    static GalleryData FromJson(const JsonFields::Json& json);

  private:
    bool IsIndex(int index, const char* operation) const;
    // False when the file could not be written.
    static bool Save();

    std::vector<DollGalleryData> _listDollGalleryData;
};
