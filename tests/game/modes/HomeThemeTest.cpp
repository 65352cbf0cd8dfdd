/*
 * Checks that one setting, ui_theme_christmas, changes the pictures of home as a set, and that in
 * both looks nothing covers a button or spills out of one. The helpers turn the graphics and
 * buttons below HomeView into canvas rectangles and report each clash as text. The setting has to
 * be written before the remote values are answered, since home takes its look once they arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/GameContext.h"
#include "game/shell/theme/ThemeObject.h"
#include "tests/game/modes/ModesWorld.h"

using modes_tests::ModesWorld;

namespace {

// The picture is not compared with anything here; the tests judge by the state of the objects.
void Keep(ModesWorld& game, const std::string& name) {
    testing_support::KeepScreenshot(*game.run.ui, name);
}

// The canvas-space box around a graphic as laid out: its rectangle, or for a skeleton the quads
// of its pose.
engine::Rect Box(const engine::Graphic& graphic) {
    engine::Vec2 corners[4];
    // A pose can reach past the rectangle of its object, so a skeleton is measured by its own
    // bounds.
    if (const auto* skeleton = dynamic_cast<const engine::SkeletonGraphic*>(&graphic)) {
        const engine::Rect local = skeleton->LocalBounds();
        const engine::Affine toWorld = graphic.Transform().LocalToWorld();
        const engine::Vec2 min = local.Min(), max = local.Max();
        // All four corners are transformed, since under a rotation min and max alone do not span
        // the box. A unit square turned by 45 degrees puts both on the same x, which would give a
        // width of 0.
        corners[0] = toWorld.Apply(min);
        corners[1] = toWorld.Apply({min.x, max.y});
        corners[2] = toWorld.Apply(max);
        corners[3] = toWorld.Apply({max.x, min.y});
    } else {
        graphic.Transform().WorldCorners(corners);
    }
    // Starts from a real corner, not from zero, so a box far from the origin is not stretched to
    // reach it.
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// An object counts as being under itself, and a null object is under nothing.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (; object; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

// Parents are checked too, so a picture without the suffix counts when it sits below an object
// that has it.
bool IsTutorialMark(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (o->Name().ends_with("Tutorial")) return true;
    }
    return false;
}

// Seasonal pictures: what a ThemeObject shows in season.
bool IsSeasonalPicture(const engine::GameObject& object) {
    // Climbs from the picture to the root, because the ThemeObject that shows it may sit several
    // levels above. Siblings on the way do not count: the picture must lie under the very object
    // that is shown.
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const auto* theme = dynamic_cast<const ThemeObject*>(component.get());
            if (!theme) continue;
            // Without an object set, the first child is taken as the one the component switches;
            // the result is tested for null before use.
            const engine::GameObject* shown =
                theme->_themeObject.Get() ? theme->_themeObject.Get() : o->Child(0);
            if (theme->_enableOnChristmas && shown && IsUnder(&object, shown)) return true;
        }
    }
    return false;
}

// Everything on home that covers a button it does not belong to, and every picture on a button
// (a doll, a seasonal piece) that leaves the button's rectangle, in drawing order.
std::vector<std::string> Overlaps(engine::GameObject* view) {
    std::vector<engine::Graphic*> graphics;
    view->GetComponentsInChildren(graphics);
    std::vector<engine::Button*> buttons;
    view->GetComponentsInChildren(buttons);
    std::vector<std::string> faults;
    // An edge 0.5 outside a button passes, one 1.5 outside is reported.
    constexpr float kSlack = 1;  // rounding of the layout
    for (engine::Button* button : buttons) {
        const engine::GameObject* owner = &button->Object();
        engine::Vec2 corners[4];
        owner->Transform().WorldCorners(corners);
        // Corners 0 and 2 are opposite ones; min and abs give a proper rectangle even when the
        // axes are flipped. This holds for a button that is not rotated.
        const engine::Rect rect{
            std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
        bool after = false;
        for (engine::Graphic* graphic : graphics) {
            const engine::GameObject* object = &graphic->Object();
            // The button's own graphic and those of its ancestors are no faults: the button is
            // part of them.
            if (object == owner || IsUnder(owner, object)) {
                after = true;  // drawn from here on: over the button unless part of it
                continue;
            }
            // Invisible, or the tutorial's marks, which are there to point at the buttons.
            if (graphic->color.a <= 0 || IsTutorialMark(*object)) continue;
            const engine::Rect box = Box(*graphic);
            const engine::Rect common = box.Intersect(rect);
            if (IsUnder(object, owner)) {
                // Only skeletons and seasonal pieces have to stay inside; a label or face that
                // sticks out is not reported.
                const bool picture =
                    dynamic_cast<engine::SkeletonGraphic*>(graphic) || IsSeasonalPicture(*object);
                // For a button from x 100 to 300 a picture may reach from 99 to 301, and likewise
                // in height.
                if (picture && (box.x < rect.x - kSlack || box.y < rect.y - kSlack ||
                                box.x + box.width > rect.x + rect.width + kSlack ||
                                box.y + box.height > rect.y + rect.height + kSlack)) {
                    faults.push_back(object->Name() + " leaves " + owner->Name());
                }
            } else if (after && common.width > kSlack && common.height > kSlack) {
                // Both sides of the shared area must exceed the slack, so a strip 300 long and 1
                // high, where two edges merely meet, is no fault.
                faults.push_back(object->Name() + " over " + owner->Name());
            }
        }
    }
    return faults;
}

// The loop variable is also the expected value, so each check proves that a piece is there in
// season and gone outside it.
TEST(HomeTheme, TheChristmasSwitchDressesTheWholeHomeScreen) {
    for (const bool christmas : {false, true}) {
        SCOPED_TRACE(christmas);
        ModesWorld game;
        // Written before Start, and in the everyday round too, so neither round depends on a
        // default.
        GameContext::Current()->Prefs().SetInt("ui_theme_christmas", christmas ? 1 : 0);
        game.Start();
        game.RunUntilHome();
        game.Advance(1.0);
        Keep(game, christmas ? "home-christmas.png" : "home-everyday.png");
        engine::GameObject* view = game.GetHome()->Object().Find("HomeView");
        ASSERT_NE(view, nullptr);
        for (const char* art : {"SnowCapArt", "BellArt"}) {
            // The search has to find switched-off objects as well, so a missing picture fails here
            // and is not mistaken for one that is merely hidden.
            engine::GameObject* object = view->FindDeep(art);
            ASSERT_NE(object, nullptr) << art;
            EXPECT_EQ(object->ActiveSelf(), christmas) << art;
        }
        // One scene, not stickers: the winter picture replaces the spring street.
        const std::string scene =
            view->Find("Background")->GetComponent<engine::Image>()->sprite->name;
        EXPECT_EQ(scene, christmas ? "WinterHome" : "Scenery05");
        const auto* petals = view->Find("PtcPetals")->GetComponent<engine::ParticleSystem>();
        // Stops the test here when the list is empty, since its first entry is read next.
        ASSERT_FALSE(petals->sprites.empty());
        EXPECT_EQ(petals->sprites[0]->name, christmas ? "Snowflake" : "Petal") << "snow falls";
        engine::GameObject* rank = view->FindDeep("RankPill");
        EXPECT_EQ(rank->Find("Crown")->ActiveSelf(), !christmas) << "the bell takes its place";
        const std::string pill = rank->GetComponent<engine::Image>()->sprite->name;
        // Compares two truths: outside the season the pill may be anything but PillRed, and the
        // name is printed on failure.
        EXPECT_EQ(pill == "PillRed", christmas) << pill;
        const auto* label = view->FindDeep("OnClickBattle")->Find("Face")->Find("Label");
        const engine::Color outline = label->GetComponent<engine::Text>()->outlineColor;
        // Red must lead green by more than 0.4, so the exact shade may change: 0.7 against 0.1 is
        // red, 0.5 against 0.3 is not.
        EXPECT_EQ(outline.r > outline.g + 0.4f, christmas) << "a red outline in season";
    }
}

TEST(HomeTheme, AHomeShownBeforeTheValuesArriveTakesTheLookTheFrameAfter) {
    ModesWorld game;
    // Holds the remote answer back, so home comes up without knowing which look is wanted.
    game.Start(ModesWorld::Remote::Never);
    game.RunUntilHome();
    engine::GameObject* view = game.GetHome()->Object().Find("HomeView");
    ASSERT_NE(view, nullptr);
    engine::GameObject* bell = view->FindDeep("BellArt");
    ASSERT_NE(bell, nullptr);
    auto* background = view->Find("Background")->GetComponent<engine::Image>();
    game.Advance(1.0);
    EXPECT_FALSE(bell->ActiveSelf()) << "the layout's look while the values are out";
    EXPECT_EQ(background->sprite->name, "Scenery05");

    // The setting comes before the answer; the other way round, home could take the everyday look
    // on the frame that follows.
    GameContext::Current()->Prefs().SetInt("ui_theme_christmas", 1);
    ModesWorld::AnswerRemote();
    game.Frames(1);
    // Reads the pointers found before the answer, so the look has to change on the living objects,
    // without rebuilding them.
    EXPECT_TRUE(bell->ActiveSelf());
    EXPECT_EQ(background->sprite->name, "WinterHome");
    for (const char* bar : {"MiddleBar", "MiddleBarHasCosplay"}) {
        engine::GameObject* cards = view->FindDeep(bar);
        // A bar that is not on display is skipped; its cap says nothing about what the player
        // sees.
        if (cards->ActiveInHierarchy()) {
            EXPECT_TRUE(cards->FindDeep("SnowCapArt")->ActiveSelf()) << bar;
        }
    }
}

TEST(HomeTheme, NothingIsDrawnOverAButtonInEitherLook) {
    for (const bool christmas : {false, true}) {
        SCOPED_TRACE(christmas);
        ModesWorld game;
        GameContext::Current()->Prefs().SetInt("ui_theme_christmas", christmas ? 1 : 0);
        game.Start();
        game.RunUntilHome();
        game.Advance(1.0);
        engine::GameObject* view = game.GetHome()->Object().Find("HomeView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->FindDeep("OnClickCosplay")->ActiveInHierarchy())
            << "the bar with the cosplay card and its doll is the one checked";
        // Comparing with an empty list makes a failure print every clash by name.
        EXPECT_EQ(Overlaps(view), std::vector<std::string>{});
    }
}

}  // namespace
