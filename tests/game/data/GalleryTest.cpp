/*
 * Adds, edits and removes couples in the saved gallery and checks the result in memory and, in
 * several tests, after a restart. Changes reach the save file without a separate save call, and
 * getting UserData after a restart is enough to load them. Couples are addressed by position, so a
 * removal also has to adjust the index of the couple shown at home. The later tests write the save
 * file directly to see how bad content is read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;

namespace {

class Gallery : public ::testing::Test {
  protected:
    // Tests that restart fetch userData again, since this pointer belongs to the start made here.
    void SetUp() override {
        game.Start();
        userData = UserData::Instance();
        const char* codes[][2] = {{"01", "11"}, {"02", "12"}, {"03", "13"}};
        for (int i = 0; i < 3; ++i) {
            userData->GalleryData.AddDoll(codes[i][0], codes[i][1],
                                          "Couple " + std::to_string(i + 1), FilterColor::Green,
                                          0.5f, 1.0f);
        }
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < userData->GalleryData.GetDataCount(); ++i) {
            names.push_back(userData->GalleryData.GetDollByIndex(i)->DollName);
        }
        return names;
    }
    GameWorld game;
    UserData* userData = nullptr;
};

TEST_F(Gallery, AddedCouplesAreSavedAndLoadedAtTheNextStart) {
    game.Restart();
    userData = UserData::Instance();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Couple 1", "Couple 2", "Couple 3"}));
    EXPECT_EQ(*userData->GalleryData.GetDollByIndex(1),
              DollGalleryData("02", "12", "Couple 2", FilterColor::Green, 0.5f, 1.0f));
}

TEST_F(Gallery, EditsReplaceEverythingButTheNameOrOnlyTheName) {
    // The six-argument overload leaves the name alone and the two-argument one changes nothing
    // else; the restart below shows that both edits were saved.
    userData->GalleryData.EditDoll(1, "0505", "0606", FilterColor::Red, 0.25f, -1.0f);
    EXPECT_EQ(*userData->GalleryData.GetDollByIndex(1),
              DollGalleryData("0505", "0606", "Couple 2", FilterColor::Red, 0.25f, -1.0f));
    userData->GalleryData.EditDoll(1, "Beach day");
    game.Restart();
    userData = UserData::Instance();
    EXPECT_EQ(*userData->GalleryData.GetDollByIndex(1),
              DollGalleryData("0505", "0606", "Beach day", FilterColor::Red, 0.25f, -1.0f));
}

TEST_F(Gallery, RemovingTheCoupleShownAtHomeClearsTheChoice) {
    // An index of -1 means no couple is shown. Removing place 0 while 2 is shown gives 1, still
    // Couple 3; removing a later place changes nothing. With -1 the index must not be lowered
    // further to -2.
    struct Case {
        int shown;
        int removed;
        int shownAfter;
        std::vector<std::string> left;
    } cases[] = {
        {1, 1, -1, {"Couple 1", "Couple 3"}},
        // An earlier couple removed: the shown one moved down a place and is still shown.
        {2, 0, 1, {"Couple 2", "Couple 3"}},
        {0, 2, 0, {"Couple 1", "Couple 2"}},
        {-1, 0, -1, {"Couple 2", "Couple 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("remove " + std::to_string(c.removed) + " while " + std::to_string(c.shown) +
                     " is shown");
        // Deleting the file before the restart empties the gallery; otherwise the three couples
        // added below would join those of the pass before.
        game.Saves().Delete("galleryDataSaveName");
        game.Restart();
        userData = UserData::Instance();
        for (int i = 1; i <= 3; ++i) {
            userData->GalleryData.AddDoll("", "", "Couple " + std::to_string(i), FilterColor::None,
                                          1, 1);
        }
        userData->SetIndexCoupleShowHome(c.shown);
        userData->GalleryData.RemoveDoll(c.removed);
        EXPECT_EQ(userData->IndexCoupleShowHome(), c.shownAfter);
        EXPECT_EQ(Names(), c.left);
        game.Restart();
        userData = UserData::Instance();
        EXPECT_EQ(Names(), c.left) << "the removal was saved";
    }
}

TEST_F(Gallery, PositionsOutsideTheGalleryAreRefused) {
    const std::string before = game.SaveText("galleryDataSaveName");
    // The setter takes 3 although the last place is 2. The refused RemoveDoll(3) names the same
    // index, so clearing the choice before checking the position would show up as -1.
    userData->SetIndexCoupleShowHome(3);
    userData->GalleryData.RemoveDoll(3);
    userData->GalleryData.RemoveDoll(-1);
    userData->GalleryData.EditDoll(3, "Nobody");
    userData->GalleryData.EditDoll(-2, "", "", FilterColor::Red, 1, 1);
    EXPECT_EQ(game.SaveText("galleryDataSaveName"), before);
    EXPECT_EQ(userData->IndexCoupleShowHome(), 3) << "a refused removal touches nothing";
    EXPECT_EQ(game.Logs().Count("is not one of the 3 saved couples"), 4u);
    EXPECT_EQ(userData->GalleryData.GetDollByIndex(3), nullptr);
    EXPECT_EQ(userData->GalleryData.GetDollByIndex(-1), nullptr);
    EXPECT_EQ(userData->GalleryData.GetDataCount(), 3);
}

TEST_F(Gallery, ABadFileGivesAnEmptyGalleryOrSkipsBadCouples) {
    // A wrong outer shape gives an empty gallery, but one bad record is skipped and its neighbour
    // B is kept, unlike the cosplay file, where one bad record rejects the list.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"not JSON", "{\"_listDollGalleryData\":[", {}},
        {"not an object", "[1]", {}},
        {"list not an array", R"({"_listDollGalleryData":{"DollName":"A"}})", {}},
        {"one bad record", R"({"_listDollGalleryData":[7,{"DollName":"B"}]})", {"B"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Saves().Write("galleryDataSaveName", c.text);
        game.Restart();
        userData = UserData::Instance();
        EXPECT_EQ(Names(), c.names);
    }
}

TEST_F(Gallery, OutOfRangeFieldsAreBroughtBackIntoRange) {
    // Alpha is clamped to 0 to 1, so 7 becomes 1 and -1 becomes 0. Flip is reduced to a sign: 0
    // gives 1 and -3.5 gives -1. A colour that is an unknown name or a number reads as None, and a
    // doll code that is not text as empty.
    game.Saves().Write("galleryDataSaveName",
                       R"({"_listDollGalleryData":[{"DollName":"A","DollFilterColor":"Blue",)"
                       R"("DollFilterAlpha":7,"DollFlip":0},{"DollName":"B","DollFilterColor":3,)"
                       R"("DollFilterAlpha":-1,"DollFlip":-3.5,"DollGirlData":12}]})");
    game.Restart();
    userData = UserData::Instance();
    EXPECT_EQ(*userData->GalleryData.GetDollByIndex(0),
              DollGalleryData("", "", "A", FilterColor::None, 1.0f, 1.0f));
    EXPECT_EQ(*userData->GalleryData.GetDollByIndex(1),
              DollGalleryData("", "", "B", FilterColor::None, 0.0f, -1.0f));
}

TEST_F(Gallery, StoredNamesLongerThanTheNameFieldAreCutToWholeCharacters) {
    // The limit is 24 characters, not bytes: the cut French name has 24 characters in 27 bytes. In
    // the last case the first flower is character 24 and stays, while the second is character 25
    // and is dropped.
    struct Case {
        std::string stored;
        std::string read;
    };
    std::string big;
    while (big.size() < 100 * 1024) big += "\xC3\x89milie et Th\xC3\xA9o \xC3\xA0 la plage ";
    const Case cases[] = {
        {"Exactly twenty-four char", "Exactly twenty-four char"},
        {"Twenty-five characters!!!", "Twenty-five characters!!"},
        {big, "\xC3\x89milie et Th\xC3\xA9o \xC3\xA0 la plag"},
        // A four-byte character that would end past the limit goes whole.
        {std::string(23, 'a') + "\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8",
         std::string(23, 'a') + "\xF0\x9F\x8C\xB8"},
    };
    for (const Case& c : cases) {
        // The nested braces build an array that holds one object with a single DollName member.
        nlohmann::json file = {{"_listDollGalleryData", {{{"DollName", c.stored}}}}};
        game.Saves().Write("galleryDataSaveName", file.dump());
        game.Restart();
        userData = UserData::Instance();
        EXPECT_EQ(Names(), std::vector<std::string>{c.read}) << c.stored.substr(0, 40);
    }
}

}  // namespace
