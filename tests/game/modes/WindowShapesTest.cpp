/*
 * Brings up the same screen in two separate game worlds, one resized after the screen is reached
 * and one started at the final size, and expects equal layouts. Snapshot turns each world into a
 * map from object path to corner positions as text, and ExpectSameLayout compares the two maps.
 * The test runs this for each pairing of a window shape with a screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/modes/BattleWorld.h"

// A window resized on a screen lays that screen out exactly as a run started at the new size:
// every object on screen at the same pixels, shown or hidden alike.
namespace {

using battle_tests::BattleWorld;

// Where every active object of every root lies, in output pixels, by its path (and its place
// among objects of the same path).
using Layout = std::map<std::string, std::string>;

// Walks depth first from each active root that has a Canvas. An inactive object ends its branch,
// so something hidden in one run only appears as a missing key, not as a different position.
Layout Snapshot(engine::Engine& engine) {
    Layout layout;
    std::map<std::string, int> seen;
    engine.ForEachRoot([&](engine::GameObject& root) {
        const auto* canvas = root.GetComponent<engine::Canvas>();
        if (!canvas || !root.ActiveSelf()) return;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
            if (!object.ActiveSelf() || object.IsDestroyed()) return;
            engine::Vec2 corners[4];
            object.Transform().WorldCorners(corners);
            std::string where;
            for (const engine::Vec2& corner : corners) {
                // The stored numbers are doubled pixels: 10.3 and 10.6 both become 21, while 10.8
                // becomes 22. Failure messages print these doubled values.
                const engine::Vec2 pixel = canvas->CanvasToScreen(corner);
                // Half-pixel steps: a text or picture a pixel off is the same layout.
                where += std::to_string(std::lround(pixel.x * 2)) + "," +
                         std::to_string(std::lround(pixel.y * 2)) + " ";
            }
            const std::string path = object.Path();
            // Two siblings of the same path become path#0 and path#1 in the order walked, so
            // neither overwrites the other, and a changed child order can show up as a difference.
            layout[path + "#" + std::to_string(seen[path]++)] = where;
            for (size_t i = 0; i < object.ChildCount(); ++i) {
                if (engine::GameObject* child = object.Child(i)) walk(*child);
            }
        };
        walk(root);
    });
    return layout;
}

struct Shape {
    const char* name;
    int width, height;
};

// The function reach takes a fresh world to the screen and is run on both worlds alike. It returns
// void because the ASSERT macros inside it need that.
struct Screen {
    const char* name;
    std::function<void(BattleWorld&)> reach;
};

// Goes through the started layout first, for missing and moved objects, then through the resized
// one for extra objects. Both passes share one count, and the tenth difference ends the
// comparison, so one shifted parent does not flood the log.
void ExpectSameLayout(const Layout& resized, const Layout& started) {
    int differences = 0;
    for (const auto& [path, where] : started) {
        auto it = resized.find(path);
        if (it == resized.end()) {
            ADD_FAILURE() << path << " is on screen only in the run started at this size";
        } else if (it->second != where) {
            ADD_FAILURE() << path << " lies at " << it->second << "after the resize, at " << where
                          << "in the run started at this size";
        } else {
            // A match skips the count below.
            continue;
        }
        if (++differences >= 10) return;
    }
    for (const auto& [path, where] : resized) {
        if (!started.count(path)) {
            ADD_FAILURE() << path << " is on screen only after the resize";
            if (++differences >= 10) return;
        }
    }
}

TEST(WindowShapes, AResizeMidScreenLaysItOutAsAStartAtTheNewSize) {
    const Shape shapes[] = {
        {"landscape 4:3", 1200, 900}, {"tablet 3:4", 1080, 1440}, {"tall phone 9:21", 500, 1166}};
    const Screen screens[] = {
        {"home", [](BattleWorld& game) { game.Advance(1); }},
        {"dress-up", [](BattleWorld& game) { ASSERT_TRUE(game.EnterDressUp()); }},
        {"a popup",
         [](BattleWorld& game) {
             ASSERT_TRUE(game.EnterDressUp());
             ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
             game.Advance(1);
         }},
        {"the battle result",
         [](BattleWorld& game) {
             game.EnterSession(0);
             game.Result()->Show(true);
             game.Result()->Init(true, game.Session()->coupleDoll.Get(), 150);
             game.Advance(1);
         }},
    };
    for (const Shape& shape : shapes) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + shape.name);
            // Kept outside the block so that it outlives its world, which is destroyed before the
            // second is built. A Layout holds only strings, so nothing in it points into the
            // destroyed world.
            Layout resized;
            {
                BattleWorld game;
                screen.reach(game);
                ASSERT_TRUE(game.run.renderer->ResizeOutput(shape.width, shape.height));
                game.Frames(2);
                resized = Snapshot(game.run.Engine());
            }
            Layout started;
            {
                BattleWorld game(shape.width, shape.height);
                screen.reach(game);
                // The same two frames as after the resize, so both worlds are read equally long
                // after their last action.
                game.Frames(2);
                started = Snapshot(game.run.Engine());
            }
            // Two empty layouts would compare equal, so the screen must first have more than fifty
            // objects.
            ASSERT_GT(started.size(), 50u);
            ExpectSameLayout(resized, started);
        }
    }
}

}  // namespace
