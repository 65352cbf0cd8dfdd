/*
 * Holds a doll's skeleton while it is being built and then writes it out as atlas pages plus one
 * JSON document. The build has an order: bones before the slots that hang on them, and slots and
 * regions before the attachments that join them. SetAttachment turns a region's world rectangle
 * into bone space, and Write emits bones relative to their parents in the same way. Lookups return
 * pointers into the rig's own containers.
 */
#include "tools/contentgen/DollRig.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace contentgen {

namespace {

// Halves round away from zero, so -0.125 becomes -0.13.
double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Gives the atlas a surface of its own while the rig keeps its picture for later drawing. The
// SOURCE operator replaces the target pixels, so alpha is copied as it is instead of being
// blended.
Surface CopySurface(cairo_surface_t* src) {
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    Surface copy = MakeSurface(w, h);
    cairo_t* cr = cairo_create(copy.get());
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

}  // namespace

// An empty parent makes a root. Any other parent must be in the rig before Write or a renderer
// runs, as both use the looked-up bone directly.
void DollRig::AddBone(const std::string& name, const std::string& parent, double worldX,
                      double worldY) {
    _bones.push_back({name, parent, worldX, worldY});
}

void DollRig::AddSlot(const std::string& name, const std::string& bone, double scale) {
    // Checked here so that later code can follow a slot to its bone without testing for null.
    if (!FindBone(bone)) {
        throw std::runtime_error("slot " + name + " names no bone " + bone);
    }
    // The order of the calls is the draw order, back to front.
    _slots.push_back({name, bone, scale});
}

// The pointer leads into the vector, so adding another slot can invalidate it. The same goes for
// bones and regions.
const DollRig::Slot* DollRig::FindSlot(const std::string& name) const {
    for (const Slot& s : _slots) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const DollRig::Bone* DollRig::FindBone(const std::string& name) const {
    for (const Bone& b : _bones) {
        if (b.name == name) {
            return &b;
        }
    }
    return nullptr;
}

// A higher index is drawn further in front; -1 means there is no such slot.
int DollRig::SlotIndex(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DollRig::AddRegion(Region region) {
    if (_regionIndex.count(region.name)) {
        throw std::runtime_error("region twice: " + region.name);
    }
    // The position is stored rather than a pointer, because the vector may move its elements as it
    // grows. It has to be taken before the push, when size() is still the new region's index.
    _regionIndex[region.name] = _regions.size();
    _regions.push_back(std::move(region));
}

const DollRig::Region* DollRig::FindRegion(const std::string& name) const {
    auto it = _regionIndex.find(name);
    return it == _regionIndex.end() ? nullptr : &_regions[it->second];
}

void DollRig::SetAttachment(const std::string& skin, const std::string& slot,
                            const std::string& name, const std::string& region,
                            const DollColor& color) {
    const Slot* s = FindSlot(slot);
    const Region* r = FindRegion(region);
    if (!s || !r) {
        throw std::runtime_error("attachment of " + skin + " needs slot and region");
    }
    const Bone* b = FindBone(s->bone);
    Attachment a;
    a.region = region;
    // The centre of the world rectangle minus the bone position. For x0 = -40, x1 = 60 and a bone
    // at 5, the centre is 10, so x is 5 and the width is 100.
    a.x = (r->x0 + r->x1) / 2 - b->worldX;
    a.y = (r->y0 + r->y1) / 2 - b->worldY;
    a.width = r->x1 - r->x0;
    a.height = r->y1 - r->y0;
    a.color = color;
    // Setting the same skin, slot and name again replaces the earlier attachment.
    _skins[skin][slot][name] = a;
}

const DollRig::Skin* DollRig::FindSkin(const std::string& name) const {
    auto it = _skins.find(name);
    return it == _skins.end() ? nullptr : &it->second;
}

size_t DollRig::Write(const std::filesystem::path& dir, const nlohmann::ordered_json& animations,
                      const double bounds[4]) const {
    using nlohmann::ordered_json;
    AtlasBuilder atlas(2048);
    // The regions go in by list order, and the atlas section below pairs placements[i] with
    // _regions[i], so the two must stay in step.
    for (const Region& r : _regions) {
        atlas.Add({r.name, CopySurface(r.image.get())});
    }
    const std::vector<Placement> placements = atlas.WritePages(dir, _name);

    ordered_json doc;
    doc["name"] = _name;
    doc["bounds"] = {{"x", Round2(bounds[0])},
                     {"y", Round2(bounds[1])},
                     {"width", Round2(bounds[2] - bounds[0])},
                     {"height", Round2(bounds[3] - bounds[1])}};
    ordered_json bones = ordered_json::array();
    for (const Bone& b : _bones) {
        ordered_json j;
        j["name"] = b.name;
        double px = 0, py = 0;
        if (!b.parent.empty()) {
            j["parent"] = b.parent;
            const Bone* p = FindBone(b.parent);
            px = p->worldX;
            py = p->worldY;
        }
        // A child's position is written relative to its parent: a parent at 100 and a child at 130
        // give 30. Roots are measured from the world origin.
        j["x"] = Round2(b.worldX - px);
        j["y"] = Round2(b.worldY - py);
        j["rotation"] = 0;
        j["scaleX"] = 1;
        j["scaleY"] = 1;
        bones.push_back(std::move(j));
    }
    doc["bones"] = std::move(bones);
    ordered_json slots = ordered_json::array();
    for (const Slot& s : _slots) {
        slots.push_back(
            {{"name", s.name}, {"bone", s.bone}, {"attachment", s.name}, {"color", "ffffffff"}});
    }
    doc["slots"] = std::move(slots);
    ordered_json skins = ordered_json::object();
    // An empty default skin is put in first, and ordered_json keeps insertion order, so it leads
    // the list.
    skins["default"] = ordered_json::object();
    for (const auto& [skinName, skin] : _skins) {
        ordered_json js = ordered_json::object();
        // Slots in draw order keep the file easy to read.
        for (const Slot& s : _slots) {
            // Walking the slots rather than the skin's map gives draw order, since the map itself
            // is sorted by name.
            auto it = skin.find(s.name);
            if (it == skin.end()) {
                continue;
            }
            for (const auto& [name, a] : it->second) {
                js[s.name][name] = {{"region", a.region},
                                    {"x", Round2(a.x)},
                                    {"y", Round2(a.y)},
                                    {"rotation", 0},
                                    {"width", Round2(a.width)},
                                    {"height", Round2(a.height)},
                                    {"scaleX", 1},
                                    {"scaleY", 1},
                                    {"color", a.color.ToHex()}};
            }
        }
        skins[skinName] = std::move(js);
    }
    doc["skins"] = std::move(skins);
    doc["animations"] = animations;
    ordered_json pages = ordered_json::array();
    size_t bytes = 0;
    for (size_t p = 0; p < atlas.PageSizes().size(); ++p) {
        const auto [w, h] = atlas.PageSizes()[p];
        pages.push_back(
            {{"file", _name + "_" + std::to_string(p) + ".png"}, {"width", w}, {"height", h}});
        // Four bytes per pixel of the decoded page, whatever the PNG's size on disk: 2048 by 2048
        // counts as 16777216.
        bytes += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    }
    ordered_json regions = ordered_json::object();
    for (size_t i = 0; i < _regions.size(); ++i) {
        const Placement& pl = placements[i];
        regions[_regions[i].name] = {
            {"page", pl.page}, {"x", pl.x}, {"y", pl.y}, {"width", pl.w}, {"height", pl.h}};
    }
    doc["atlas"] = {{"pages", std::move(pages)}, {"regions", std::move(regions)}};
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (_name + ".json"));
    out << doc.dump(1);
    // A file that could not be opened ends up here as well, because the stream stays in its failed
    // state through the write.
    if (!out) {
        throw std::runtime_error("cannot write skeleton " + _name);
    }
    return bytes;
}

}  // namespace contentgen
