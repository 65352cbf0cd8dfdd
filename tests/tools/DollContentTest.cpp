// Checks the generated doll content against the naming rules the doll composer relies on: every
// skin a catalogue item can ask for exists, every attachment points at a region inside its page,
// every catalogue item has its preview and the numbers run without gaps.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = SWEET_CONTENT_DIR;
// The hand-written catalogue in the source tree.
const fs::path kCatalogue = fs::path(SWEET_SOURCE_DIR) / "content" / "Catalogue.json";

// kEnum, kFolder and the constants below share one numbering in which the position is the
// category: kEnum[14] is "EARRING", kFolder[14] is "Earring" and kEarring is 14. The 19 in the
// loops below is the length of both arrays, so adding a category means changing all of these
// together.
constexpr std::array<const char*, 19> kEnum = {
    "SKIN",    "EYE",       "EYEBROW",    "FRONT_HAIR", "BACK_HAIR", "NOSE",   "MOUTH",
    "CHEEKS",  "LEFT_HAND", "RIGHT_HAND", "OUTFIT",     "NECKLACE",  "CHOKER", "MASK",
    "EARRING", "BLINDFOLD", "GLASSES",    "HEADDRESS",  "WINGS"};
constexpr std::array<const char*, 19> kFolder = {
    "Skin",    "Eye",       "Eyebrow",   "FrontHair", "BackHair", "Nose",   "Mouth",
    "Cheeks",  "LeftHand",  "RightHand", "Outfit",    "Necklace", "Choker", "Mask",
    "Earring", "Blindfold", "Glasses",   "Headdress", "Wings"};
enum {
    kSkin = 0,
    kEye = 1,
    kEyebrow = 2,
    kMouth = 6,
    kLeftHand = 8,
    kRightHand = 9,
    kEarring = 14
};
// Categories a doll always wears; the others may be empty (item 00).
const std::set<int> kMustHave = {0, 1, 2, 3, 4, 5, 6, 10};

// A missing file gives null and a malformed one a discarded value, because the last argument turns
// parse exceptions off. Neither is an object, so one is_object check at the caller covers both.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        return json();
    }
    return json::parse(in, nullptr, false);
}

// Item numbers are padded to two digits in skin names, so 7 becomes "07".
std::string Two(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Width and height from a PNG header.
std::pair<int, int> PngSize(const fs::path& file) {
    // A PNG starts with an 8-byte signature, then the length and type of its IHDR chunk at 4 bytes
    // each, which puts the width at offset 16 and the height at 20.
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // A file shorter than 24 bytes, or one that did not open, leaves the stream failed. The zero
    // size returned then makes the callers' bounds checks fail, since no region with a positive
    // size fits in it.
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') {
        return {0, 0};
    }
    // PNG numbers are big-endian: the bytes 0, 0, 8, 0 give 8 << 8, which is 2048.
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

// The skin names the composer forms for one item: the same rules the game follows.
std::vector<std::string> SkinNames(const std::string& doll, int cat, int code, int firstTone,
                                   int lastTone) {
    const std::string c = Two(code);
    const std::string f = kFolder[static_cast<size_t>(cat)];
    // One item may need several skins: an eye item needs four, an eyebrow or earring item two. The
    // tone range matters only for hands; other categories ignore it.
    switch (cat) {
        case kSkin:
            // The doll's name is absent here, unlike in the other skins.
            return {"Skin/Body/SkinBody" + c, "Skin/Head/SkinHead" + c};
        case kEye:
            return {"LeftEye/" + doll + "LeftEye" + c, "RightEye/" + doll + "RightEye" + c,
                    "LeftIris/" + doll + "LeftIris" + c, "RightIris/" + doll + "RightIris" + c};
        case kEyebrow:
            return {"LeftEyebrow/" + doll + "LeftEyebrow" + c,
                    "RightEyebrow/" + doll + "RightEyebrow" + c};
        case kEarring:
            return {"LeftEarring/" + doll + "LeftEarring" + c,
                    "RightEarring/" + doll + "RightEarring" + c};
        case kLeftHand:
        case kRightHand: {
            // A hand item has one skin for each skin tone. For the girl's left hand item 3 in tone
            // 1 the name is "Skin/LeftHand/03/GirlLeftHandSkin01".
            std::vector<std::string> out;
            for (int tone = firstTone; tone <= lastTone; ++tone) {
                std::string name = "Skin/";
                name.append(f).append("/").append(c).append("/").append(doll).append(f).append(
                    "Skin");
                out.push_back(name.append(Two(tone)));
            }
            return out;
        }
        default:
            // Outfit 5 of the girl gives "Outfit/GirlOutfit05".
            return {f + "/" + doll + f + c};
    }
}

// Loads the catalogue and one doll's skeleton anew for each test, with the doll's name as the
// parameter. If an assertion in SetUp fails, the test body does not run, so the tests can rely on
// both files being objects and on first and last being filled.
class DollContent : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        doll = GetParam();
        catalogue = ReadJson(kCatalogue);
        ASSERT_TRUE(catalogue.is_object()) << "cannot read " << kCatalogue;
        ASSERT_TRUE(catalogue.contains(doll));
        skeleton = ReadJson(kContent / "Skeleton" / doll / (doll + ".json"));
        ASSERT_TRUE(skeleton.is_object()) << "no skeleton for " << doll;
        for (int cat = 0; cat < 19; ++cat) {
            // The catalogue is not const, so [] on an absent category inserts a null instead of
            // being undefined, and the next line reports it.
            const json& r = catalogue[doll][kEnum[static_cast<size_t>(cat)]];
            ASSERT_TRUE(r.is_array() && r.size() == 2) << kEnum[static_cast<size_t>(cat)];
            first[cat] = r[0].get<int>();
            last[cat] = r[1].get<int>();
        }
    }

    bool HasSkin(const std::string& name) const { return skeleton["skins"].contains(name); }

    std::string doll;
    json catalogue, skeleton;
    // Inclusive item ranges by category, which is why the loops over them use <=.
    int first[19] = {}, last[19] = {};
};

// Missing names are gathered rather than reported one by one, so a naming mistake that hits
// hundreds of skins still gives a single message with the count and the first name.
TEST_P(DollContent, EverySkinTheComposerFormsExists) {
    std::vector<std::string> missing;
    for (int cat = 0; cat < 19; ++cat) {
        for (int code = first[cat]; code <= last[cat]; ++code) {
            // The skin range doubles as the tone range, so each hand item is checked in every tone
            // the catalogue offers.
            for (const auto& name : SkinNames(doll, cat, code, first[kSkin], last[kSkin])) {
                if (!HasSkin(name)) {
                    missing.push_back(name);
                }
            }
        }
    }
    // The reaction face is in the skeleton though never in the catalogue.
    const int reaction = catalogue["ReactionFace"]["code"].get<int>();
    // The reaction changes only eyes, eyebrows and mouth, which makes 4 + 2 + 1 = 7 skins. The
    // tone arguments have no effect for these categories.
    for (int cat : {kEye, kEyebrow, kMouth}) {
        for (const auto& name : SkinNames(doll, cat, reaction, 1, 1)) {
            if (!HasSkin(name)) {
                missing.push_back(name);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " missing, first: " << (missing.empty() ? "" : missing[0]);
}

// Follows the references from skin to slot to attachment to region to page. The pages come first,
// since the region checks need their sizes, then the slot names.
TEST_P(DollContent, AttachmentsUseKnownSlotsAndRegionsInsideTheirPages) {
    const json& atlas = skeleton["atlas"];
    std::vector<std::pair<int, int>> pages;
    for (const auto& p : atlas["pages"]) {
        // The declared page size must match the real image, because the bounds checks further down
        // use the declared one.
        const auto size = PngSize(kContent / "Skeleton" / doll / p["file"].get<std::string>());
        EXPECT_EQ(size.first, p["width"].get<int>()) << p["file"];
        EXPECT_EQ(size.second, p["height"].get<int>()) << p["file"];
        EXPECT_LE(size.first, 2048);
        EXPECT_LE(size.second, 2048);
        pages.emplace_back(p["width"].get<int>(), p["height"].get<int>());
    }
    std::set<std::string> slots;
    for (const auto& s : skeleton["slots"]) {
        slots.insert(s["name"].get<std::string>());
    }
    // Counts what the loops visit, so that a skeleton with few or no skins cannot pass by leaving
    // them nothing to check.
    size_t attachments = 0;
    for (const auto& [skinName, skin] : skeleton["skins"].items()) {
        for (const auto& [slot, names] : skin.items()) {
            EXPECT_TRUE(slots.count(slot)) << skinName << " uses unknown slot " << slot;
            for (const auto& [attName, att] : names.items()) {
                ++attachments;
                const std::string region = att["region"].get<std::string>();
                // Must come before the lookup: atlas is const, and [] on a const object needs the
                // key to exist.
                ASSERT_TRUE(atlas["regions"].contains(region))
                    << skinName << " needs region " << region;
                const json& r = atlas["regions"][region];
                const int page = r["page"].get<int>();
                // The page number indexes the vector below, so a bad one has to end the test here.
                ASSERT_GE(page, 0);
                ASSERT_LT(page, static_cast<int>(pages.size())) << region;
                EXPECT_GE(r["x"].get<int>(), 0) << region;
                EXPECT_GE(r["y"].get<int>(), 0) << region;
                // A region may touch the edge: x 2000 with width 48 ends at 2048 and still fits a
                // page 2048 wide.
                EXPECT_LE(r["x"].get<int>() + r["width"].get<int>(),
                          pages[static_cast<size_t>(page)].first)
                    << region;
                EXPECT_LE(r["y"].get<int>() + r["height"].get<int>(),
                          pages[static_cast<size_t>(page)].second)
                    << region;
                EXPECT_GT(att["width"].get<double>(), 0) << skinName;
                EXPECT_GT(att["height"].get<double>(), 0) << skinName;
            }
        }
    }
    EXPECT_GT(attachments, 100u);
}

// Item 00 means two things. For a hand it is the bare hand, drawn in place of the one in the body
// skin; for other optional categories it is a skin that exists but holds no attachments.
TEST_P(DollContent, PlainHandReplacesTheBodysHandAndEmptyItemsShowNothing) {
    for (int tone = first[kSkin]; tone <= last[kSkin]; ++tone) {
        // at() throws on an absent skin, which fails the test instead of reading a value that is
        // not there.
        const json& skins = skeleton.at("skins");
        const json& body = skins.at("Skin/Body/SkinBody" + Two(tone));
        for (int cat : {kLeftHand, kRightHand}) {
            const std::string slot = cat == kLeftHand ? "LeftHand" : "RightHand";
            // Passing the same tone twice makes the range one long, so the list has exactly one
            // name.
            const json& plain = skins.at(SkinNames(doll, cat, 0, tone, tone)[0]);
            ASSERT_TRUE(body.contains(slot)) << "body " << tone << " has no " << slot;
            ASSERT_TRUE(plain.contains(slot));
            // Same slot and attachment name, so the item replaces the body's hand.
            EXPECT_EQ(plain[slot].begin().key(), body[slot].begin().key());
            // The same region means that choosing item 00 shows the same picture as the body's own
            // hand.
            EXPECT_EQ(plain[slot].begin().value()["region"], body[slot].begin().value()["region"]);
        }
    }
    for (int cat = 0; cat < 19; ++cat) {
        // Skips worn categories, hands, whose item 00 does show something, and ranges that do not
        // start at 0 and so have no item 00.
        if (kMustHave.count(cat) || cat == kLeftHand || cat == kRightHand || first[cat] != 0) {
            continue;
        }
        for (const auto& name : SkinNames(doll, cat, 0, 1, 1)) {
            // The skin must exist even though it is empty, because the name is formed for item 00
            // like for any other number.
            ASSERT_TRUE(HasSkin(name)) << name;
            EXPECT_TRUE(skeleton.at("skins").at(name).empty()) << name << " should add nothing";
        }
    }
}

// First gathers the sprites of all the doll's atlas manifests, checking each against its page,
// then compares the preview numbers of each category with the catalogue range.
TEST_P(DollContent, EveryCatalogueItemHasItsPreviewAndNumbersRunWithoutGaps) {
    const fs::path folder = kContent / "ItemDoll3" / doll;
    std::map<std::string, json> sprites;
    std::map<std::string, std::pair<int, int>> pageSizes;
    ASSERT_TRUE(fs::is_directory(folder));
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // ".atlas.json" has 11 characters. The size test goes first because size() - 11 would wrap
        // around for a shorter name.
        if (name.size() < 11 || name.substr(name.size() - 11) != ".atlas.json") {
            continue;
        }
        const json manifest = ReadJson(entry.path());
        ASSERT_TRUE(manifest.is_object()) << name;
        std::vector<std::pair<int, int>> pages;
        for (const auto& p : manifest["pages"]) {
            // An unreadable page is kept as 0 by 0 rather than dropped, so later pages keep their
            // index and sprites on the bad one fail their bounds checks.
            pages.push_back(PngSize(folder / p.get<std::string>()));
        }
        for (const auto& s : manifest["sprites"]) {
            const int page = s["page"].get<int>();
            ASSERT_GE(page, 0);
            ASSERT_LT(page, static_cast<int>(pages.size()));
            EXPECT_LE(s["x"].get<int>() + s["w"].get<int>(),
                      pages[static_cast<size_t>(page)].first);
            EXPECT_LE(s["y"].get<int>() + s["h"].get<int>(),
                      pages[static_cast<size_t>(page)].second);
            sprites[s["path"].get<std::string>()] = s;
        }
    }
    for (int cat = 0; cat < 19; ++cat) {
        const std::string f = kFolder[static_cast<size_t>(cat)];
        // The closing slash keeps "Eye/" from also matching the "Eyebrow/" folder.
        const std::string prefix = "ItemDoll3/" + doll + "/" + f + "/";
        std::set<int> numbers;
        for (const auto& [path, s] : sprites) {
            // With a start position of 0, rfind can match only at the beginning, so this is a
            // prefix test.
            if (path.rfind(prefix, 0) != 0) {
                continue;
            }
            const std::string name = path.substr(prefix.size());
            // Everything before the last two characters must be doll and folder: "GirlOutfit05"
            // splits into "GirlOutfit" and 5.
            ASSERT_EQ(name.substr(0, name.size() - 2), doll + f) << path;
            numbers.insert(std::stoi(name.substr(name.size() - 2)));
        }
        std::set<int> expected;
        for (int code = first[cat]; code <= last[cat]; ++code) {
            expected.insert(code);
        }
        // Comparing whole sets catches both gaps and extras: for a range of 1 to 3, previews 1 and
        // 3 fail, and so do 1 to 4.
        EXPECT_EQ(numbers, expected) << f;
    }
}

// A bone's name is added only after its parent was looked up, so a parent listed later, or a bone
// naming itself, fails. Once the loop is done the set holds every bone, and the slots and
// animations are checked against it.
TEST_P(DollContent, BonesComeParentsFirstAndAnimationsAreNamed) {
    std::set<std::string> seen;
    for (const auto& b : skeleton["bones"]) {
        if (b.contains("parent")) {
            EXPECT_TRUE(seen.count(b["parent"].get<std::string>())) << b["name"];
        }
        seen.insert(b["name"].get<std::string>());
    }
    for (const auto& s : skeleton["slots"]) {
        EXPECT_TRUE(seen.count(s["bone"].get<std::string>())) << s["name"];
    }
    const json& anims = skeleton["animations"];
    ASSERT_TRUE(anims.contains("Idle"));
    ASSERT_TRUE(anims.contains("Touch"));
    int hearts = 0;
    for (const auto& e : anims["Touch"]["events"]) {
        // The comparison adds 1 for a match and 0 otherwise; a touch must fire the heart event
        // exactly once.
        hearts += e["name"] == "EventHeart";
    }
    EXPECT_EQ(hearts, 1);
    for (const auto& [name, anim] : anims.items()) {
        for (const auto& [bone, keys] : anim["bones"].items()) {
            EXPECT_TRUE(seen.count(bone)) << name << " " << bone;
        }
    }
}

// Looks at each attachment key of each animation and searches all skins that fill the same slot
// for the named attachment.
TEST_P(DollContent, AttachmentNamesSetByAnimationsExistWhereverTheSlotIsFilled) {
    // A blink swaps the lash slot to the closed lid: every eye skin must carry it, or the eye
    // would vanish mid-blink.
    size_t checked = 0;
    for (const auto& [animName, anim] : skeleton["animations"].items()) {
        if (!anim.contains("slots")) {
            continue;
        }
        for (const auto& [slot, timelines] : anim["slots"].items()) {
            if (!timelines.contains("attachment")) {
                continue;
            }
            for (const auto& key : timelines["attachment"]) {
                // A key whose name is not a string names no attachment to look for.
                if (!key["name"].is_string()) {
                    continue;
                }
                const std::string name = key["name"].get<std::string>();
                for (const auto& [skinName, skin] : skeleton["skins"].items()) {
                    // Only skins holding an attachment named like the slot itself are held to
                    // this. A skin that leaves the slot alone has nothing to swap and is passed
                    // over.
                    if (!skin.contains(slot) || !skin[slot].contains(slot)) {
                        continue;
                    }
                    ++checked;
                    EXPECT_TRUE(skin[slot].contains(name)) << animName << " sets " << slot << " to "
                                                           << name << ", missing in " << skinName;
                }
            }
        }
    }
    // Without this, the test would pass when no animation sets an attachment or no skin matches
    // the slot.
    EXPECT_GT(checked, 0u);
}

// These strings serve as catalogue keys, folder names and parts of skin names, so their spelling
// and case must match all three.
INSTANTIATE_TEST_SUITE_P(BothDolls, DollContent, ::testing::Values("Girl", "Boy"));

}  // namespace
