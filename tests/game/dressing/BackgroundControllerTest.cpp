/*
 * Checks how the girl's four background layers (scenery, plain, pattern, gradient) follow the
 * doll's item codes. Each test builds a fresh dress-up session and changes the doll through
 * SetDollData, ChangeSkin or a real tap on an item. It then reads which pictures the layers show,
 * and where it matters also the codes the doll has kept. The doll's codes and the visible layers
 * are separate state, and several tests rest on that difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/dressing/CatalogueBtnLayout.h"
#include "tests/game/dressing/CatalogueFixture.h"

namespace {

using catalogue_test::CatalogueWorld;
using catalogue_test::Mode;
using catalogue_test::T;

// The picture a layer shows, or "" when the layer is hidden.
std::string Shown(const engine::Ref<engine::Image>& layer) {
    // An active layer without a sprite gives "(no picture)" rather than "", so a test expecting ""
    // also fails when the layer is blank but still switched on.
    const engine::Image* image = layer.Get();
    if (!image || !image->Object().ActiveSelf()) {
        return "";
    }
    return image->sprite ? image->sprite->path : "(no picture)";
}

// The girl's background layers in the session, which dress-up mode shows behind the couple.
struct BackgroundWorld : CatalogueWorld {
    // EXPECT is used because a fatal ASSERT returns from its function with a value, which a
    // constructor does not allow.
    BackgroundWorld() {
        background =
            session->Object().FindDeep("GirlBackground")->GetComponent<BackgroundController>();
        EXPECT_TRUE(background->Object().ActiveSelf());
    }
    // Makes a tab of that category the session's open one.
    void OpenTab(T type) {
        // The order matters: the bar needs its single tab before the session can make it the
        // current one, and only then is the item grid loaded with that category.
        tabBar->InitListCatalouge({type}, Mode::DRESS_UP);
        session->ResetTopButtons();
        Open(type);
    }
    // The order is scenery, plain, pattern, gradient, and the expected lists in the tests are
    // matched by position.
    std::vector<std::string> Layers() const {
        return {Shown(background->sceneryImage), Shown(background->plainImage),
                Shown(background->patternImage), Shown(background->gradientImage)};
    }
    BackgroundController* background = nullptr;
};

TEST(Background, TheFourLayersFollowTheDollsDataList) {
    BackgroundWorld w;
    EXPECT_EQ(w.Layers(), (std::vector<std::string>{"", "", "", ""})) << "code 00 shows nothing";
    w.doll->SetDollData({"Scenery/GirlScenery05", "Plain/GirlPlain03", "Pattern/GirlPattern02",
                         "Gradient/GirlGradient07"});
    // Without a choice from a tab, scenery and plain colour may both be set.
    EXPECT_EQ(w.Layers(), (std::vector<std::string>{
                              "Background/Scenery/Scenery05", "Background/Plain/Plain03",
                              "Background/Pattern/Pattern02", "Background/Gradient/Gradient07"}));
    // Code 00 is the "none" item: it hides the pattern layer alone, and the gradient set before
    // stays visible.
    w.doll->ChangeSkin("Pattern/GirlPattern00", T::PATTERN, false);
    EXPECT_EQ(Shown(w.background->patternImage), "");
    EXPECT_EQ(Shown(w.background->gradientImage), "Background/Gradient/Gradient07");
}

// Choosing from a background tab: what the doll keeps of the other layers.
struct ExclusionCase {
    T tab;
    // Name of the grid button to tap, without the category folder that the doll's codes carry.
    const char* item;
    std::vector<std::string> layers;
    // The codes the doll must hold afterwards, checked apart from the layers: a hidden layer has
    // to come from a code reset to 00, not just from a picture switched off.
    const char* scenery;
    const char* plain;
    // The default is the starting pattern, so only the row that taps a pattern item has to give
    // another value.
    const char* pattern = "Pattern/GirlPattern02";
};

class BackgroundExclusion : public testing::TestWithParam<ExclusionCase> {};

TEST_P(BackgroundExclusion, SceneryAndPlainColourExcludeEachOther) {
    const ExclusionCase& c = GetParam();
    BackgroundWorld w;
    // All four layers start filled, so any layer the tap clears shows up as a difference.
    w.doll->SetDollData({"Scenery/GirlScenery01", "Plain/GirlPlain01", "Pattern/GirlPattern02",
                         "Gradient/GirlGradient07"});
    w.OpenTab(c.tab);
    ASSERT_TRUE(w.Tap(c.item));
    EXPECT_EQ(w.Layers(), c.layers);
    EXPECT_EQ(w.doll->scenery(), c.scenery);
    EXPECT_EQ(w.doll->plain(), c.plain);
    EXPECT_EQ(w.doll->pattern(), c.pattern);
    // No row touches the gradient, so its code is compared with the starting value instead of a
    // field of the case.
    EXPECT_EQ(w.doll->gradient(), "Gradient/GirlGradient07");
}

// Tapping Scenery05 resets plain from 01 to 00, and tapping Plain03 resets scenery from 01 to 00.
// The pattern row shows the limit of the rule: tapping pattern 00 leaves both Scenery01 and
// Plain01 in place.
INSTANTIATE_TEST_SUITE_P(
    Tabs, BackgroundExclusion,
    testing::Values(ExclusionCase{T::SCENERY,
                                  "GirlScenery05",
                                  {"Background/Scenery/Scenery05", "",
                                   "Background/Pattern/Pattern02",
                                   "Background/Gradient/Gradient07"},
                                  "Scenery/GirlScenery05",
                                  "Plain/GirlPlain00"},
                    ExclusionCase{T::PLAIN,
                                  "GirlPlain03",
                                  {"", "Background/Plain/Plain03", "Background/Pattern/Pattern02",
                                   "Background/Gradient/Gradient07"},
                                  "Scenery/GirlScenery00",
                                  "Plain/GirlPlain03"},
                    ExclusionCase{T::PATTERN,
                                  "GirlPattern00",
                                  {"Background/Scenery/Scenery01", "Background/Plain/Plain01", "",
                                   "Background/Gradient/Gradient07"},
                                  "Scenery/GirlScenery01",
                                  "Plain/GirlPlain01",
                                  "Pattern/GirlPattern00"}));

TEST(Background, PicturePathsDropTheDollWord) {
    EXPECT_EQ(BackgroundController::PicturePath("Gradient/GirlGradient07", T::GRADIENT),
              "Background/Gradient/Gradient07");
    EXPECT_EQ(BackgroundController::PicturePath("Scenery/BoyScenery12", T::SCENERY),
              "Background/Scenery/Scenery12");
    // Both a 00 code and a code without a category folder give an empty path.
    EXPECT_EQ(BackgroundController::PicturePath("Plain/GirlPlain00", T::PLAIN), "");
    EXPECT_EQ(BackgroundController::PicturePath("7", T::PLAIN), "");
}

TEST(Background, AMissingPictureLeavesTheLayerEmpty) {
    BackgroundWorld w;
    // The fixture content has scenery pictures 01, 02 and 05 only, so code 09 names a picture that
    // cannot be loaded. The layer must then be hidden, not left active without a sprite.
    w.doll->ChangeSkin("Scenery/GirlScenery09", T::SCENERY, false);
    EXPECT_EQ(Shown(w.background->sceneryImage), "");
}

TEST(Background, ThePhotoScreensRedrawTouchesOnlyTheScenery) {
    BackgroundWorld w;
    w.doll->SetDollData({"Scenery/GirlScenery01", "Pattern/GirlPattern02"});
    // These write straight into the doll's codes without redrawing. The following UpdateBackground
    // call picks up scenery 05, while the pattern layer still shows 02 although its code is now
    // 00.
    w.doll->scenery() = "Scenery/GirlScenery05";
    w.doll->pattern() = "Pattern/GirlPattern00";
    w.background->UpdateBackground(*w.doll);
    EXPECT_EQ(Shown(w.background->sceneryImage), "Background/Scenery/Scenery05");
    EXPECT_EQ(Shown(w.background->patternImage), "Background/Pattern/Pattern02");
}

TEST(Background, TheDollShowsAndHidesItsLayers) {
    BackgroundWorld w;
    w.doll->ShowHideBackground(false);
    EXPECT_FALSE(w.background->Object().ActiveSelf());
    w.doll->ShowHideBackground(true);
    EXPECT_TRUE(w.background->Object().ActiveSelf());
}

}  // namespace
