#pragma once
#include <cairo.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/contentgen/DollRig.h"

namespace contentgen {

// Draws a dressed doll from its rig the way the game's runtime composes it: the skins are added
// in order into one combined skin (same slot: the later wins) and the slots are drawn back to
// front in the setup pose. Used for the contact sheets, so what a reviewer sees is the data.
class DollRenderer {
  public:
    explicit DollRenderer(const DollRig& rig) : _rig(rig) {}
    // Draws in world units on cr (the caller sets the transform). Unknown skins are skipped.
    // With an animation, the pose is that animation's at `time` (keys interpolated linearly,
    // offsets from the setup pose as the format defines).
    void Draw(cairo_t* cr, const std::vector<std::string>& skins,
              const nlohmann::ordered_json* animation = nullptr, double time = 0);
    // World rectangle covered by the combined skin.
    void Extent(const std::vector<std::string>& skins, double box[4]) const;

  private:
    cairo_surface_t* Tinted(const DollRig::Attachment& a);

    const DollRig& _rig;
    std::map<std::string, Surface> _tinted;
};

}  // namespace contentgen
