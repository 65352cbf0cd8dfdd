#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/contentgen/Atlas.h"
#include "tools/contentgen/DollArtSet.h"
#include "tools/contentgen/DollCatalogue.h"
#include "tools/contentgen/DollRig.h"

namespace contentgen {

// A review page of one doll: the doll in a few looks rendered from its rig, then every
// catalogue preview in a labelled grid, category by category.
class DollContactSheet {
  public:
    struct Look {
        std::string title;
        std::vector<std::string> skins;                     // in composition order
        const nlohmann::ordered_json* animation = nullptr;  // pose: this animation at `time`
        double time = 0;
    };
    static void Write(const std::filesystem::path& file, const DollRig& rig, const DollArtSet& art,
                      const std::vector<Surface>& previews, const std::vector<Look>& looks);
    // Many looks in rows of `perRow`, each `height` pixels high, titled. With a crop (world
    // rectangle) every look shows that part of the doll, e.g. head and shoulders.
    static void WriteLooks(const std::filesystem::path& file, const DollRig& rig,
                           const std::vector<Look>& looks, int perRow, int height,
                           const double* crop = nullptr);
    // The doll in one look, large, on a soft backdrop: the close review of faces and fit.
    static void WriteLook(const std::filesystem::path& file, const DollRig& rig, const Look& look,
                          int height);
};

}  // namespace contentgen
