/*
 * Writes the versus emblem as atlas images plus a JSON skeleton with bones, slots, a skin, two
 * animations and the atlas regions. WriteVersusSkeleton draws the pieces and packs them first,
 * because the JSON needs the placements that packing returns. The animations refer to bones and
 * slots by name, so strings such as "Burst" or "Bolt" must match the names that VersusPieces and
 * kSparks supply.
 */
#include <cairo.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiVersusArt.h"

// The versus emblem as a small skeleton: "VSOpen2" bursts it open once, "Default" is the idle
// glow the emblem rests in.
namespace contentgen::ui {
namespace {

using Json = nlohmann::ordered_json;

// Regions are drawn at this fraction of their size in units and stretched back by the runtime;
// the emblem is never shown larger than its natural size, so little detail is lost.
constexpr double kRegionScale = 0.75;

struct SparkSpot {
    const char* name;
    double x, y, scale;
};
// One "Spark" picture serves all three entries. Positions are relative to the emblem bone, and the
// names are used by the bones, the slots and both animations.
constexpr SparkSpot kSparks[] = {
    {"Spark1", 150, -130, 1.0}, {"Spark2", -170, 110, 0.8}, {"Spark3", 190, 90, 0.6}};

// With this JSON library, a braced list of pairs that each begin with a string becomes an object,
// while a list of such objects becomes an array. The tracks below rely on both.
Json Key(double time, const char* a, double va) {
    return Json{{"time", time}, {a, va}};
}
Json Key2(double time, double x, double y) {
    return Json{{"time", time}, {"x", x}, {"y", y}};
}
// Eight hex digits with alpha last: "ffffff00" is invisible and "ffffffff" leaves the picture
// unchanged.
Json ColorKey(double time, const char* rgba) {
    return Json{{"time", time}, {"color", rgba}};
}

Json OpenAnimation() {
    Json bones = Json::object();
    bones["emblem"]["scale"] = {Key2(0, 0.2, 0.2), Key2(0.35, 1.15, 1.15), Key2(0.5, 0.95, 0.95),
                                Key2(0.65, 1, 1)};
    bones["Burst"]["rotate"] = {Key(0, "angle", -90), Key(0.6, "angle", 0)};
    bones["Burst"]["scale"] = {Key2(0, 0, 0), Key2(0.4, 1.2, 1.2), Key2(0.6, 1, 1)};
    // Held at 0.3 until 0.2 s while its slot fades in, then grown to 1.6 as it fades out by 0.7 s.
    bones["Ring"]["scale"] = {Key2(0, 0.3, 0.3), Key2(0.2, 0.3, 0.3), Key2(0.7, 1.6, 1.6)};
    // V flies in from the left, overshoots by 24 and settles at 0.42 s. S mirrors it from the
    // right.
    bones["V"]["translate"] = {Key2(0, -520, 0), Key2(0.3, 24, 0), Key2(0.42, 0, 0)};
    bones["V"]["rotate"] = {Key(0, "angle", -35), Key(0.3, "angle", 0)};
    bones["S"]["translate"] = {Key2(0, 520, 0), Key2(0.3, -24, 0), Key2(0.42, 0, 0)};
    bones["S"]["rotate"] = {Key(0, "angle", 35), Key(0.3, "angle", 0)};
    // Stays at zero until 0.3 s, the moment the letters meet, and then pops past full size.
    bones["Bolt"]["scale"] = {Key2(0, 0, 0), Key2(0.3, 0, 0), Key2(0.45, 1.35, 1.35),
                              Key2(0.58, 1, 1)};
    for (const SparkSpot& s : kSparks) {
        bones[s.name]["scale"] = {Key2(0, 0, 0), Key2(0.4, 0, 0), Key2(0.6, 1.3, 1.3),
                                  Key2(1.0, 0.8, 0.8)};
        bones[s.name]["rotate"] = {Key(0.4, "angle", 0), Key(1.0, "angle", 90)};
    }
    Json slots = Json::object();
    slots["Glow"]["color"] = {ColorKey(0, "ffffff00"), ColorKey(0.3, "ffffffff")};
    slots["Ring"]["color"] = {ColorKey(0, "ffffff00"), ColorKey(0.2, "ffffffff"),
                              ColorKey(0.7, "ffffff00")};
    slots["Bolt"]["color"] = {ColorKey(0, "ffffff00"), ColorKey(0.3, "ffffff00"),
                              ColorKey(0.36, "ffffffff")};
    return Json{{"duration", 1.0}, {"bones", bones}, {"slots", slots}};
}

// Apart from the burst's turn, each track with several keys ends on the value it starts with, so
// the loop has no jump. V and S bob in opposite phase.
Json IdleAnimation() {
    Json bones = Json::object();
    bones["emblem"]["scale"] = {Key2(0, 1, 1), Key2(1, 1.04, 1.04), Key2(2, 1, 1)};
    // The burst has sixteen points, so a turn of 22.5° loops seamlessly.
    bones["Burst"]["rotate"] = {Key(0, "angle", 0), Key(2, "angle", 22.5)};
    bones["Bolt"]["scale"] = {Key2(0, 1, 1), Key2(0.5, 1.08, 1.08), Key2(1, 1, 1),
                              Key2(1.5, 1.08, 1.08), Key2(2, 1, 1)};
    bones["V"]["translate"] = {Key2(0, 0, 0), Key2(1, 0, -8), Key2(2, 0, 0)};
    bones["S"]["translate"] = {Key2(0, 0, -8), Key2(1, 0, 0), Key2(2, 0, -8)};
    for (size_t i = 0; i < std::size(kSparks); ++i) {
        // The sparks take turns, starting at 0, 0.6 and 1.2 s and lasting 0.6 s. The last is gone
        // by 1.8 s; a fourth would run past the closing key at 2 s.
        const double t = 0.6 * static_cast<double>(i);
        bones[kSparks[i].name]["scale"] = {Key2(0, 0, 0), Key2(t, 0, 0), Key2(t + 0.3, 1, 1),
                                           Key2(t + 0.6, 0, 0), Key2(2, 0, 0)};
    }
    Json slots = Json::object();
    slots["Glow"]["color"] = {ColorKey(0, "ffffffff"), ColorKey(1, "ffffff99"),
                              ColorKey(2, "ffffffff")};
    // A single key hides the ring throughout; without it the slot's own opaque white would apply.
    slots["Ring"]["color"] = {ColorKey(0, "ffffff00")};
    return Json{{"duration", 2.0}, {"bones", bones}, {"slots", slots}};
}

}  // namespace

void WriteVersusSkeleton(const std::filesystem::path& contentDir) {
    const std::filesystem::path dir = contentDir / "Skeleton" / "Versus";
    AtlasBuilder atlas(1024);
    std::vector<std::pair<int, int>> unitSizes;
    for (const VersusPiece& p : VersusPieces()) {
        // Drawn at full size just to measure it. The attachment keeps these dimensions while the
        // atlas gets the smaller drawing: a piece 400 wide is stored at 300 and shown at 400.
        Surface full = p.draw(1.0);
        unitSizes.emplace_back(cairo_image_surface_get_width(full.get()),
                               cairo_image_surface_get_height(full.get()));
        AtlasEntry e;
        e.name = "Versus/" + p.name;
        e.image = p.draw(kRegionScale);
        atlas.Add(std::move(e));
    }
    const std::vector<Placement> placements = atlas.WritePages(dir, "Versus");

    Json skeleton;
    skeleton["name"] = "Versus";
    skeleton["bounds"] = {{"x", -300}, {"y", -280}, {"width", 600}, {"height", 560}};
    Json bones = Json::array();
    bones.push_back({{"name", "root"}});
    bones.push_back({{"name", "emblem"},
                     {"parent", "root"},
                     {"x", 0},
                     {"y", 0},
                     {"rotation", 0},
                     {"scaleX", 1},
                     {"scaleY", 1}});
    Json slots = Json::array();
    Json skin = Json::object();
    const auto& pieces = VersusPieces();
    // Gives a bone, its slot and its attachment the same name. The piece is passed as an index
    // because several slots can share one region, as the sparks do, and unitSizes is in the same
    // order.
    auto addSlot = [&](const std::string& slot, size_t piece, double x, double y, double rotation,
                       double scale) {
        bones.push_back({{"name", slot},
                         {"parent", "emblem"},
                         {"x", x},
                         {"y", y},
                         {"rotation", rotation},
                         {"scaleX", scale},
                         {"scaleY", scale}});
        slots.push_back(
            {{"name", slot}, {"bone", slot}, {"attachment", slot}, {"color", "ffffffff"}});
        skin[slot][slot] = {{"region", "Versus/" + pieces[piece].name},
                            {"x", 0},
                            {"y", 0},
                            {"rotation", 0},
                            {"width", unitSizes[piece].first},
                            {"height", unitSizes[piece].second},
                            {"scaleX", 1},
                            {"scaleY", 1},
                            {"color", "ffffffff"}};
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        const VersusPiece& p = pieces[i];
        // The spark piece's own position and rotation are ignored in favour of those in kSparks.
        if (p.name == "Spark") {
            for (const SparkSpot& s : kSparks) addSlot(s.name, i, s.x, s.y, 0, s.scale);
        } else {
            addSlot(p.name, i, p.x, p.y, p.rotation, 1);
        }
    }
    // These assignments copy the arrays, so they have to follow the loop that fills them.
    skeleton["bones"] = bones;
    skeleton["slots"] = slots;
    skeleton["skins"] = {{"default", skin}};
    skeleton["animations"] = {{"VSOpen2", OpenAnimation()}, {"Default", IdleAnimation()}};

    Json pages = Json::array();
    for (size_t p = 0; p < atlas.PageSizes().size(); ++p) {
        // The file name has to match the pages written from the "Versus" prefix above.
        pages.push_back({{"file", "Versus_" + std::to_string(p) + ".png"},
                         {"width", atlas.PageSizes()[p].first},
                         {"height", atlas.PageSizes()[p].second}});
    }
    Json regions = Json::object();
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& pl = placements[i];
        // Placements and atlas entries are paired by index, so no entry may be added after the
        // pages are written.
        regions[atlas.Entries()[i].name] = {
            {"page", pl.page}, {"x", pl.x}, {"y", pl.y}, {"width", pl.w}, {"height", pl.h}};
    }
    skeleton["atlas"] = {{"pages", pages}, {"regions", regions}};

    std::ofstream out(dir / "Versus.json");
    out << skeleton.dump(1);
    // A failed open also leaves the stream in a failed state, so this one test covers both opening
    // and writing.
    if (!out) throw std::runtime_error("cannot write the versus skeleton");
}

}  // namespace contentgen::ui
