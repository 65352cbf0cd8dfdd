#pragma once
#include <filesystem>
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
        std::vector<std::string> skins;  // in composition order
    };
    static void Write(const std::filesystem::path& file, const DollRig& rig,
                      const DollArtSet& art, const std::vector<Surface>& previews,
                      const std::vector<Look>& looks);
    // The doll in one look, large, on a soft backdrop: the close review of faces and fit.
    static void WriteLook(const std::filesystem::path& file, const DollRig& rig, const Look& look,
                          int height);
};

}  // namespace contentgen
