#include "tools/contentgen/DollRenderer.h"

#include <algorithm>

namespace contentgen {

namespace {

DollRig::Skin Combine(const DollRig& rig, const std::vector<std::string>& skins) {
    DollRig::Skin combined;
    for (const std::string& name : skins) {
        const DollRig::Skin* skin = rig.FindSkin(name);
        if (!skin) continue;
        for (const auto& [slot, att] : *skin) combined[slot] = att;
    }
    return combined;
}

}  // namespace

cairo_surface_t* DollRenderer::Tinted(const DollRig::Attachment& a) {
    const DollRig::Region* region = _rig.FindRegion(a.region);
    if (a.color.IsWhite()) return region->image.get();
    const std::string key = a.region + "#" + a.color.ToHex();
    auto it = _tinted.find(key);
    if (it != _tinted.end()) return it->second.get();
    cairo_surface_t* src = region->image.get();
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    Surface out = MakeSurface(w, h);
    cairo_surface_flush(src);
    const unsigned char* sp = cairo_image_surface_get_data(src);
    unsigned char* dp = cairo_image_surface_get_data(out.get());
    const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(out.get());
    // Premultiplied pixels times a colour stay premultiplied, as the runtime's vertex colour does.
    const double m[4] = {a.color.b, a.color.g, a.color.r, a.color.a};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* s = sp + y * ss + x * 4;
            unsigned char* d = dp + y * ds + x * 4;
            const double alpha = m[3];
            for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned char>(s[c] * m[c] * alpha + 0.5);
            d[3] = static_cast<unsigned char>(s[3] * alpha + 0.5);
        }
    }
    cairo_surface_mark_dirty(out.get());
    cairo_surface_t* raw = out.get();
    _tinted[key] = std::move(out);
    return raw;
}

void DollRenderer::Draw(cairo_t* cr, const std::vector<std::string>& skins) {
    const DollRig::Skin combined = Combine(_rig, skins);
    for (const DollRig::Slot& slot : _rig.Slots()) {
        auto it = combined.find(slot.name);
        if (it == combined.end()) continue;
        const DollRig::Attachment& a = it->second;
        const DollRig::Bone* bone = _rig.FindBone(slot.bone);
        cairo_surface_t* img = Tinted(a);
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr);
        cairo_translate(cr, bone->worldX + a.x - a.width / 2, bone->worldY + a.y - a.height / 2);
        cairo_scale(cr, a.width / w, a.height / h);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void DollRenderer::Extent(const std::vector<std::string>& skins, double box[4]) const {
    const DollRig::Skin combined = Combine(_rig, skins);
    box[0] = box[1] = 1e9;
    box[2] = box[3] = -1e9;
    for (const auto& [slotName, a] : combined) {
        const DollRig::Bone* bone = _rig.FindBone(_rig.FindSlot(slotName)->bone);
        const double cx = bone->worldX + a.x, cy = bone->worldY + a.y;
        box[0] = std::min(box[0], cx - a.width / 2);
        box[1] = std::min(box[1], cy - a.height / 2);
        box[2] = std::max(box[2], cx + a.width / 2);
        box[3] = std::max(box[3], cy + a.height / 2);
    }
}

}  // namespace contentgen
