/*
 * Loads the Versus skeleton JSON once and checks it from four sides: key times, references between
 * bones, slots and animations, atlas regions against the real PNG sizes, and the join between
 * opening and idle loop. The tests share one read-only document and don't depend on each other's
 * order. Each first asserts that the root is an object, because the lookups after it use the const
 * subscript, which needs an existing key.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/ContentFiles.h"

using namespace content_test;

namespace {

const nlohmann::json& Skeleton() {
    // The function-local static is read on the first call, and later calls return a reference to
    // the same document, so references the tests take into it stay valid for the whole run.
    static const nlohmann::json j = ReadJson(ContentDir() / "Skeleton" / "Versus" / "Versus.json");
    return j;
}

// A member of an object, or an empty object when it is missing (never a temporary, so it can be
// iterated safely).
const nlohmann::json& Member(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    // The const subscript must not be used with a missing key, so contains() decides first. The
    // static empty object makes a missing "bones" or "slots" give zero loop passes.
    return j.contains(key) ? j[key] : empty;
}

std::set<std::string> Names(const nlohmann::json& list) {
    std::set<std::string> names;
    for (const auto& item : list) names.insert(item.value("name", ""));
    return names;
}

}  // namespace

TEST(VersusSkeleton, HasTheOpeningAndIdleAnimationsWithOrderedKeys) {
    ASSERT_TRUE(Skeleton().is_object());
    const auto& animations = Skeleton()["animations"];
    for (const char* name : {"VSOpen2", "Default"}) {
        // An assertion rather than an expectation, since the next line subscripts the same key.
        ASSERT_TRUE(animations.contains(name)) << name;
        const auto& a = animations[name];
        const double duration = a.value("duration", 0.0);
        EXPECT_GT(duration, 0) << name;
        // Times may repeat but not fall, and may reach the duration exactly: with a duration of
        // 1.0, the times 0, 0.5, 0.5, 1.0 pass, while 0.5 followed by 0.4 fails. The running value
        // restarts for each timeline.
        auto checkKeys = [&](const nlohmann::json& keys, const std::string& what) {
            double previous = -1;
            for (const auto& k : keys) {
                const double t = k.value("time", -1.0);
                EXPECT_GE(t, previous) << name << " " << what;
                EXPECT_LE(t, duration) << name << " " << what;
                previous = t;
            }
        };
        for (const auto& [bone, timelines] : Member(a, "bones").items())
            for (const auto& [kind, keys] : timelines.items()) checkKeys(keys, bone + " " + kind);
        for (const auto& [slot, timelines] : Member(a, "slots").items())
            for (const auto& [kind, keys] : timelines.items()) checkKeys(keys, slot + " " + kind);
    }
}

// Bones are read in file order and a name is added after its own parent check, so a parent has to
// be listed before its children and a bone can't be its own parent.
TEST(VersusSkeleton, BonesSlotsAndAnimationsReferToEachOther) {
    ASSERT_TRUE(Skeleton().is_object());
    std::set<std::string> bones;
    for (const auto& b : Skeleton()["bones"]) {
        if (b.contains("parent")) {
            EXPECT_TRUE(bones.count(b["parent"].get<std::string>())) << "parent after child: " << b;
        }
        bones.insert(b.value("name", ""));
    }
    const std::set<std::string> slots = Names(Skeleton()["slots"]);
    // The bone set is complete by now, so slots and animations may refer to any bone whatever its
    // position in the list.
    for (const auto& s : Skeleton()["slots"]) EXPECT_TRUE(bones.count(s.value("bone", ""))) << s;
    for (const auto& [name, a] : Skeleton()["animations"].items()) {
        for (const auto& [bone, t] : Member(a, "bones").items())
            EXPECT_TRUE(bones.count(bone)) << name << " animates unknown bone " << bone;
        for (const auto& [slot, t] : Member(a, "slots").items())
            EXPECT_TRUE(slots.count(slot)) << name << " animates unknown slot " << slot;
    }
}

// Follows the chain that drawing a slot needs: slot name and attachment lead to a skin entry, that
// to a region name, and that to a rectangle on a page.
TEST(VersusSkeleton, EverySetupAttachmentResolvesToARegionInsideItsPage) {
    ASSERT_TRUE(Skeleton().is_object());
    const auto& atlas = Skeleton()["atlas"];
    std::vector<PngSize> pages;
    for (const auto& p : atlas["pages"]) {
        const PngSize size =
            ReadPngSize(ContentDir() / "Skeleton" / "Versus" / p.value("file", ""));
        EXPECT_TRUE(size.ok) << p;
        EXPECT_EQ(size.width, p.value("width", -1));
        EXPECT_EQ(size.height, p.value("height", -1));
        // Pushed even when a check above failed, so that an index into this vector still equals
        // the page number stored in a region.
        pages.push_back(size);
    }
    const auto& skin = Skeleton()["skins"]["default"];
    for (const auto& slot : Skeleton()["slots"]) {
        const std::string s = slot.value("name", ""), a = slot.value("attachment", "");
        // Stops the test at the first broken link, because the lines below subscript with these
        // same keys.
        ASSERT_TRUE(skin.contains(s) && skin[s].contains(a)) << s << "/" << a;
        const std::string region = skin[s][a].value("region", "");
        ASSERT_TRUE(atlas["regions"].contains(region)) << region;
        const auto& r = atlas["regions"][region];
        const int page = r.value("page", -1);
        // The default of -1 makes a region without a page fail here, before the number is used as
        // an index.
        ASSERT_TRUE(page >= 0 && page < static_cast<int>(pages.size())) << region;
        EXPECT_GE(r.value("x", -1), 0);
        EXPECT_GE(r.value("y", -1), 0);
        // A region may touch the page edge: x 1000 with width 24 fits a page 1024 wide, but width
        // 25 does not.
        EXPECT_LE(r.value("x", 0) + r.value("width", 0), pages[page].width) << region;
        EXPECT_LE(r.value("y", 0) + r.value("height", 0), pages[page].height) << region;
        EXPECT_GT(skin[s][a].value("width", 0.0), 0) << region;
    }
}

TEST(VersusSkeleton, IdleLoopEndsWhereItStartsAndTheOpeningEndsAtRest) {
    ASSERT_TRUE(Skeleton().is_object());
    // The idle animation loops: every offset and colour returns to its first value.
    const auto& idle = Skeleton()["animations"]["Default"];
    for (const auto& [bone, timelines] : idle["bones"].items()) {
        for (const char* kind : {"translate", "scale"}) {
            if (!timelines.contains(kind)) continue;
            const auto& keys = timelines[kind];
            // Exact comparison is intended, as both values come straight from the JSON with no
            // arithmetic between. front() and back() need a timeline with at least one key.
            EXPECT_EQ(keys.front().value("x", 0.0), keys.back().value("x", 0.0)) << bone << kind;
            EXPECT_EQ(keys.front().value("y", 0.0), keys.back().value("y", 0.0)) << bone << kind;
        }
    }
    for (const auto& [slot, timelines] : idle["slots"].items()) {
        if (!timelines.contains("color")) continue;
        EXPECT_EQ(timelines["color"].front()["color"], timelines["color"].back()["color"]) << slot;
    }
    // The opening hands over to the idle loop without a jump of the emblem or its letters.
    const auto& open = Skeleton()["animations"]["VSOpen2"]["bones"];
    for (const char* bone : {"emblem", "V", "S"}) {
        ASSERT_TRUE(open.contains(bone)) << bone;
        for (const char* kind : {"translate", "scale"}) {
            // A bone without this timeline has no last key to compare, so the kind is skipped.
            if (!open[bone].contains(kind)) continue;
            const auto& last = open[bone][kind].back();
            // Rest means no offset for a translation and factor 1 for a scale. It is also the
            // default, so a last key that leaves out x or y counts as being at rest on that axis.
            const double rest = std::string(kind) == "scale" ? 1.0 : 0.0;
            EXPECT_EQ(last.value("x", rest), rest) << bone << kind;
            EXPECT_EQ(last.value("y", rest), rest) << bone << kind;
        }
    }
}
