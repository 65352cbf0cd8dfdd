/*
 * Loads skeleton documents from text or from a file through SkeletonData and checks both the
 * values that come out and the lines that were logged. The first tests read the shared fixture and
 * compare names, indices, counts and timelines with its JSON. The later ones feed in damaged
 * input, mostly from a table whose rows hold a document, the expected log text, whether it loads
 * and a check on what remains. A log capture has to be alive before the load it observes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/TestLog.h"

namespace {

using engine::SkeletonData;
using skeleton_test::kFixtureJson;

// The expected counts and values are read off kFixtureJson by hand, so a change to the fixture's
// bones, skins, regions or Wave keys needs a matching change here.
TEST(SkeletonData, FixtureLoadsCompletelyWithoutComplaints) {
    testing_support::ScopedLogCapture capture;
    auto data = SkeletonData::LoadFromJson(kFixtureJson, "fixture");
    ASSERT_NE(data, nullptr);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(capture.Sink().Entries().empty()) << capture.Sink().Entries().front().line;

    EXPECT_EQ(data->Name(), "Fixture");
    EXPECT_FLOAT_EQ(data->Bounds().y, -300.0f);
    ASSERT_EQ(data->Bones().size(), 4u);
    EXPECT_EQ(data->Bones()[3].name, "hand");
    // A parent is an index into Bones(): root 0, hips 1, arm 2, hand 3.
    EXPECT_EQ(data->Bones()[3].parent, 2);
    EXPECT_FLOAT_EQ(data->Bones()[2].rotation, 90.0f);
    EXPECT_FLOAT_EQ(data->Bones()[2].scaleX, 2.0f);
    // The arm gives only scaleX, so scaleY must fall back to 1 and not to 0.
    EXPECT_FLOAT_EQ(data->Bones()[2].scaleY, 1.0f);

    // Slots keep the file's draw order.
    std::vector<std::string> slots;
    for (const auto& slot : data->Slots()) {
        slots.push_back(slot.name);
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"Body", "Hat", "Arm", "Blush"}));
    // Blush has a null attachment in the file, which is stored as -1 because 0 is a valid id.
    EXPECT_EQ(data->Slots()[3].attachmentNameId, -1);
    EXPECT_EQ(data->AttachmentName(data->Slots()[0].attachmentNameId), "Body");
    EXPECT_FLOAT_EQ(data->Slots()[2].color.r, 1.0f);
    EXPECT_FLOAT_EQ(data->Slots()[2].color.g, 0.0f);
    // The colour text is "ff000080", and its last pair 80 is hexadecimal for 128, giving an alpha
    // of about 0.502.
    EXPECT_NEAR(data->Slots()[2].color.a, 128.0f / 255.0f, 1e-6);

    EXPECT_EQ(data->Skins().size(), 5u);
    EXPECT_EQ(data->DefaultSkin().Name(), "default");
    // A skin's size counts its attachment entries: the default skin has one for Body and one for
    // Arm.
    EXPECT_EQ(data->DefaultSkin().Size(), 2u);
    ASSERT_EQ(data->Pages().size(), 1u);
    EXPECT_EQ(data->Pages()[0].file, "Fixture_0.png");
    EXPECT_EQ(data->Regions().size(), 7u);

    const engine::Animation* wave = data->FindAnimation("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->Duration(), 2.0f);
    // There is one timeline per bone and channel: arm rotate, hips translate and hand scale. The
    // number of keys in each does not matter here.
    EXPECT_EQ(wave->BoneTimelines().size(), 3u);
    EXPECT_EQ(wave->AttachmentTimelines().size(), 1u);
    EXPECT_EQ(wave->ColorTimelines().size(), 1u);
    ASSERT_EQ(wave->Events().size(), 2u);
    EXPECT_EQ(wave->Events()[0].name, "EventHeart");
    ASSERT_NE(data->FindAnimation("Default"), nullptr);
    // An animation written as an empty object still exists, with length 0. A name that is not in
    // the file gives null instead.
    EXPECT_FLOAT_EQ(data->FindAnimation("Default")->Duration(), 0.0f);
    EXPECT_EQ(data->FindAnimation("Idle"), nullptr);
}

TEST(SkeletonData, FindSkinMatchesTheExactNameOnly) {
    auto data = skeleton_test::LoadFixture();
    ASSERT_NE(data, nullptr);
    const engine::Skin* outfit = data->FindSkin("Outfit/GirlOutfit01");
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->Name(), "Outfit/GirlOutfit01");
    EXPECT_EQ(outfit->Size(), 2u);
    EXPECT_EQ(data->FindSkin("default"), &data->DefaultSkin());
    // Near misses of a real name: other case, one character short, one too many, a trailing space,
    // the last path part alone, and nothing. A prefix or case-blind comparison would accept at
    // least one of them.
    for (const char* absent : {"outfit/girloutfit01", "Outfit/GirlOutfit0", "Outfit/GirlOutfit011",
                               "Outfit/GirlOutfit01 ", "GirlOutfit01", ""}) {
        EXPECT_EQ(data->FindSkin(absent), nullptr) << '"' << absent << '"';
    }
    // Looking up through a view into a longer buffer must not read past the view.
    const std::string buffer = "Outfit/GirlOutfit01XYZ";
    // "Outfit/GirlOutfit01" is 19 characters long, so the view ends just before "XYZ" and has no
    // terminator after it.
    EXPECT_EQ(data->FindSkin(std::string_view(buffer).substr(0, 19)), outfit);
}

TEST(SkeletonData, AttachmentNamesAreInternedOncePerName) {
    auto data = skeleton_test::LoadFixture();
    ASSERT_NE(data, nullptr);
    const int body = data->FindAttachmentNameId("Body");
    ASSERT_GE(body, 0);
    // Every skin's "Body" entry and the slot's setup name share the one id.
    for (const engine::Skin* skin : data->Skins()) {
        for (const auto& entry : skin->Entries()) {
            // Slot 0 is Body. Skins without an entry for it, such as Headdress/GirlHeaddress01,
            // are passed over.
            if (entry.SlotIndex() == 0) {
                EXPECT_EQ(entry.NameId(), body) << skin->Name();
            }
        }
    }
    EXPECT_EQ(data->FindAttachmentNameId("Nothing"), -1);
    // Both edges outside the valid ids give an empty name: -1, which a slot without an attachment
    // carries, and the count itself, which is one past the last id.
    EXPECT_EQ(data->AttachmentName(-1), "");
    EXPECT_EQ(data->AttachmentName(static_cast<int>(data->AttachmentNameCount())), "");
}

TEST(SkeletonData, LoadFromFileRemembersTheFolderAndLogsAMissingFile) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("skeleton_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "Fixture.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(file) << kFixtureJson;

    auto data = SkeletonData::LoadFromFile(file);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Directory(), dir);
    EXPECT_EQ(data->Bones().size(), 4u);

    // The capture starts after the good load, so the expected message can only come from the
    // missing file.
    testing_support::ScopedLogCapture capture;
    EXPECT_EQ(SkeletonData::LoadFromFile(dir / "Missing.json"), nullptr);
    EXPECT_TRUE(capture.Sink().Contains("cannot be opened"));
    std::filesystem::remove_all(dir);
}

// Bad documents: each is logged with a line naming the problem, the bad entry is dropped and
// the rest still loads (or, for text that is no skeleton object at all, nothing loads).
struct BadDocument {
    // Serves as the failure trace and also as the source name given to the loader, so it has to
    // turn up in each logged line.
    const char* label;
    std::string json;
    // Any one captured line containing this text is enough; further lines are allowed.
    const char* logFragment;
    // False means the loader must return null; true means it must return data even though
    // something was dropped.
    bool loads;
    // Looks at what survived. It may be null, as in the rows that do not load. A failed ASSERT
    // inside it leaves only this function, so the remaining rows still run.
    std::function<void(const SkeletonData&)> check;
};

// A bare member without the outer braces, so that it can be joined with others by commas before
// Doc() closes the object.
constexpr const char* kRootBone = R"("bones": [ { "name": "root" } ])";
constexpr const char* kOnePage = R"("pages": [ { "file": "P.png", "width": 64, "height": 64 } ])";

std::string Doc(const std::string& body) {
    return "{" + body + "}";
}
// Gives a document with one bone and one slot S. The fixed part ends in a comma, so rest must be
// at least one complete member or the JSON becomes invalid.
std::string WithSlot(const std::string& rest) {
    return Doc(std::string(kRootBone) +
               R"(, "slots": [ { "name": "S", "bone": "root", "attachment": "A" } ], )" + rest);
}
// Adds a valid page 0 and an 8x8 region R on top of WithSlot(), so that a skin row fails only for
// the fault it is about. Here too rest must not be empty.
std::string WithRegion(const std::string& rest) {
    return WithSlot(
        std::string(R"("atlas": { )") + kOnePage +
        R"(, "regions": { "R": { "page": 0, "x": 0, "y": 0, "width": 8, "height": 8 } } }, )" +
        rest);
}
// The animation is called "A", which is the name the checks look up. The bone "root" and the slot
// "S" are there for its keys to refer to.
std::string WithAnimation(const std::string& animation) {
    return WithSlot(R"("animations": { "A": )" + animation + "}");
}

// Builds one row per fault, each otherwise well formed so that the expected message has a single
// cause. In the negative duration row, for example, -3 is rejected and the length comes from the
// last event instead, 0.75.
std::vector<BadDocument> BadDocuments() {
    // The nesting rows pin the limit from both sides. 64 brackets pass the depth check and fail
    // only because the top is an array, while 100000 are refused for depth. The unclosed one must
    // report depth too, not invalid JSON, so the depth limit has to take effect before the end of
    // the text is reached.
    std::vector<BadDocument> docs = {
        {"empty text", "", "is not valid JSON", false, nullptr},
        {"truncated", R"({"bones": [ { "name": "root" })", "is not valid JSON", false, nullptr},
        {"array at the top", "[1, 2]", "is not a JSON object", false, nullptr},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']'),
         "nests deeper than 64 levels", false, nullptr},
        {"deeply nested and unclosed", std::string(100000, '['), "nests deeper than 64 levels",
         false, nullptr},
        {"nested just within the bound", std::string(64, '[') + std::string(64, ']'),
         "is not a JSON object", false, nullptr},
        {"bones not an array", Doc(R"("bones": { "name": "root" })"), "'bones' is not an array",
         true, [](const SkeletonData& d) { EXPECT_TRUE(d.Bones().empty()); }},
        {"unknown parent",
         Doc(R"("bones": [ { "name": "root" }, { "name": "arm", "parent": "nowhere" } ])"),
         "unknown parent 'nowhere'", true,
         [](const SkeletonData& d) {
             // Only the bone with the unknown parent goes; it is not attached to the root instead.
             EXPECT_EQ(d.Bones().size(), 1u);
             EXPECT_EQ(d.FindBoneIndex("arm"), -1);
         }},
        {"parent listed after its child",
         Doc(R"("bones": [ { "name": "a", "parent": "b" }, { "name": "b" } ])"),
         "unknown parent 'b'", true,
         [](const SkeletonData& d) {
             // A parent must be listed before its child, so "a" is dropped although "b" follows.
             // This keeps parent indices lower than the child's own, and "b" moves up to index 0.
             ASSERT_EQ(d.Bones().size(), 1u);
             EXPECT_EQ(d.Bones()[0].name, "b");
         }},
        {"bone of a skipped bone",
         Doc(R"("bones": [ { "name": "a", "parent": "x" }, { "name": "b", "parent": "a" } ])"),
         "unknown parent 'a'", true, [](const SkeletonData& d) { EXPECT_TRUE(d.Bones().empty()); }},
        {"duplicate bone", Doc(R"("bones": [ { "name": "root" }, { "name": "root", "x": 5 } ])"),
         "listed twice", true,
         [](const SkeletonData& d) {
             // The first entry wins: x stays 0 and is not overwritten by the second entry's 5.
             ASSERT_EQ(d.Bones().size(), 1u);
             EXPECT_FLOAT_EQ(d.Bones()[0].x, 0.0f);
         }},
        {"bone without a name", Doc(R"("bones": [ { "x": 1 }, "root" ])"), "has no name", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.Bones().empty()); }},
        {"number given as text", Doc(R"("bones": [ { "name": "root", "x": "ten", "y": 4 } ])"),
         "'x' is not a number", true,
         [](const SkeletonData& d) {
             // A bad number costs only that field: x falls back to 0, while the bone and its y of
             // 4 are kept.
             ASSERT_EQ(d.Bones().size(), 1u);
             EXPECT_FLOAT_EQ(d.Bones()[0].x, 0.0f);
             EXPECT_FLOAT_EQ(d.Bones()[0].y, 4.0f);
         }},
        {"number out of range", Doc(R"("bones": [ { "name": "root", "rotation": 1e300 } ])"),
         "'rotation' is out of range", true,
         [](const SkeletonData& d) { EXPECT_FLOAT_EQ(d.Bones()[0].rotation, 0.0f); }},
        {"slot on unknown bone",
         Doc(std::string(kRootBone) + R"(, "slots": [ { "name": "S", "bone": "nope" } ])"),
         "unknown bone 'nope'", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.Slots().empty()); }},
        {"slot with a bad colour",
         Doc(std::string(kRootBone) +
             R"(, "slots": [ { "name": "S", "bone": "root", "color": "zz" } ])"),
         "is not an \"rrggbbaa\" colour", true,
         [](const SkeletonData& d) {
             // The slot survives with the default colour, since losing it would also lose whatever
             // skins put there.
             ASSERT_EQ(d.Slots().size(), 1u);
             EXPECT_EQ(d.Slots()[0].color, engine::SkeletonColor{});
         }},
        {"slot attachment not a name",
         Doc(std::string(kRootBone) +
             R"(, "slots": [ { "name": "S", "bone": "root", "attachment": 5 } ])"),
         "neither a string nor null", true,
         [](const SkeletonData& d) { EXPECT_EQ(d.Slots()[0].attachmentNameId, -1); }},
        {"skins not an object", WithSlot(R"("skins": [])"), "'skins' is not an object", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.DefaultSkin().IsEmpty()); }},
        {"skin for an unknown slot",
         WithRegion(R"("skins": { "K": { "Nope": { "A": { "region": "R" } } } })"), "unknown slot",
         true,
         [](const SkeletonData& d) {
             // The skin itself stays findable even when its only entry was dropped.
             ASSERT_NE(d.FindSkin("K"), nullptr);
             EXPECT_TRUE(d.FindSkin("K")->IsEmpty());
         }},
        {"attachment of an unknown region",
         WithRegion(R"("skins": { "K": { "S": { "A": { "region": "Missing" },
                                               "B": { "region": "R" } } } })"),
         "unknown region 'Missing'", true,
         [](const SkeletonData& d) { EXPECT_EQ(d.FindSkin("K")->Size(), 1u); }},
        {"attachment without a size",
         WithRegion(R"("skins": { "K": { "S": { "A": { "region": "R", "width": -4 } } } })"),
         "no positive size", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.FindSkin("K")->IsEmpty()); }},
        {"attachment of another type",
         WithRegion(R"("skins": { "K": { "S": { "A": { "type": "mesh", "region": "R" } } } })"),
         "is not a region attachment", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.FindSkin("K")->IsEmpty()); }},
        {"region on an unknown page",
         WithSlot(
             std::string(R"("atlas": { )") + kOnePage +
             R"(, "regions": { "R": { "page": 3, "x": 0, "y": 0, "width": 8, "height": 8 } } })"),
         "unknown page 3", true, [](const SkeletonData& d) { EXPECT_TRUE(d.Regions().empty()); }},
        {"region outside its page",
         WithSlot(
             std::string(R"("atlas": { )") + kOnePage +
             R"(, "regions": { "R": { "page": 0, "x": 60, "y": 0, "width": 8, "height": 8 } } })"),
         "does not lie inside its page", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.Regions().empty()); }},
        {"region at a fractional pixel",
         WithSlot(
             std::string(R"("atlas": { )") + kOnePage +
             R"(, "regions": { "R": { "page": 0, "x": 1.5, "y": 0, "width": 8, "height": 8 } } })"),
         "not a whole number", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.Regions().empty()); }},
        {"page outside the folder",
         Doc(R"("atlas": { "pages": [ { "file": "../secret.png", "width": 8, "height": 8 },
                                      { "file": "/etc/page.png", "width": 8, "height": 8 } ] })"),
         "is not a path inside the skeleton's folder", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.Pages().empty()); }},
        {"page too large",
         Doc(R"("atlas": { "pages": [ { "file": "P.png", "width": 100000, "height": 8 } ] })"),
         "out of range; page skipped", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.Pages().empty()); }},
        {"keys of an unknown bone",
         WithAnimation(R"({ "bones": { "ghost": { "rotate": [ { "time": 0, "angle": 1 } ] } } })"),
         "unknown bone; its keys are skipped", true,
         [](const SkeletonData& d) {
             // The animation is kept without the unknown bone's keys, so looking it up by name
             // still works.
             ASSERT_NE(d.FindAnimation("A"), nullptr);
             EXPECT_TRUE(d.FindAnimation("A")->BoneTimelines().empty());
         }},
        {"keys of an unknown slot",
         WithAnimation(
             R"({ "slots": { "ghost": { "attachment": [ { "time": 0, "name": "A" } ] } } })"),
         "unknown slot; its keys are skipped", true,
         [](const SkeletonData& d) {
             EXPECT_TRUE(d.FindAnimation("A")->AttachmentTimelines().empty());
         }},
        {"key at a negative time",
         WithAnimation(R"({ "bones": { "root": { "rotate": [ { "time": -1, "angle": 1 },
                                                              { "time": 1, "angle": 2 } ] } } })"),
         "negative time; key skipped", true,
         [](const SkeletonData& d) {
             // Only the key at -1 is lost; the one at 1 keeps the timeline alive.
             ASSERT_EQ(d.FindAnimation("A")->BoneTimelines().size(), 1u);
             EXPECT_EQ(d.FindAnimation("A")->BoneTimelines()[0].keys.size(), 1u);
         }},
        {"keys out of order",
         WithAnimation(R"({ "bones": { "root": { "translate": [ { "time": 2, "x": 2 },
                                                                 { "time": 1, "x": 1 } ] } } })"),
         "not in time order; sorted", true,
         [](const SkeletonData& d) {
             // Sorting has to move whole keys: the key at time 1 was listed second and must bring
             // its own x of 1 to the front.
             const auto& keys = d.FindAnimation("A")->BoneTimelines()[0].keys;
             ASSERT_EQ(keys.size(), 2u);
             EXPECT_FLOAT_EQ(keys[0].time, 1.0f);
             EXPECT_FLOAT_EQ(keys[0].x, 1.0f);
         }},
        {"unknown bone channel",
         WithAnimation(R"({ "bones": { "root": { "shear": [ { "time": 0 } ] } } })"),
         "unknown channel 'shear'", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.FindAnimation("A")->BoneTimelines().empty()); }},
        {"colour key that is no colour",
         WithAnimation(R"({ "slots": { "S": { "color": [ { "time": 0, "color": 7 } ] } } })"),
         "colour; key skipped", true,
         [](const SkeletonData& d) {
             // When its only key is dropped, the timeline is left out rather than kept empty.
             EXPECT_TRUE(d.FindAnimation("A")->ColorTimelines().empty());
         }},
        {"event without a name",
         WithAnimation(R"({ "events": [ { "time": 0.5 }, { "time": 0.2, "name": "Ok" } ] })"),
         "has no name; event skipped", true,
         [](const SkeletonData& d) {
             // The nameless event came first in the file, so the named one is now at index 0.
             ASSERT_EQ(d.FindAnimation("A")->Events().size(), 1u);
             EXPECT_EQ(d.FindAnimation("A")->Events()[0].name, "Ok");
         }},
        {"event after the end",
         WithAnimation(R"({ "duration": 1, "events": [ { "time": 2, "name": "Late" } ] })"),
         "lies after the end", true,
         [](const SkeletonData& d) { EXPECT_TRUE(d.FindAnimation("A")->Events().empty()); }},
        {"negative duration",
         WithAnimation(R"({ "duration": -3, "events": [ { "time": 0.75, "name": "E" } ] })"),
         "negative duration", true,
         [](const SkeletonData& d) { EXPECT_FLOAT_EQ(d.FindAnimation("A")->Duration(), 0.75f); }},
        {"animation not an object", WithSlot(R"("animations": { "A": 4 })"),
         "animation 'A' is not an object", true,
         [](const SkeletonData& d) { EXPECT_EQ(d.FindAnimation("A"), nullptr); }},
    };
    return docs;
}

TEST(SkeletonData, BadDocumentsAreLoggedAndSkippedWithoutCrashing) {
    for (const BadDocument& doc : BadDocuments()) {
        SCOPED_TRACE(doc.label);
        // A fresh capture per row keeps one document's lines from satisfying the next row's
        // expectation.
        testing_support::ScopedLogCapture capture;
        auto data = SkeletonData::LoadFromJson(doc.json, doc.label);
        EXPECT_TRUE(capture.Sink().Contains(doc.logFragment))
            << "log: "
            << (capture.Sink().Entries().empty() ? "(nothing)" : capture.Sink().Entries()[0].line);
        // Every line names the document it is about.
        for (const auto& entry : capture.Sink().Entries()) {
            EXPECT_NE(entry.line.find(doc.label), std::string::npos) << entry.line;
            // Relies on the log levels being ordered by severity: warnings and anything above them
            // pass.
            EXPECT_GE(entry.level, engine::LogLevel::Warning);
        }
        // A mismatch here ends the whole test, so later rows are not run, unlike a failure inside
        // a row's check.
        ASSERT_EQ(data != nullptr, doc.loads);
        if (data) {
            // Whatever survived is usable: every skeleton has a default skin.
            EXPECT_NE(data->FindSkin("default"), nullptr);
            // Calling an empty std::function throws, so a row without a check has to be skipped.
            if (doc.check) {
                doc.check(*data);
            }
        }
    }
}

}  // namespace
