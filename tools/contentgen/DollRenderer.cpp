/*
 * Composes a dressed doll with cairo in two passes: bones become world matrices, then the slots
 * paint their pictures through those matrices in slot order. Both Draw and Extent start from the
 * same merged skin, but Extent measures the setup pose without any animation. Coloured pictures
 * are made on first use and kept in _tinted for the renderer's lifetime. The rig is held by
 * reference, so it has to outlive the renderer.
 */
#include "tools/contentgen/DollRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace contentgen {

namespace {

// The merge goes down to the attachment name, not just the slot. If skin A fills a slot with names
// "eye" and "eyeShut" and a later skin B has only "eye" there, the result is B's "eye" with A's
// "eyeShut".
DollRig::Skin Combine(const DollRig& rig, const std::vector<std::string>& skins) {
    DollRig::Skin combined;
    for (const std::string& name : skins) {
        const DollRig::Skin* skin = rig.FindSkin(name);
        if (!skin) {
            continue;
        }
        for (const auto& [slot, names] : *skin) {
            for (const auto& [name, att] : names) {
                combined[slot][name] = att;
            }
        }
    }
    return combined;
}

}  // namespace

// The returned surface is borrowed, from the region or from the cache, so callers must not destroy
// it. The region is used without a null check, relying on SetAttachment having refused unknown
// regions.
cairo_surface_t* DollRenderer::Tinted(const DollRig::Attachment& a) {
    const DollRig::Region* region = _rig.FindRegion(a.region);
    if (a.color.IsWhite()) {
        return region->image.get();
    }
    // Attachments with the same region and the same hex colour share one tinted copy.
    const std::string key = a.region + "#" + a.color.ToHex();
    auto it = _tinted.find(key);
    if (it != _tinted.end()) {
        return it->second.get();
    }
    cairo_surface_t* src = region->image.get();
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    Surface out = MakeSurface(w, h);
    // Cairo needs a flush before its pixels are read directly and a mark_dirty after they are
    // written, or pending drawing and cached copies could disagree with the memory.
    cairo_surface_flush(src);
    const unsigned char* sp = cairo_image_surface_get_data(src);
    unsigned char* dp = cairo_image_surface_get_data(out.get());
    const int ss = cairo_image_surface_get_stride(src),
              ds = cairo_image_surface_get_stride(out.get());
    // Premultiplied pixels times a colour stay premultiplied, as the runtime's vertex colour does.
    const double m[4] = {a.color.b, a.color.g, a.color.r, a.color.a};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by stride, which may be larger than w * 4, and the source and the
            // copy each use their own.
            const unsigned char* s =
                sp + static_cast<ptrdiff_t>(y) * ss + static_cast<ptrdiff_t>(x) * 4;
            unsigned char* d = dp + static_cast<ptrdiff_t>(y) * ds + static_cast<ptrdiff_t>(x) * 4;
            const double alpha = m[3];
            for (int c = 0; c < 3; ++c) {
                // Channels are in byte order blue, green, red, matching m. The tint's alpha scales
                // the colour too because the pixels are premultiplied: a byte of 200 with channel
                // 0.5 and alpha 0.5 becomes 50.
                d[c] = static_cast<unsigned char>(std::lround(s[c] * m[c] * alpha));
            }
            d[3] = static_cast<unsigned char>(std::lround(s[3] * alpha));
        }
    }
    cairo_surface_mark_dirty(out.get());
    cairo_surface_t* raw = out.get();
    _tinted[key] = std::move(out);
    return raw;
}

namespace {

// Value of a key list at time t: linear between keys, held before the first and after the last.
void Sample(const nlohmann::ordered_json& keys, double t, const char* a, const char* b,
            double out[2]) {
    // With no keys, out keeps what the caller put there, which is the neutral value of the
    // channel.
    if (!keys.is_array() || keys.empty()) {
        return;
    }
    auto value = [&](const nlohmann::ordered_json& k, int i) {
        // A key that lacks the component falls back to the caller's neutral value. This still
        // holds while interpolating, because out[i] is overwritten only after both keys were read.
        return k.value(i == 0 ? a : b, out[i]);
    };
    if (t <= keys.front().value("time", 0.0)) {
        for (int i = 0; i < 2; ++i) {
            out[i] = value(keys.front(), i);
        }
        return;
    }
    for (size_t k = 1; k < keys.size(); ++k) {
        const double t0 = keys[k - 1].value("time", 0.0), t1 = keys[k].value("time", 0.0);
        // Key times must ascend, as the first key at or after t ends the search. With values 10 at
        // time 0 and 30 at time 2, t = 0.5 gives u = 0.25 and the result 15.
        if (t <= t1) {
            const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            for (int i = 0; i < 2; ++i) {
                out[i] = value(keys[k - 1], i) + (value(keys[k], i) - value(keys[k - 1], i)) * u;
            }
            return;
        }
    }
    for (int i = 0; i < 2; ++i) {
        out[i] = value(keys.back(), i);
    }
}

}  // namespace

void DollRenderer::Draw(cairo_t* cr, const std::vector<std::string>& skins,
                        const nlohmann::ordered_json* animation, double time) {
    const DollRig::Skin combined = Combine(_rig, skins);
    // World transforms of the bones in the pose.
    std::map<std::string, cairo_matrix_t> world;
    // Parents must come before their children in the bone list, because a child multiplies by the
    // parent matrix stored earlier in this same loop.
    for (const DollRig::Bone& b : _rig.Bones()) {
        double px = 0, py = 0;
        if (!b.parent.empty()) {
            const DollRig::Bone* p = _rig.FindBone(b.parent);
            px = p->worldX;
            py = p->worldY;
        }
        // Zero offsets and a scale of one leave the setup pose unchanged for channels without
        // keys.
        double rotate[2] = {0, 0}, translate[2] = {0, 0}, scale[2] = {1, 1};
        if (animation && (*animation).contains("bones") && (*animation)["bones"].contains(b.name)) {
            const auto& keys = (*animation)["bones"][b.name];
            if (keys.contains("rotate")) {
                Sample(keys["rotate"], time, "angle", "angle", rotate);
            }
            if (keys.contains("translate")) {
                Sample(keys["translate"], time, "x", "y", translate);
            }
            if (keys.contains("scale")) {
                Sample(keys["scale"], time, "x", "y", scale);
            }
        }
        cairo_matrix_t local;
        // The setup pose has no rotation or scale, so the difference of world positions is the
        // local offset: a parent at x 100 and a child at 130 give 30. Cairo applies the later
        // calls to points first, so a point is scaled, then rotated, then moved.
        cairo_matrix_init_translate(&local, b.worldX - px + translate[0],
                                    b.worldY - py + translate[1]);
        cairo_matrix_rotate(&local, rotate[0] * 3.14159265358979323846 / 180.0);
        cairo_matrix_scale(&local, scale[0], scale[1]);
        cairo_matrix_t w = local;
        if (!b.parent.empty()) {
            // Local comes first and the parent second, so a parent's rotation also swings its
            // children.
            cairo_matrix_multiply(&w, &local, &world[b.parent]);
        }
        world[b.name] = w;
    }
    for (const DollRig::Slot& slot : _rig.Slots()) {
        // The slot's current attachment name: its own, unless an attachment key says otherwise.
        std::string current = slot.name;
        if (animation && (*animation).contains("slots") &&
            (*animation)["slots"].contains(slot.name)) {
            const auto& keys = (*animation)["slots"][slot.name].value(
                "attachment", nlohmann::ordered_json::array());
            for (const auto& k : keys) {
                // Attachment keys switch in steps. The first key applies even before its own time:
                // with keys at 0.5 and 1.0, time 0.2 already shows the first, and the second takes
                // over at exactly 1.0.
                if (k.value("time", 0.0) > time && &k != &keys.front()) {
                    break;
                }
                current = k["name"].is_string() ? k["name"].get<std::string>() : "";
            }
        }
        auto it = combined.find(slot.name);
        if (it == combined.end()) {
            continue;
        }
        auto at = it->second.find(current);
        if (at == it->second.end()) {
            continue;
        }
        const DollRig::Attachment& a = at->second;
        cairo_surface_t* img = Tinted(a);
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr);
        cairo_transform(cr, &world[slot.bone]);
        // The attachment position is a centre, while cairo places a picture by its corner. The
        // scale then turns pixels into units: 80 units over 32 pixels is 2.5.
        cairo_translate(cr, a.x - a.width / 2, a.y - a.height / 2);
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
    // The box starts inside out so the first attachment sets all four sides. If nothing matches it
    // stays that way, with the minimum above the maximum.
    box[0] = box[1] = 1e9;
    box[2] = box[3] = -1e9;
    for (const auto& [slotName, names] : combined) {
        // Alternative attachments, shown only on request of an animation key, do not count towards
        // the size.
        auto own = names.find(slotName);
        if (own == names.end()) {
            continue;
        }
        const DollRig::Attachment& a = own->second;
        const DollRig::Bone* bone = _rig.FindBone(_rig.FindSlot(slotName)->bone);
        const double cx = bone->worldX + a.x, cy = bone->worldY + a.y;
        box[0] = std::min(box[0], cx - a.width / 2);
        box[1] = std::min(box[1], cy - a.height / 2);
        box[2] = std::max(box[2], cx + a.width / 2);
        box[3] = std::max(box[3], cy + a.height / 2);
    }
}

}  // namespace contentgen
