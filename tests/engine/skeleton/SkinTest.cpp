/*
 * Checks how skins are stored, merged and looked up. A skin maps a pair of slot index and name id
 * to an attachment pointer, and AddSkin copies another skin's entries over its own, so the order
 * of the calls decides which one wins. A Skeleton looks a slot's attachment name up in its current
 * skin first and then in the default skin. The later tests build a combined skin, hand it to
 * SetSkin, reset the slots and read what each one shows.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

namespace {

using engine::RegionAttachment;
using engine::Skeleton;
using engine::Skin;
using skeleton_test::LoadFixture;
using skeleton_test::Shown;

TEST(Skin, AddSkinKeepsTheLaterAttachmentForTheSameSlotAndName) {
    // Attachments are compared by address, so default-constructed ones are enough. They are
    // declared before the skins that point to them and outlive them.
    RegionAttachment first, second, other;
    Skin a("a"), b("b");
    a.SetAttachment(0, 7, &first);
    a.SetAttachment(1, 7, &other);
    b.SetAttachment(0, 7, &second);

    Skin combined("character-anim-skin");
    combined.AddSkin(a);
    // Both skins have the key (0, 7), so b's entry replaces a's. The key (1, 7) is only in a and
    // stays, which gives two entries and not three.
    combined.AddSkin(b);
    EXPECT_EQ(combined.GetAttachment(0, 7), &second);
    EXPECT_EQ(combined.GetAttachment(1, 7), &other);
    EXPECT_EQ(combined.Size(), 2u);
    EXPECT_EQ(combined.Name(), "character-anim-skin");

    Skin reversed;
    reversed.AddSkin(b);
    reversed.AddSkin(a);
    EXPECT_EQ(reversed.GetAttachment(0, 7), &first);
    // The sources are untouched.
    EXPECT_EQ(b.GetAttachment(0, 7), &second);
    EXPECT_EQ(b.Size(), 1u);
}

TEST(Skin, SameNameInAnotherSlotOrAnotherNameInTheSameSlotAreDifferentEntries) {
    RegionAttachment x, y;
    Skin skin;
    // The keys (2, 1) and (1, 2) are mirror images: a lookup that swapped or added slot and name
    // would confuse them.
    skin.SetAttachment(2, 1, &x);
    skin.SetAttachment(1, 2, &y);
    EXPECT_EQ(skin.GetAttachment(2, 1), &x);
    EXPECT_EQ(skin.GetAttachment(1, 2), &y);
    EXPECT_EQ(skin.GetAttachment(1, 1), nullptr);
    EXPECT_EQ(skin.GetAttachment(2, 2), nullptr);
    // Setting null takes the entry out, so Size drops from two to one; it does not store a null.
    skin.SetAttachment(2, 1, nullptr);  // removes
    EXPECT_EQ(skin.GetAttachment(2, 1), nullptr);
    EXPECT_EQ(skin.Size(), 1u);
    skin.SetAttachment(-1, 0, &x);  // ignored
    skin.SetAttachment(0, -1, &x);
    EXPECT_EQ(skin.Size(), 1u);
    EXPECT_EQ(skin.GetAttachment(-1, 0), nullptr);
}

// The merge in AddSkin against a plain map, over many random skins of overlapping keys.
TEST(Skin, AddSkinAgreesWithAMapOfLaterWinsOverRandomSkins) {
    // The fixed seed makes the generator give the same numbers on each run, so a failing round can
    // be repeated with the same library.
    std::mt19937 random(1234);
    std::vector<RegionAttachment> pool(64);
    // 13 slots times 6 names make only 78 possible keys, so skins of up to nine entries soon
    // overlap. The upper bound of pick has to stay one below the pool's size.
    std::uniform_int_distribution<int> slot(0, 12), name(0, 5), size(0, 9), pick(0, 63);
    for (int round = 0; round < 200; ++round) {
        Skin combined;
        std::map<std::pair<int, int>, const RegionAttachment*> expected;
        // Runs from 1 to 45 skins and then starts again: round 44 merges 45, round 45 merges one.
        const int skins = 1 + round % 45;
        for (int s = 0; s < skins; ++s) {
            Skin item;
            std::map<std::pair<int, int>, const RegionAttachment*> itemExpected;
            // The size is drawn once, at the start of the loop. Zero is possible and merges an
            // empty skin.
            for (int n = size(random); n > 0; --n) {
                const int sl = slot(random), nm = name(random);
                const RegionAttachment* attachment = &pool[static_cast<size_t>(pick(random))];
                item.SetAttachment(sl, nm, attachment);
                // A key drawn twice within one skin is overwritten here too, so the later
                // attachment wins inside a skin as well as between skins.
                itemExpected[{sl, nm}] = attachment;
            }
            combined.AddSkin(item);
            for (const auto& [key, attachment] : itemExpected) {
                expected[key] = attachment;
            }
        }
        // The sizes must match before the loop below indexes Entries() with a counter driven by
        // the map.
        ASSERT_EQ(combined.Size(), expected.size()) << "round " << round;
        size_t i = 0;
        // The map iterates by slot and then by name, so this also checks that Entries() is sorted
        // that way, not only that it has the right content.
        for (const auto& [key, attachment] : expected) {
            const Skin::Entry& entry = combined.Entries()[i++];
            ASSERT_EQ(entry.SlotIndex(), key.first) << "round " << round;
            ASSERT_EQ(entry.NameId(), key.second) << "round " << round;
            ASSERT_EQ(entry.attachment, attachment) << "round " << round;
            ASSERT_EQ(combined.GetAttachment(key.first, key.second), attachment);
        }
    }
}

struct Composition {
    std::vector<const char*> skins;  // added in this order; empty: no skin at all
    const char* body;
    const char* hat;
};

TEST(Skin, CombinedSkinResolvesEachSlotInTheSkinThenTheDefaultSkin) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    // Rows with the same skins in another order show that the last one wins per slot: the outfit
    // followed by the body skin gives Body01 but keeps OutfitHat, because the body skin has no hat
    // to replace it with.
    const std::vector<Composition> cases = {
        {{}, "BodyDefault", ""},
        {{"Skin/Body/SkinBody01"}, "Body01", ""},
        {{"Skin/Body/SkinBody01", "Outfit/GirlOutfit01"}, "Outfit01", "OutfitHat"},
        {{"Outfit/GirlOutfit01", "Skin/Body/SkinBody01"}, "Body01", "OutfitHat"},
        {{"Outfit/GirlOutfit01", "Headdress/GirlHeaddress01"}, "Outfit01", "Hat01"},
        {{"Headdress/GirlHeaddress01", "Outfit/GirlOutfit01"}, "Outfit01", "OutfitHat"},
        {{"Headdress/GirlHeaddress01", "Cheeks/GirlCheeks01"}, "BodyDefault", "Hat01"},
    };
    for (const Composition& composition : cases) {
        std::string label;
        for (const char* name : composition.skins) {
            label += std::string(name) + " + ";
        }
        SCOPED_TRACE(label);
        Skeleton skeleton(data);
        Skin combined("character-anim-skin");
        for (const char* name : composition.skins) {
            const Skin* skin = data->FindSkin(name);
            ASSERT_NE(skin, nullptr);
            combined.AddSkin(*skin);
        }
        // An empty list passes null, so the first row covers having no skin at all and not a skin
        // without entries.
        skeleton.SetSkin(composition.skins.empty() ? nullptr : &combined);
        skeleton.SetSlotsToSetupPose();
        EXPECT_EQ(Shown(skeleton, "Body"), composition.body);
        EXPECT_EQ(Shown(skeleton, "Hat"), composition.hat);
        EXPECT_EQ(Shown(skeleton, "Arm"), "Arm01");  // only the default skin has it
        EXPECT_EQ(Shown(skeleton, "Blush"), "");     // no setup attachment
    }
}

TEST(Skin, ResettingToTheSetupPoseDropsWhatThePreviousSkinAndKeysPutInSlots) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);

    Skin first("character-anim-skin");
    first.AddSkin(*data->FindSkin("Outfit/GirlOutfit01"));
    first.AddSkin(*data->FindSkin("Cheeks/GirlCheeks01"));
    skeleton.SetSkin(&first);
    skeleton.SetSlotsToSetupPose();
    // Blush has no setup attachment, so it must be named by hand. This is the state that the reset
    // has to undo, along with the colour below.
    ASSERT_TRUE(skeleton.SetAttachment("Blush", "Blush"));
    skeleton.FindSlot("Body")->color = {0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(Shown(skeleton, "Hat"), "OutfitHat");
    EXPECT_EQ(Shown(skeleton, "Blush"), "Blush01");

    Skin second("character-anim-skin");
    second.AddSkin(*data->FindSkin("Skin/Body/SkinBody01"));
    skeleton.SetSkin(&second);
    // The slot names stay until the reset; they now resolve in the new skin.
    EXPECT_EQ(Shown(skeleton, "Hat"), "");
    EXPECT_EQ(Shown(skeleton, "Blush"), "");
    // Body's name is in the setup pose and now resolves in the second skin. The reset also puts
    // the colour back to the default.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(skeleton, "Body"), "Body01");
    EXPECT_EQ(skeleton.FindSlot("Body")->color, engine::SkeletonColor{});

    // The reset cleared the blush slot's name itself, not only what it resolved to: with the
    // cheeks back in the skin, the slot stays empty.
    skeleton.SetSkin(&first);
    EXPECT_EQ(Shown(skeleton, "Blush"), "");
    // The hat's name belongs to the setup pose, so it is still there and finds its attachment
    // again without another reset.
    EXPECT_EQ(Shown(skeleton, "Hat"), "OutfitHat");
}

TEST(Skin, TheSkeletonKeepsItsOwnCopyOfTheSkinItWasGiven) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    {
        // This skin is destroyed at the end of the block. A skeleton that kept only a pointer
        // would read freed memory in the checks below.
        Skin combined("character-anim-skin");
        combined.AddSkin(*data->FindSkin("Outfit/GirlOutfit01"));
        skeleton.SetSkin(&combined);
        skeleton.SetSlotsToSetupPose();
        combined.Clear();  // later changes to the caller's skin do not reach the skeleton
        combined.AddSkin(*data->FindSkin("Skin/Body/SkinBody01"));
    }
    ASSERT_NE(skeleton.GetSkin(), nullptr);
    EXPECT_EQ(skeleton.GetSkin()->Name(), "character-anim-skin");
    // Resolves the slots once more, now that the caller's skin is gone: Outfit01 can come only
    // from the skeleton's copy.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(skeleton, "Body"), "Outfit01");

    EXPECT_TRUE(skeleton.SetSkin("Headdress/GirlHeaddress01"));
    // No reset is needed after changing the skin: the name already in the slot resolves in the new
    // one at once.
    EXPECT_EQ(Shown(skeleton, "Hat"), "Hat01");
    // An unknown name returns false and leaves the current skin in place.
    EXPECT_FALSE(skeleton.SetSkin("Headdress/Nothing"));
    EXPECT_EQ(skeleton.GetSkin()->Name(), "Headdress/GirlHeaddress01");
    skeleton.SetSkin(nullptr);
    EXPECT_EQ(skeleton.GetSkin(), nullptr);
    EXPECT_EQ(Shown(skeleton, "Body"), "BodyDefault");
}

}  // namespace
