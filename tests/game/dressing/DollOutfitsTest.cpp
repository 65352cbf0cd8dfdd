#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/dressing/DollFixture.h"

using doll_test::DollWorld;
using doll_test::T;
using S = Configs::STATE_ITEM;

namespace {

std::vector<T> AllCategories() {
    std::vector<T> all;
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        all.push_back(static_cast<T>(t));
    }
    return all;
}

std::string CodeOf(const std::string& link) {
    return link.size() < 2 ? link : link.substr(link.size() - 2);
}

// Previews 00, 01, 02, 03, 05, 22 in every category of both dolls, except: the front hair has
// none, the mouth three (00-02), the cheeks two (00, 01).
void WriteCatalogue(testing_support::ContentFixture& content) {
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        for (T type : AllCategories()) {
            if (type == T::FRONT_HAIR) {
                continue;
            }
            std::vector<int> numbers = {0, 1, 2, 3, 5, 22};
            if (type == T::MOUTH) {
                numbers = {0, 1, 2};
            }
            if (type == T::CHEEKS) {
                numbers = {0, 1};
            }
            content.AddPreviews(doll, type, numbers);
        }
    }
}

// Item sets by list position: 32, 33 and 34 dress outfits 02, 03 and 05; every other set
// outfit 22 and headdress 03 (and set 1 an outfit whose preview does not exist).
std::string ItemSetTable(int count) {
    std::string text = "[";
    for (int id = 0; id < count; ++id) {
        std::string items = "0-2,10-22,17-3";
        if (id == 32) {
            items = "0-1,10-2";
        }
        if (id == 33) {
            items = "0-1,10-3";
        }
        if (id == 34) {
            items = "0-1,10-5";
        }
        if (id == 1) {
            items = "0-1,10-12,5-3";
        }
        if (id) {
            text += ",";
        }
        text += "{\"Id\":" + std::to_string(id) + ",\"StrArrItem\":\"" + items + "\"}";
    }
    return text + "]";
}

class DollOutfits : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteCatalogue(world.game.Content());
        world.game.Content().WriteText("Json/ItemSetConfigGirl.json", ItemSetTable(36));
        world.game.Content().WriteText("Json/ItemSetConfigBoy.json", ItemSetTable(3));
        world.Start();
        girl = world.MakeDoll(DollType::GIRL, "Girl");
        boy = world.MakeDoll(DollType::BOY, "Boy");
        ASSERT_EQ(world.content->GetPreview(T::OUTFIT, DollType::GIRL).size(), 6u);
        ASSERT_EQ(world.content->ListItemSetConfigGirl().size(), 36u);
    }

    // Shown: every category; mixed: the nose and the must-haves the catalogue mixes.
    void SetCatalogue() {
        ListCatalouge& catalogue = world.userData->listCatalouge;
        catalogue.listTabShowDollGirl = AllCategories();
        catalogue.listTabMixDollGirl = {T::EYE,  T::EYEBROW, T::FRONT_HAIR,
                                        T::NOSE, T::MOUTH,   T::OUTFIT};
    }
    void SetStates(T type, const std::string& digits) {
        world.userData->dataGirl.Set(type, digits);
    }

    DollWorld world;
    DollController* girl = nullptr;
    DollController* boy = nullptr;
};

}  // namespace

TEST_F(DollOutfits, RandomSkinDrawsOnlyUnlockedOrFreeItemsInsideTheRange) {
    SetCatalogue();
    // Outfit: 6 items; 0, 1 and the last are out of range, 2 is locked: 3 or 4 (codes 03, 05).
    SetStates(T::OUTFIT, "440414");
    // Eye: everything free, so the range alone decides: positions 2-4 (codes 02, 03, 05).
    SetStates(T::EYE, "444444");
    // Eyebrow: both items in range locked (diamonds, daily): nothing qualifies.
    SetStates(T::EYEBROW, "442334");
    // Mouth: three items, an empty range, so position 2 (the last) is the one.
    SetStates(T::MOUTH, "444");
    // Nose: free everywhere, but never randomised.
    SetStates(T::NOSE, "444444");
    // Front hair (and the rest): states for six items, but the front hair has no previews, as
    // when the content is out of step with the saved states: it keeps its default.
    for (T type : AllCategories()) {
        if (!world.userData->dataGirl.Find(type)) {
            SetStates(type, "444444");
        }
    }
    world.userData->dataGirl.Set(T::CHEEKS, "44");

    std::vector<int> selected;
    girl->currentCatalogueType = [] { return std::optional<T>(T::OUTFIT); };
    girl->updateSelectItemPreview = [&](int index) { selected.push_back(index); };

    std::map<std::string, int> outfits;
    std::set<std::string> eyes;
    for (int run = 0; run < 200; ++run) {
        girl->RandomSkin();
        ++outfits[CodeOf(girl->outfit())];
        eyes.insert(CodeOf(girl->eye()));
        EXPECT_EQ(girl->nose(), "Nose/GirlNose26");
        EXPECT_EQ(girl->eyebrow(), "Eyebrow/GirlEyebrow01");
        EXPECT_EQ(girl->frontHair(), "FrontHair/GirlFrontHair01");
        EXPECT_EQ(girl->mouth(), "Mouth/GirlMouth02");
        EXPECT_FALSE(girl->IsDefaultSkin());
        // The extra categories: 5-7 distinct ones of the shown tabs that are not mixed, never
        // the pool's last (GRADIENT).
        const std::vector<T>& extra = girl->LastExtraCategories();
        EXPECT_GE(extra.size(), 5u);
        EXPECT_LE(extra.size(), 7u);
        EXPECT_EQ(std::set<T>(extra.begin(), extra.end()).size(), extra.size());
        for (T type : extra) {
            EXPECT_NE(type, T::GRADIENT);
            EXPECT_EQ(std::count(world.userData->listCatalouge.listTabMixDollGirl.begin(),
                                 world.userData->listCatalouge.listTabMixDollGirl.end(), type),
                      0);
            const std::string code = CodeOf(*girl->LinkOf(type));
            if (type == T::CHEEKS) {
                EXPECT_EQ(code, "00") << "two items: position 0";
            } else {
                EXPECT_TRUE(code == "02" || code == "03" || code == "05") << EnumName(type) << code;
            }
        }
    }
    EXPECT_EQ(outfits.size(), 2u);
    EXPECT_GT(outfits["03"], 0);
    EXPECT_GT(outfits["05"], 0);
    EXPECT_EQ(eyes, (std::set<std::string>{"02", "03", "05"}));
    // The open tab's grid follows: positions 3 or 4, one call per outfit drawn.
    EXPECT_EQ(selected.size(), 200u);
    for (int index : selected) {
        EXPECT_TRUE(index == 3 || index == 4) << index;
    }
    EXPECT_TRUE(world.game.Logs().Contains("EYEBROW has no unlocked or free item"));
}

TEST_F(DollOutfits, RandomSkinEndsWhenNothingQualifiesAndWithoutLockStates) {
    SetCatalogue();
    girl->ResetSkin();
    // Before the lock rebuild every state string is empty: nothing can be drawn.
    girl->RandomSkin();
    std::vector<std::string> defaults = girl->GetDollData();
    girl->ResetSkin();
    EXPECT_EQ(defaults, girl->GetDollData());
    // Everything locked by videos.
    for (T type : AllCategories()) {
        SetStates(type, "000000");
    }
    girl->RandomSkin();
    EXPECT_EQ(girl->GetDollData(), defaults);
    EXPECT_FALSE(girl->IsDefaultSkin());
}

TEST_F(DollOutfits, RandomSkinWithASmallPoolTakesWhatIsThere) {
    // Shown: two categories beyond the mixed ones; 5-7 draws stop when the pool is empty, and
    // with one entry left its last entry can be drawn.
    world.userData->listCatalouge.listTabShowDollBoy = {T::OUTFIT, T::GLASSES, T::WINGS};
    world.userData->listCatalouge.listTabMixDollBoy = {T::OUTFIT};
    for (T type : AllCategories()) {
        world.userData->dataBoy.Set(type, "444444");
    }
    boy->RandomSkin();
    const std::vector<T>& extra = boy->LastExtraCategories();
    EXPECT_EQ(std::set<T>(extra.begin(), extra.end()), (std::set<T>{T::GLASSES, T::WINGS}));
    EXPECT_NE(boy->glasses(), "");
    EXPECT_NE(boy->wings(), "");
    EXPECT_EQ(boy->outfit().rfind("Outfit/BoyOutfit", 0), 0u);
}

TEST_F(DollOutfits, HomeSetsComeFromTheHomeIdsAndFallBackToTheFirstSet) {
    std::set<std::string> outfits;
    for (int run = 0; run < 60; ++run) {
        girl->SetDollItemSetHome();
        outfits.insert(girl->outfit());
        EXPECT_EQ(girl->skin(), "Skin/GirlSkin01");
        EXPECT_EQ(girl->headdress(), "") << "what the set does not name is the default";
    }
    EXPECT_EQ(outfits, (std::set<std::string>{"Outfit/GirlOutfit02", "Outfit/GirlOutfit03",
                                              "Outfit/GirlOutfit05"}));
    EXPECT_EQ(girl->ListTabAll().size(), 19u) << "filled once, on first use";
    EXPECT_FALSE(girl->IsDefaultSkin());

    // The boy's table has no set 19 or 20: the first set.
    boy->SetDollItemSetHome();
    EXPECT_EQ(boy->outfit(), "Outfit/BoyOutfit22");
    EXPECT_EQ(boy->skin(), "Skin/BoySkin02");
    EXPECT_EQ(boy->headdress(), "Headdress/BoyHeaddress03");
    const ItemSetConfigData* set = boy->GetItemSetConfigDataInRange();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Id, 0);

    DollController* other = world.MakeDoll(static_cast<DollType>(2), "Other");
    EXPECT_EQ(other->GetItemSetConfigDataInRange(), nullptr);
    EXPECT_EQ(other->RandomItemSetConfig(), nullptr);
}

TEST_F(DollOutfits, ItemSetLinksTakeThePreviewBaseNameAndATwoDigitCode) {
    // Set 1 is outfit 12, which has no preview, and nose 3: the links are formed from the first
    // preview's base name all the same; composing falls back to outfit 01.
    for (int run = 0; run < 500 && girl->outfit() != "Outfit/GirlOutfit12"; ++run) {
        girl->SetDollItemSetGameplay();
    }
    ASSERT_EQ(girl->outfit(), "Outfit/GirlOutfit12");
    EXPECT_EQ(girl->nose(), "Nose/GirlNose03");
    EXPECT_EQ(girl->skin(), "Skin/GirlSkin01");
    const std::set<std::string> worn = doll_test::Worn(*girl);
    EXPECT_EQ(worn.count("Outfit/GirlOutfit01"), 1u);
    EXPECT_EQ(worn.count("Nose/GirlNose03"), 1u);
}

TEST_F(DollOutfits, GameplaySetsMarkTheOpenTabsItem) {
    std::vector<int> selected;
    girl->currentCatalogueType = [] { return std::optional<T>(T::OUTFIT); };
    girl->updateSelectItemPreview = [&](int index) { selected.push_back(index); };
    std::map<std::string, std::set<int>> indexByOutfit;
    for (int run = 0; run < 300; ++run) {
        selected.clear();
        girl->SetDollItemSetGameplay();
        ASSERT_EQ(selected.size(), 1u);
        indexByOutfit[girl->outfit()].insert(selected[0]);
    }
    // Previews 00 01 02 03 05 22: code 22 is position 5, 02 is 2, 05 is 4; 12 is none: 0.
    EXPECT_EQ(indexByOutfit["Outfit/GirlOutfit22"], std::set<int>{5});
    EXPECT_EQ(indexByOutfit["Outfit/GirlOutfit02"], std::set<int>{2});
    EXPECT_EQ(indexByOutfit["Outfit/GirlOutfit05"], std::set<int>{4});
    EXPECT_EQ(indexByOutfit["Outfit/GirlOutfit12"], std::set<int>{0});
    EXPECT_EQ(girl->nose(), "Nose/GirlNose26");

    // Another open tab than the set's categories: no call.
    girl->currentCatalogueType = [] { return std::optional<T>(T::WINGS); };
    selected.clear();
    girl->SetDollItemSetGameplay();
    EXPECT_TRUE(selected.empty());
}

TEST_F(DollOutfits, VersusAddsFiveToSevenCategoriesIgnoringLocks) {
    for (T type : AllCategories()) {
        SetStates(type, "000000");  // all locked: no matter
    }
    std::set<std::string> codes;
    for (int run = 0; run < 100; ++run) {
        girl->SetDollItemSetVersus();
        const std::vector<T>& extra = girl->LastExtraCategories();
        EXPECT_GE(extra.size(), 5u);
        EXPECT_LE(extra.size(), 7u);
        EXPECT_EQ(std::set<T>(extra.begin(), extra.end()).size(), extra.size());
        for (T type : extra) {
            EXPECT_LT(static_cast<int>(type), Configs::DOLL_ITEM_TYPE_COUNT);
            EXPECT_NE(type, T::WINGS) << "the pool's last entry is never drawn";
            EXPECT_NE(type, T::OUTFIT) << "the set dresses the outfit";
            EXPECT_NE(type, T::SKIN);
            if (type == T::FRONT_HAIR) {
                continue;  // no previews: nothing to wear
            }
            const std::string code = CodeOf(*girl->LinkOf(type));
            if (type == T::CHEEKS) {
                EXPECT_TRUE(code == "00" || code == "01") << code;
            } else if (type == T::MOUTH) {
                EXPECT_EQ(code, "02");
            } else {
                codes.insert(code);
            }
        }
    }
    // Positions 2 up to the last: the last item too.
    EXPECT_EQ(codes, (std::set<std::string>{"02", "03", "05", "22"}));
}

namespace {

// Sets by position: a mask, a blindfold, both (a faulty table), neither.
class FaceCovers : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteCatalogue(world.game.Content());
        const char* sets = R"([{"Id":0,"StrArrItem":"0-1,10-2,13-2"},
                               {"Id":1,"StrArrItem":"0-1,10-3,15-3"},
                               {"Id":2,"StrArrItem":"0-1,10-5,13-3,15-2"},
                               {"Id":3,"StrArrItem":"0-1,10-22,13-0"}])";
        world.game.Content().WriteText("Json/ItemSetConfigGirl.json", sets);
        world.game.Content().WriteText("Json/ItemSetConfigBoy.json", sets);
        world.Start();
        girl = world.MakeDoll(DollType::GIRL, "Girl");
    }
    bool Wears(T type) {
        const std::string* link = girl->LinkOf(type);
        return link && !link->empty() && CodeOf(*link) != "00";
    }
    DollWorld world;
    DollController* girl = nullptr;
};

}  // namespace

TEST_F(FaceCovers, NeitherAnOpponentNorAMixWearsAMaskAndABlindfoldTogether) {
    struct Dress {
        const char* what;
        void (*dress)(DollController&);
    };
    ASSERT_NE(girl, nullptr);
    const Dress dresses[] = {{"versus", [](DollController& doll) { doll.SetDollItemSetVersus(); }},
                             {"mix", [](DollController& doll) { doll.SetDollItemSetGameplay(); }}};
    for (const Dress& d : dresses) {
        int masks = 0, blindfolds = 0;
        for (int run = 0; run < 300; ++run) {
            d.dress(*girl);
            ASSERT_FALSE(Wears(T::MASK) && Wears(T::BLINDFOLD))
                << d.what << ": " << *girl->LinkOf(T::MASK) << " and "
                << *girl->LinkOf(T::BLINDFOLD);
            masks += Wears(T::MASK) ? 1 : 0;
            blindfolds += Wears(T::BLINDFOLD) ? 1 : 0;
        }
        // Each still comes up on its own.
        EXPECT_GT(masks, 0) << d.what;
        EXPECT_GT(blindfolds, 0) << d.what;
    }
    // The faulty set keeps its first cover.
    for (int run = 0; run < 100 && girl->outfit() != "Outfit/GirlOutfit05"; ++run) {
        girl->SetDollItemSetGameplay();
    }
    ASSERT_EQ(girl->outfit(), "Outfit/GirlOutfit05");
    EXPECT_EQ(*girl->LinkOf(T::MASK), "Mask/GirlMask03");
    EXPECT_FALSE(Wears(T::BLINDFOLD));
}

TEST_F(FaceCovers, APadlockedCoverKeepsMixFromAddingTheOther) {
    ASSERT_NE(girl, nullptr);
    // Dressed once with a mask (set 0) or a blindfold (set 1), then padlocked: the Mixes that
    // follow draw sets holding the other cover.
    for (T locked : {T::MASK, T::BLINDFOLD}) {
        for (int run = 0; run < 100 && !Wears(locked); ++run) {
            girl->SetDollItemSetGameplay();
        }
        ASSERT_TRUE(Wears(locked));
        const std::string kept = *girl->LinkOf(locked);
        std::bitset<Configs::ITEM_TYPE_COUNT> keep;
        keep.set(static_cast<size_t>(locked));
        for (int run = 0; run < 100; ++run) {
            girl->SetDollItemSetGameplay(keep);
            ASSERT_EQ(*girl->LinkOf(locked), kept);
            ASSERT_FALSE(Wears(T::MASK) && Wears(T::BLINDFOLD))
                << *girl->LinkOf(T::MASK) << " and " << *girl->LinkOf(T::BLINDFOLD);
        }
    }
}
