#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/contentgen/Atlas.h"
#include "tools/contentgen/DollColor.h"

namespace contentgen {

// The skeleton of one doll as it is written to Skeleton/<Name>/<Name>.json: bones in the setup
// pose (no rotation or scale, so bone space is world space shifted), slots in draw order, named
// skins of region attachments and the rasterised regions.
class DollRig {
  public:
    struct Bone {
        std::string name, parent;
        double worldX = 0, worldY = 0;
    };
    struct Slot {
        std::string name, bone;
        double scale = 0.4;  // pixels per skeleton unit of the slot's pictures
    };
    struct Region {
        std::string name;
        Surface image;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // world rectangle the picture covers
    };
    struct Attachment {
        std::string region;
        double x = 0, y = 0, width = 0, height = 0;  // centre in bone space and size in units
        DollColor color;
    };
    // slot → attachment name → attachment. A slot's setup attachment name is the slot's own
    // name; other names are only shown when an animation key asks for them.
    using Skin = std::map<std::string, std::map<std::string, Attachment>>;

    explicit DollRig(std::string name) : _name(std::move(name)) {}

    void AddBone(const std::string& name, const std::string& parent, double worldX, double worldY);
    void AddSlot(const std::string& name, const std::string& bone, double scale);
    const Slot* FindSlot(const std::string& name) const;
    const Bone* FindBone(const std::string& name) const;
    int SlotIndex(const std::string& name) const;

    void AddRegion(Region region);
    const Region* FindRegion(const std::string& name) const;
    // Places the region in the slot of the skin (created when new) under the attachment name.
    void SetAttachment(const std::string& skin, const std::string& slot, const std::string& name,
                       const std::string& region, const DollColor& color);
    void AddEmptySkin(const std::string& skin) { _skins[skin]; }
    const Skin* FindSkin(const std::string& name) const;

    const std::string& Name() const { return _name; }
    const std::vector<Bone>& Bones() const { return _bones; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::map<std::string, Skin>& Skins() const { return _skins; }
    const std::vector<Region>& Regions() const { return _regions; }

    // Packs the regions into "<Name>_<n>.png" pages in dir and writes "<Name>.json" with the
    // given animations and bounds. Returns the decoded bytes of the pages.
    size_t Write(const std::filesystem::path& dir, const nlohmann::ordered_json& animations,
                 const double bounds[4]) const;

  private:
    std::string _name;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Region> _regions;
    std::map<std::string, size_t> _regionIndex;
    std::map<std::string, Skin> _skins;
};

}  // namespace contentgen
