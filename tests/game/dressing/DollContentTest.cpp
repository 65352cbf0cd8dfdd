/*
 * Loads the Girl and Boy skeletons from the build's content directory and dresses dolls with them,
 * expecting no requested skin to be missing. One test goes through the default outfit and every
 * item set, the other through saved outfit codes. Both skip if either skeleton file is absent.
 * Otherwise they prepare the content, start the game, create the data centre and run a frame
 * before any doll is dressed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DollFactory.h"
#include "tests/support/GameWorld.h"

namespace {

// For "Girl" this gives Skeleton/Girl/Girl.json below the content directory.
std::filesystem::path SkeletonFile(const char* name) {
    return std::filesystem::path(SWEET_CONTENT_DIR) / "Skeleton" / name /
           (std::string(name) + ".json");
}

// Each name gets a leading space, so the text can follow a colon directly; an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += " " + name;
    }
    return text;
}

}  // namespace

// The generated dolls hold every skin the default outfits and the item sets ask for, so none of
// them ever falls back.
TEST(DollContent, DefaultOutfitsAndEveryItemSetFindAllTheirSkins) {
    for (const char* name : {"Girl", "Boy"}) {
        if (!std::filesystem::is_regular_file(SkeletonFile(name))) {
            GTEST_SKIP() << "the build's content has no " << SkeletonFile(name);
        }
    }
    testing_support::GameWorld game;
    game.Content().CopyTables();
    // Tables and previews have to be in place before Start.
    game.Content().AddCataloguePreviewAtlas();
    game.Start();
    DataCenter* content = DataCenter::Instance();
    game.World().Frames(1);
    // Without these checks an empty table would let the loop over the sets pass with nothing
    // tested.
    ASSERT_GT(content->ListItemSetConfigGirl().size(), 0u);
    ASSERT_GT(content->ListItemSetConfigBoy().size(), 0u);

    for (DollType type : {DollType::GIRL, DollType::BOY}) {
        const char* name = type == DollType::GIRL ? "Girl" : "Boy";
        auto data = engine::SkeletonData::LoadFromFile(SkeletonFile(name));
        ASSERT_NE(data, nullptr) << name;
        DollController* doll = DollFactory::Make(nullptr, type, name, data);
        engine::SkeletonGraphic* anim = doll->GetAnim();

        doll->ResetSkin();
        EXPECT_TRUE(doll->LastMissingSkins().empty())
            << name << " default:" << Joined(doll->LastMissingSkins());
        // An empty missing list alone would also fit a doll that put on next to nothing, so the
        // combined skin must hold a fair number of attachments too.
        EXPECT_GT(anim->GetSkeleton()->GetSkin()->Size(), 10u);

        const auto& sets = type == DollType::GIRL ? content->ListItemSetConfigGirl()
                                                  : content->ListItemSetConfigBoy();
        for (const ItemSetConfigData& set : sets) {
            const std::vector<std::string> links = doll->GetItemSetLinks(set);
            // An item dropped while the links are formed would never be looked up, and so never be
            // listed as missing. Comparing the counts catches that.
            EXPECT_EQ(links.size(), set.ArrItem.size()) << name << " set " << set.Id;
            doll->SetDollData(links);
            EXPECT_TRUE(doll->LastMissingSkins().empty())
                << name << " set " << set.Id << ":" << Joined(doll->LastMissingSkins());
        }
    }
}

// Outfit codes as saves hold them: one written before the darker tones existed (tone 06, the
// darkest then) dresses the generated doll as before and is written back byte for byte; the
// new tones are worn with every part that follows the tone (head, body, both hands).
TEST(DollContent, SavedOutfitCodesOfOldAndNewTonesLoadUnchanged) {
    for (const char* name : {"Girl", "Boy"}) {
        if (!std::filesystem::is_regular_file(SkeletonFile(name))) {
            GTEST_SKIP() << "the build's content has no " << SkeletonFile(name);
        }
    }
    testing_support::GameWorld game;
    game.Content().CopyTables();
    game.Content().AddCataloguePreviewAtlas();
    game.Start();
    // Called for its effect: the data centre must exist before the frame below, in which it loads
    // the previews.
    DataCenter::Instance();
    game.World().Frames(1);

    struct Case {
        DollType doll;
        const char* word;
        std::string code;  // skin, eye, eyebrow, front and back hair, nose, mouth, cheeks, hands
        const char* tone;
    };
    // The first two digits of a code are the tone, repeated in the last field as the expected
    // value: "1002..." goes with "10".
    const Case cases[] = {
        {DollType::GIRL, "Girl", "06030201020326010509", "06"},
        {DollType::BOY, "Boy", "06020302010501000009", "06"},
        {DollType::GIRL, "Girl", "07030201020326010110", "07"},
        {DollType::BOY, "Boy", "10020302010501000409", "10"},
    };
    for (const Case& c : cases) {
        auto data = engine::SkeletonData::LoadFromFile(SkeletonFile(c.word));
        ASSERT_NE(data, nullptr) << c.word;
        DollController* doll = DollFactory::Make(nullptr, c.doll, c.word, data);
        const std::vector<std::string> links =
            UserData::ConvertStringToListSkinData(c.code, c.doll);
        doll->SetDollData(links);
        // A doll can keep the link it was given while composing falls back to another skin, so
        // this list, and not the link checked next, shows that the parts exist.
        EXPECT_TRUE(doll->LastMissingSkins().empty())
            << c.code << ":" << Joined(doll->LastMissingSkins());
        // For the boy's tone 10 the pieces join to "Skin/BoySkin10".
        EXPECT_EQ(doll->skin(), std::string("Skin/") + c.word + "Skin" + c.tone) << c.code;
        // Converts the parsed links back, not what the doll wears, so this checks the two
        // conversions against each other independently of the dressing.
        EXPECT_EQ(UserData::ConvertListToStringSkinData(links), c.code);
    }
}
