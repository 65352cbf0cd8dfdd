/*
 * Checks how a DollController turns one link per category into a single combined skin on the
 * skeleton. The tests change links through ResetSkin, ChangeSkin, SetDollData and SetSkinById,
 * then read back two sides: GetDollData for the 23 links in category order, and Worn or AddedLast
 * for the skins that really went on. The two sides can differ, because a skin the skeleton lacks
 * falls back while its link stays as chosen. Further tests cover the background callback, which
 * follows each composition and may change the doll again, and dolls without skeleton data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/game/dressing/DollFixture.h"

using doll_test::AddedLast;
using doll_test::DollWorld;
using doll_test::T;
using doll_test::Worn;
using Names = std::set<std::string>;

namespace {

class DollComposition : public ::testing::Test {
  protected:
    // The dolls are made but not dressed, so a test that needs the default outfit calls ResetSkin
    // itself.
    void SetUp() override {
        world.Start();
        girl = world.MakeDoll(DollType::GIRL, "Girl");
        boy = world.MakeDoll(DollType::BOY, "Boy");
    }

    DollWorld world;
    DollController* girl = nullptr;
    DollController* boy = nullptr;
};

// The index is the category number: 0 is the skin, 10 the outfit, and 19 to 22 the background
// layers. An empty string means that nothing is worn, while the background layers use code 00 for
// the same purpose.
const std::vector<std::string> kGirlDefaults = {"Skin/GirlSkin01",
                                                "Eye/GirlEye01",
                                                "Eyebrow/GirlEyebrow01",
                                                "FrontHair/GirlFrontHair01",
                                                "BackHair/GirlBackHair01",
                                                "Nose/GirlNose26",
                                                "Mouth/GirlMouth01",
                                                "",
                                                "",
                                                "",
                                                "Outfit/GirlOutfit01",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "Scenery/GirlScenery00",
                                                "Plain/GirlPlain00",
                                                "Pattern/GirlPattern00",
                                                "Gradient/GirlGradient00"};

// Eight links become these 13 skins: the skin link gives body and head, the eye link four skins,
// the eyebrow link two, and the other five one each. The four background links put nothing on the
// skeleton.
const Names kGirlDefaultSkins = {"Skin/Body/SkinBody01",
                                 "Skin/Head/SkinHead01",
                                 "BackHair/GirlBackHair01",
                                 "FrontHair/GirlFrontHair01",
                                 "LeftEye/GirlLeftEye01",
                                 "RightEye/GirlRightEye01",
                                 "LeftIris/GirlLeftIris01",
                                 "RightIris/GirlRightIris01",
                                 "LeftEyebrow/GirlLeftEyebrow01",
                                 "RightEyebrow/GirlRightEyebrow01",
                                 "Nose/GirlNose26",
                                 "Mouth/GirlMouth01",
                                 "Outfit/GirlOutfit01"};

}  // namespace

TEST_F(DollComposition, ConstructedDollHoldsPlaceholdersAndIsNotDefault) {
    // It has no game object and was given no doll type, so its links carry neither Girl nor Boy in
    // their names.
    DollController fresh;
    EXPECT_EQ(fresh.skin(), "Skin/Skin01");
    EXPECT_EQ(fresh.frontHair(), "FrontHair/FrontHair00");
    EXPECT_EQ(fresh.eye(), "Eye/Eye00");
    EXPECT_EQ(fresh.gradient(), "Gradient/Gradient00");
    EXPECT_FALSE(fresh.IsDefaultSkin());
    EXPECT_FALSE(fresh.isPlaySoundGirl1);
    EXPECT_EQ(fresh.BaseScale(), engine::Vec3(1, 1, 1));
}

TEST_F(DollComposition, ResetSkinWearsTheDefaultOutfitAndReadsBackAs23Links) {
    girl->ResetSkin();
    EXPECT_TRUE(girl->IsDefaultSkin());
    // Held by reference on purpose: the address is compared with that of a later call below.
    std::vector<std::string>& data = girl->GetDollData();
    EXPECT_EQ(data, kGirlDefaults);
    EXPECT_EQ(Worn(*girl), kGirlDefaultSkins);

    boy->ResetSkin();
    // The default nose differs between the dolls, 05 for the boy and 26 for the girl, so the
    // defaults cannot be derived from a single code.
    EXPECT_EQ(boy->nose(), "Nose/BoyNose05");
    EXPECT_EQ(boy->GetDollData()[5], "Nose/BoyNose05");
    EXPECT_EQ(boy->GetDollData()[19], "Scenery/BoyScenery00");

    // The same list object, refilled on the next call.
    girl->ChangeSkin("Outfit/GirlOutfit03", T::OUTFIT, false);
    EXPECT_EQ(&girl->GetDollData(), &data);
    // The change shows through the reference taken earlier. Code that wants to keep a doll's links
    // across calls has to copy the list.
    EXPECT_EQ(data[10], "Outfit/GirlOutfit03");
    EXPECT_FALSE(girl->IsDefaultSkin());
}

TEST_F(DollComposition, SetDefaultSkinAndSetSkinByIdLeaveTheDefaultFlagAlone) {
    girl->ResetSkin();
    girl->SetSkinById(22);
    // The flag does not compare links: it stays true here although the doll now wears set 22.
    // ResetSkin sets it and ChangeSkin clears it.
    EXPECT_TRUE(girl->IsDefaultSkin());
    girl->ChangeSkin("Mouth/GirlMouth02", T::MOUTH, false);
    // Puts the links back to the defaults but leaves the skeleton as it was, so link and skin
    // disagree until something composes the doll again.
    girl->SetDefaultSkin();
    EXPECT_FALSE(girl->IsDefaultSkin());
    EXPECT_EQ(girl->mouth(), "Mouth/GirlMouth01");
    EXPECT_EQ(Worn(*girl).count("Mouth/GirlMouth02"), 1u) << "SetDefaultSkin does not recompose";
}

TEST_F(DollComposition, SetSkinById22DressesAUniformSet) {
    // Put on first to show that the set also takes off what it does not contain.
    girl->ChangeSkin("Necklace/GirlNecklace02", T::NECKLACE, false);
    girl->SetSkinById(22);
    // Code 22 goes to the eyes, eyebrows, hair, nose, mouth, outfit and headdress. The skin tone
    // is 01, the background layers are at 00, and the remaining categories are emptied.
    const std::vector<std::string> expected = {"Skin/GirlSkin01",
                                               "Eye/GirlEye22",
                                               "Eyebrow/GirlEyebrow22",
                                               "FrontHair/GirlFrontHair22",
                                               "BackHair/GirlBackHair22",
                                               "Nose/GirlNose22",
                                               "Mouth/GirlMouth22",
                                               "",
                                               "",
                                               "",
                                               "Outfit/GirlOutfit22",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "Headdress/GirlHeaddress22",
                                               "",
                                               "Scenery/GirlScenery00",
                                               "Plain/GirlPlain00",
                                               "Pattern/GirlPattern00",
                                               "Gradient/GirlGradient00"};
    EXPECT_EQ(girl->GetDollData(), expected);
    const Names worn = Worn(*girl);
    // Unlike SetDefaultSkin, this call does recompose: the new irises are on the skeleton and the
    // necklace is gone without a further call.
    EXPECT_EQ(worn.count("LeftIris/GirlLeftIris22"), 1u);
    EXPECT_EQ(worn.count("Headdress/GirlHeaddress22"), 1u);
    EXPECT_EQ(worn.count("Necklace/GirlNecklace02"), 0u);
    // Written without leading zeros: item 5 is "5", whose last two characters are not a code.
    girl->SetSkinById(5);
    EXPECT_EQ(girl->eye(), "Eye/GirlEye5");
}

TEST_F(DollComposition, MissingSkinsFallBackTo01Or00OrAreLeftOut) {
    // Starts from the defaults, so that the fallbacks below are judged on an otherwise complete
    // doll.
    girl->ResetSkin();
    // Outfit and eyes are must-haves: 12 does not exist, so 01 is worn.
    girl->ChangeSkin("Outfit/GirlOutfit12", T::OUTFIT, false);
    girl->ChangeSkin("Eye/GirlEye12", T::EYE, false);
    // The necklace is optional: 00, the "none" skin.
    girl->ChangeSkin("Necklace/GirlNecklace12", T::NECKLACE, false);
    // The mask has no 00 either: left out, and the categories after it still go on.
    girl->ChangeSkin("Mask/GirlMask12", T::MASK, false);
    girl->ChangeSkin("Glasses/GirlGlasses02", T::GLASSES, false);
    const Names worn = Worn(*girl);
    EXPECT_EQ(worn.count("Outfit/GirlOutfit01"), 1u);
    for (const char* eye : {"LeftEye/GirlLeftEye01", "RightEye/GirlRightEye01",
                            "LeftIris/GirlLeftIris01", "RightIris/GirlRightIris01"}) {
        EXPECT_EQ(worn.count(eye), 1u) << eye;
    }
    EXPECT_EQ(worn.count("Necklace/GirlNecklace00"), 1u);
    EXPECT_EQ(worn.count("Glasses/GirlGlasses02"), 1u);
    // Searches for the word rather than for the chosen name, because a mask worn through a
    // fallback would appear under another code.
    for (const std::string& name : worn) {
        EXPECT_EQ(name.find("Mask"), std::string::npos) << name;
    }
    // The skin that was left out is named in the log, the one trace of it besides the link.
    EXPECT_TRUE(world.game.Logs().Contains("Mask/GirlMask12"));
    // The link keeps what was chosen; only the skin falls back.
    EXPECT_EQ(girl->outfit(), "Outfit/GirlOutfit12");
}

TEST_F(DollComposition, FallbackReplacesEveryOccurrenceOfTheCode) {
    // Tone 03 with left hand 05: Skin/LeftHand/05/GirlLeftHandSkin03 does not exist, and its
    // fallback replaces the 03: Skin/LeftHand/05/GirlLeftHandSkin00.
    girl->ResetSkin();
    girl->ChangeSkin("Skin/GirlSkin03", T::SKIN, false);
    girl->ChangeSkin("LeftHand/GirlLeftHand05", T::LEFT_HAND, false);
    Names worn = Worn(*girl);
    EXPECT_EQ(worn.count("Skin/Body/SkinBody03"), 1u);
    // Here the two codes differ, so just the tone is replaced and the hand keeps its shape 05.
    EXPECT_EQ(worn.count("Skin/LeftHand/05/GirlLeftHandSkin00"), 1u);
    // Tone 05 (no body 05: the body falls back to 01, a must-have) with hand 05: both 05s of
    // Skin/LeftHand/05/GirlLeftHandSkin05 are replaced.
    girl->ChangeSkin("Skin/GirlSkin05", T::SKIN, false);
    worn = Worn(*girl);
    EXPECT_EQ(worn.count("Skin/Body/SkinBody01"), 1u);
    EXPECT_EQ(worn.count("Skin/Head/SkinHead01"), 1u);
    // The folder's 05 was the hand and the final 05 the tone. Replacing both changes the shape as
    // well, so the doll wears hand 00 instead of the one chosen, while the body and head go to 01.
    EXPECT_EQ(worn.count("Skin/LeftHand/00/GirlLeftHandSkin00"), 1u);
}

TEST_F(DollComposition, HandsFollowTheSkinToneAndDisappearWithoutSkin) {
    girl->ResetSkin();
    girl->ChangeSkin("LeftHand/GirlLeftHand05", T::LEFT_HAND, false);
    girl->ChangeSkin("RightHand/GirlRightHand05", T::RIGHT_HAND, false);
    struct Case {
        const char* tone;
        const char* left;
        const char* right;
    };
    // The hand's link gives the folder and the skin's link the final number: hand 05 with tone 02
    // is Skin/LeftHand/05/GirlLeftHandSkin02.
    const Case cases[] = {
        {"01", "Skin/LeftHand/05/GirlLeftHandSkin01", "Skin/RightHand/05/GirlRightHandSkin01"},
        {"02", "Skin/LeftHand/05/GirlLeftHandSkin02", "Skin/RightHand/05/GirlRightHandSkin02"},
    };
    for (const Case& c : cases) {
        // Changes the tone and leaves the hand links alone, so the hands can only follow if the
        // whole doll is composed again.
        girl->ChangeSkin(std::string("Skin/GirlSkin") + c.tone, T::SKIN, false);
        const Names worn = Worn(*girl);
        EXPECT_EQ(worn.count(c.left), 1u) << c.tone;
        EXPECT_EQ(worn.count(c.right), 1u) << c.tone;
        EXPECT_EQ(worn.count(std::string("Skin/Body/SkinBody") + c.tone), 1u);
    }
    boy->ResetSkin();
    boy->ChangeSkin("LeftHand/BoyLeftHand05", T::LEFT_HAND, false);
    // The boy's tone is the default 01 here, and his hand skins carry his own name in the same
    // scheme.
    EXPECT_EQ(Worn(*boy).count("Skin/LeftHand/05/BoyLeftHandSkin01"), 1u);

    // The hand links are still set, but a hand skin cannot be named without a tone, so the hands
    // go together with the body and head.
    girl->ChangeSkin("", T::SKIN, false);
    for (const std::string& name : Worn(*girl)) {
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a test for the prefix.
        EXPECT_EQ(name.rfind("Skin/", 0), std::string::npos) << "no body, head or hand: " << name;
    }
}

TEST_F(DollComposition, EyesEyebrowsAndEarringsAddOneSkinPerSide) {
    girl->ResetSkin();
    girl->ChangeSkin("Eye/GirlEye02", T::EYE, false);
    girl->ChangeSkin("Eyebrow/GirlEyebrow03", T::EYEBROW, false);
    girl->ChangeSkin("Earring/GirlEarring02", T::EARRING, false);
    // Three links were changed and eight skins are expected for them: an eye link covers both eyes
    // and both irises, while eyebrows and earrings give one skin for each side.
    const Names worn = Worn(*girl);
    for (const char* name : {"LeftEye/GirlLeftEye02", "RightEye/GirlRightEye02",
                             "LeftIris/GirlLeftIris02", "RightIris/GirlRightIris02",
                             "LeftEyebrow/GirlLeftEyebrow03", "RightEyebrow/GirlRightEyebrow03",
                             "LeftEarring/GirlLeftEarring02", "RightEarring/GirlRightEarring02"}) {
        EXPECT_EQ(worn.count(name), 1u) << name;
    }
    // The old eye is gone because each composition starts from an empty skin instead of adding to
    // the last one.
    EXPECT_EQ(worn.count("LeftEye/GirlLeftEye01"), 0u);
}

TEST_F(DollComposition, SkinsGoInInTheFixedOrder) {
    // Every category worn; then, taking them off from the last, the Probe slot shows each
    // earlier skin in turn: the reverse of the composition order.
    girl->SetDollData({"Skin/GirlSkin02", "LeftHand/GirlLeftHand05", "RightHand/GirlRightHand05",
                       "Eye/GirlEye02", "Eyebrow/GirlEyebrow02", "FrontHair/GirlFrontHair02",
                       "BackHair/GirlBackHair02", "Nose/GirlNose02", "Mouth/GirlMouth02",
                       "Cheeks/GirlCheeks02", "Outfit/GirlOutfit02", "Necklace/GirlNecklace02",
                       "Choker/GirlChoker02", "Mask/GirlMask02", "Earring/GirlEarring02",
                       "Blindfold/GirlBlindfold02", "Glasses/GirlGlasses02",
                       "Headdress/GirlHeaddress02", "Wings/GirlWings02"});
    struct Step {
        T category;            // taken off after the check
        const char* lastSkin;  // the category's skin that goes in last
    };
    // Read from the bottom up, this is the order in which the skins go in. It does not follow the
    // category numbers: the left hand, number 8, goes in before the back hair, number 4. The four
    // background categories are absent because they add no skin.
    const std::vector<Step> order = {
        {T::WINGS, "Wings/GirlWings02"},
        {T::HEADDRESS, "Headdress/GirlHeaddress02"},
        {T::GLASSES, "Glasses/GirlGlasses02"},
        {T::BLINDFOLD, "Blindfold/GirlBlindfold02"},
        {T::EARRING, "RightEarring/GirlRightEarring02"},
        {T::MASK, "Mask/GirlMask02"},
        {T::CHOKER, "Choker/GirlChoker02"},
        {T::NECKLACE, "Necklace/GirlNecklace02"},
        {T::OUTFIT, "Outfit/GirlOutfit02"},
        {T::CHEEKS, "Cheeks/GirlCheeks02"},
        {T::MOUTH, "Mouth/GirlMouth02"},
        {T::NOSE, "Nose/GirlNose02"},
        {T::EYEBROW, "RightEyebrow/GirlRightEyebrow02"},
        {T::EYE, "RightIris/GirlRightIris02"},
        {T::FRONT_HAIR, "FrontHair/GirlFrontHair02"},
        {T::BACK_HAIR, "BackHair/GirlBackHair02"},
        {T::RIGHT_HAND, "Skin/RightHand/05/GirlRightHandSkin02"},
        {T::LEFT_HAND, "Skin/LeftHand/05/GirlLeftHandSkin02"},
        {T::SKIN, "Skin/Head/SkinHead02"},
    };
    for (const Step& step : order) {
        EXPECT_EQ(AddedLast(*girl), step.lastSkin) << EnumName(step.category);
        // An empty link takes the category off and recomposes the rest, so the next round sees the
        // skin that went in just before.
        girl->ChangeSkin("", step.category, false);
    }
    EXPECT_EQ(AddedLast(*girl), "") << "nothing is worn any more";
    EXPECT_TRUE(Worn(*girl).empty());
}

TEST_F(DollComposition, PartsOfOneCategoryGoInLeftThenRight) {
    // One category worn alone: its skins go in left before right, irises after eyes, the head
    // after the body.
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        // A doll that has not been reset still holds its placeholder links, so each category is
        // emptied to leave the eyes on their own.
        girl->ChangeSkin("", static_cast<T>(t), false);
    }
    girl->ChangeSkin("Eye/GirlEye03", T::EYE, false);
    EXPECT_EQ(AddedLast(*girl), "RightIris/GirlRightIris03");
    // Two eyes and two irises, with nothing left over from another category.
    EXPECT_EQ(Worn(*girl).size(), 4u);
    girl->ChangeSkin("", T::EYE, false);
    girl->ChangeSkin("Skin/GirlSkin03", T::SKIN, false);
    EXPECT_EQ(AddedLast(*girl), "Skin/Head/SkinHead03");
    EXPECT_EQ(Worn(*girl), (Names{"Skin/Body/SkinBody03", "Skin/Head/SkinHead03"}));
}

TEST_F(DollComposition, SetDollDataRoutesByPrefixInAnyOrder) {
    // The entries are not in category order, so each can only reach its place through the folder
    // at the start of its link.
    const std::vector<std::string> list = {"Skin/GirlSkin02",         "Eye/GirlEye03",
                                           "Outfit/GirlOutfit05",     "Cheeks/GirlCheeks02",
                                           "LeftHand/GirlLeftHand05", "Earring/GirlEarring03",
                                           "Scenery/GirlScenery05"};
    girl->SetDollData(list);
    // A copy, not a reference: the later GetDollData calls refill the same list, and the
    // comparison below would then compare it with itself.
    const std::vector<std::string> inOrder = girl->GetDollData();
    const Names wornInOrder = Worn(*girl);
    EXPECT_EQ(inOrder[0], "Skin/GirlSkin02");
    EXPECT_EQ(inOrder[7], "Cheeks/GirlCheeks02");
    EXPECT_EQ(inOrder[8], "LeftHand/GirlLeftHand05");
    EXPECT_EQ(inOrder[14], "Earring/GirlEarring03");
    EXPECT_EQ(inOrder[19], "Scenery/GirlScenery05");
    EXPECT_EQ(inOrder[3], "FrontHair/GirlFrontHair01") << "what the list lacks is the default";

    std::vector<std::string> reversed(list.rbegin(), list.rend());
    // Clears the result of the first call, so that an equal outcome must come from the reversed
    // list.
    girl->ResetSkin();
    girl->SetDollData(reversed);
    EXPECT_EQ(girl->GetDollData(), inOrder);
    EXPECT_EQ(Worn(*girl), wornInOrder);
    EXPECT_FALSE(girl->IsDefaultSkin());

    // A later entry of the same category wins; empty entries match nothing.
    girl->SetDollData({"Mouth/GirlMouth02", "", "Mouth/GirlMouth03"});
    EXPECT_EQ(girl->mouth(), "Mouth/GirlMouth03");
}

TEST_F(DollComposition, AnotherDollsListAndAnEmptyListLeaveTheDefaults) {
    boy->ResetSkin();
    boy->ChangeSkin("Outfit/BoyOutfit03", T::OUTFIT, false);
    girl->ResetSkin();
    girl->ChangeSkin("Outfit/GirlOutfit05", T::OUTFIT, false);
    // The boy's links name his own skins, none of which fits a category of the girl. She therefore
    // ends in her defaults instead of keeping outfit 05.
    girl->SetDollData(boy->GetDollData());
    EXPECT_EQ(girl->GetDollData(), kGirlDefaults);
    // The links equal the defaults, yet the flag is false, since SetDollData clears it whatever
    // the outcome. An empty list behaves the same way below.
    EXPECT_FALSE(girl->IsDefaultSkin());

    girl->ChangeSkin("Outfit/GirlOutfit05", T::OUTFIT, false);
    girl->SetDollData({});
    EXPECT_EQ(girl->GetDollData(), kGirlDefaults);
    EXPECT_EQ(Worn(*girl), kGirlDefaultSkins);
    EXPECT_FALSE(girl->IsDefaultSkin());

    // The doll's own list goes back in unchanged.
    girl->ChangeSkin("Wings/GirlWings03", T::WINGS, false);
    // The argument is the very list that GetDollData refills. The wings survive, so the links must
    // not be lost to the reset that SetDollData starts from.
    girl->SetDollData(girl->GetDollData());
    EXPECT_EQ(girl->wings(), "Wings/GirlWings03");
}

TEST_F(DollComposition, CheckCurrentSkinComparesExactly) {
    girl->ResetSkin();
    girl->ChangeSkin("FrontHair/GirlFrontHair05", T::FRONT_HAIR, true);
    EXPECT_TRUE(girl->CheckCurrentSkin(T::FRONT_HAIR, "FrontHair/GirlFrontHair05"));
    // One letter in lower case is enough for a mismatch; the next check has the right link in the
    // wrong category.
    EXPECT_FALSE(girl->CheckCurrentSkin(T::FRONT_HAIR, "FrontHair/girlFrontHair05"));
    EXPECT_FALSE(girl->CheckCurrentSkin(T::BACK_HAIR, "FrontHair/GirlFrontHair05"));
    // The undressed doll has no cheeks, so an empty link counts as the current one.
    EXPECT_TRUE(girl->CheckCurrentSkin(T::CHEEKS, ""));
    // Outside 0-22 the link is compared with the empty string.
    EXPECT_TRUE(girl->CheckCurrentSkin(static_cast<T>(23), ""));
    EXPECT_FALSE(girl->CheckCurrentSkin(static_cast<T>(-1), "FrontHair/GirlFrontHair05"));
}

TEST_F(DollComposition, ChangeSkinOutsideTheCategoriesStillRecomposes) {
    girl->ResetSkin();
    // Copied, because the call after the change refills the list that GetDollData returns.
    const std::vector<std::string> before = girl->GetDollData();
    int updates = 0;
    // The callback runs once for each composition, so the counter shows whether one took place.
    girl->SetBackgroundController(
        {nullptr, [&](const std::vector<std::string>&, DollController&, bool) { ++updates; }});
    // The categories end at 22, so 23 has no link to write to. The outfit stays as it was, but the
    // flag is cleared, the doll is composed once more and the number is logged.
    girl->ChangeSkin("Outfit/GirlOutfit02", static_cast<T>(23), false);
    EXPECT_EQ(girl->GetDollData(), before);
    EXPECT_FALSE(girl->IsDefaultSkin());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(world.game.Logs().Contains("not 0-22"));
}

TEST_F(DollComposition, BackgroundControllerRedrawsFromTheDataListAfterEveryComposition) {
    std::vector<std::string> seen;
    bool chosen = false;
    DollController* who = nullptr;
    engine::GameObject* layers = engine::GameObject::Create("Background");
    girl->SetBackgroundController({layers, [&](const std::vector<std::string>& listData,
                                               DollController& doll, bool isChooseItem) {
                                       // Copies the list, since the doll refills it on later
                                       // calls.
                                       seen = listData;
                                       who = &doll;
                                       chosen = isChooseItem;
                                       // The skin is already on the skeleton when the background
                                       // hears of it.
                                       EXPECT_EQ(Worn(doll).count(doll.outfit()), 1u);
                                   }});
    girl->ResetSkin();
    girl->ChangeSkin("Outfit/GirlOutfit03", T::OUTFIT, true);
    EXPECT_EQ(who, girl);
    // This is ChangeSkin's last argument handed through; it tells the background that an item was
    // chosen, not merely set.
    EXPECT_TRUE(chosen);
    EXPECT_EQ(seen.size(), 23u);
    EXPECT_EQ(seen[10], "Outfit/GirlOutfit03");

    girl->ShowHideBackground(false);
    EXPECT_FALSE(layers->ActiveSelf());
    girl->ShowHideBackground(true);
    EXPECT_TRUE(layers->ActiveSelf());
    boy->ShowHideBackground(false);  // no background controller: nothing happens
}

TEST_F(DollComposition, TheBackgroundMayChangeTheDollWhileItRedraws) {
    // Choosing a scenery from its tab clears the plain colour through ChangeSkin, from inside
    // the redraw the composition asked for.
    int redraws = 0;
    girl->SetBackgroundController({nullptr, [&](const std::vector<std::string>& listData,
                                                DollController& doll, bool isChooseItem) {
                                       ++redraws;
                                       // Position 20 is the plain colour. Both conditions are
                                       // needed to end the recursion: the inner ChangeSkin passes
                                       // false and has already set the plain colour to 00, so its
                                       // own redraw changes nothing more.
                                       if (isChooseItem && listData[20] != "Plain/GirlPlain00") {
                                           doll.ChangeSkin("Plain/GirlPlain00", T::PLAIN, false);
                                       }
                                   }});
    girl->ResetSkin();
    // Passes false, so the callback leaves the plain colour in place for the scenery choice to
    // clear.
    girl->ChangeSkin("Plain/GirlPlain03", T::PLAIN, false);
    girl->ChangeSkin("Scenery/GirlScenery05", T::SCENERY, true);
    EXPECT_EQ(girl->plain(), "Plain/GirlPlain00");
    EXPECT_EQ(girl->scenery(), "Scenery/GirlScenery05");
    EXPECT_EQ(girl->GetDollData()[20], "Plain/GirlPlain00");
    // One redraw each for ResetSkin, the plain colour and the scenery, and a fourth for the
    // ChangeSkin made inside the scenery's redraw.
    EXPECT_EQ(redraws, 4);
    // Scenery and plain colour live in the background alone, so the skeleton wears what it wore
    // after the reset.
    EXPECT_EQ(Worn(*girl), kGirlDefaultSkins);
}

TEST_F(DollComposition, WithoutSkeletonDataTheCombinedSkinStaysEmpty) {
    // The renderer stays on the doll and loses just its data; the second half of the test uses a
    // doll without any renderer.
    girl->GetAnim()->SetSkeletonData(nullptr);
    int updates = 0;
    girl->SetBackgroundController(
        {nullptr, [&](const std::vector<std::string>&, DollController&, bool) { ++updates; }});
    girl->ResetSkin();
    EXPECT_EQ(updates, 1) << "the background still follows the links";
    EXPECT_TRUE(girl->IsDefaultSkin());

    DollController* loose = engine::GameObject::Create("Loose")->AddComponent<DollController>();
    loose->ResetSkin();  // no skeleton renderer at all
    // The links are set even though there is nothing to draw them on, and a controller that was
    // given no doll type takes the girl's defaults.
    EXPECT_EQ(loose->GetDollData()[10], "Outfit/GirlOutfit01");
}
