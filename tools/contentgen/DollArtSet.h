#pragma once
#include <cairo.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/DollColor.h"

namespace contentgen {

// Everything the art modules produce for one doll, before it is rasterised: named skins made of
// layers (a layer is a picture drawn in world units into one slot) and the catalogue previews.
struct DollArtSet {
    // Draws the layer in world units. `tint` multiplies the tintable colours of the picture: the
    // atlas keeps a neutral picture (tint white) that the attachment colour tints at run time,
    // while previews draw the final colours directly.
    using Draw = std::function<void(cairo_t*, const DollColor& tint)>;

    struct Layer {
        std::string slot;
        std::string region;  // layers naming the same region share one picture
        Draw draw;
        DollColor tint;
        std::string attachment;  // the attachment's name in its slot; empty: the slot's name
    };

    struct Skin {
        std::string name;
        std::vector<Layer> layers;
    };

    // One catalogue picture: the item's layers drawn centred, or the "none" symbol.
    struct Preview {
        int category = 0;
        int code = 0;
        std::string sprite;  // resource path, e.g. ItemDoll3/Girl/Outfit/GirlOutfit05
        std::vector<Layer> layers;
        bool none = false;
        // When set, this world rectangle is fitted instead of the layers' own extent.
        bool hasFrame = false;
        double frame[4] = {0, 0, 0, 0};
        double zoom = 1.0;  // < 1 leaves a margin around small items
    };

    // A deque, so the reference AddSkin returns stays valid while more skins are added.
    std::deque<Skin> skins;
    std::vector<Preview> previews;

    Skin& AddSkin(const std::string& name) {
        skins.push_back({name, {}});
        return skins.back();
    }
};

}  // namespace contentgen
