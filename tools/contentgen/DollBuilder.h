#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/contentgen/DollAnatomy.h"
#include "tools/contentgen/DollArtSet.h"
#include "tools/contentgen/DollRig.h"

namespace contentgen {

// Turns an art set into rig content: rasterises every distinct region once (in parallel, each
// region on its own, so the output does not depend on the thread count), places the skins'
// attachments, and draws the catalogue previews from the same vector art.
class DollBuilder {
  public:
    DollBuilder(const DollAnatomy& anatomy, DollRig& rig, int threads)
        : _anatomy(anatomy), _rig(rig), _threads(threads) {}

    void BuildSkins(const DollArtSet& art);
    // One square picture per preview, in the order of art.previews.
    std::vector<Surface> BuildPreviews(const DollArtSet& art, int size) const;

    // Draws `draw` into the slot's box at the slot's scale and trims the transparent border.
    static DollRig::Region Rasterize(const std::string& name, const DollArtSet::Draw& draw,
                                     const double box[4], double scale);

  private:
    const DollAnatomy& _anatomy;
    DollRig& _rig;
    int _threads;
};

// Runs f(i) for i in [0, n) on up to `threads` threads; f must only touch item i.
void DollParallelFor(int n, int threads, const std::function<void(int)>& f);

}  // namespace contentgen
