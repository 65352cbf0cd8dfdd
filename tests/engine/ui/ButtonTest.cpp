/*
 * Drives a button through pointer presses and releases and checks its pressed state, its callbacks
 * and its colour tint. Each test builds a fresh fixture whose listeners write into one journal, so
 * both the order and the number of callbacks can be compared. Input takes effect when a frame
 * runs, so the fixture's press and release each run one before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastArea.h"
#include "tests/support/UiTestHelpers.h"

using engine::Button;
using engine::GameObject;
using engine::Vec2;
using testing_support::Events;
using testing_support::MakeButton;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

namespace {

// Members initialise in declaration order: the event system comes from the world, and the button
// hangs under the canvas. The listeners capture this, so a fixture must not be copied or moved.
struct ButtonFixture {
    TestWorld world;
    engine::EventSystem& events = Events(world);
    engine::Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(&canvas->Object(), "OnClickPlay", {0, 0}, {200, 100});
    std::vector<std::string> journal;
    const Vec2 centre{540, 960};

    ButtonFixture() {
        button->onPointerDown.Add([this] { journal.push_back("down"); });
        button->onPointerUp.Add([this] { journal.push_back("up"); });
        button->onClick.Add([this] { journal.push_back("click"); });
    }
    void Press() {
        events.PointerDown(centre);
        world.Frames(1);
    }
    void Release() {
        events.PointerUp(centre);
        world.Frames(1);
    }
};

}  // namespace

TEST(Button, PressReleaseAndClickInOrderWithPressedState) {
    ButtonFixture f;
    f.Press();
    EXPECT_TRUE(f.button->IsPressed());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"down"}));
    f.Release();
    EXPECT_FALSE(f.button->IsPressed());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"down", "up", "click"}));
}

TEST(Button, NotInteractableGivesNoEvents) {
    ButtonFixture f;
    f.button->interactable = false;
    f.Press();
    EXPECT_FALSE(f.button->IsPressed());
    f.Release();
    EXPECT_TRUE(f.journal.empty());
}

TEST(Button, LosingInteractabilityMidPressReleasesWithoutClick) {
    ButtonFixture f;
    f.Press();
    // No frame runs before the next check, so the pressed state must drop within this call. The
    // later release must not add a second "up".
    f.button->SetInteractable(false);
    EXPECT_FALSE(f.button->IsPressed());
    f.Release();
    EXPECT_EQ(f.journal, (std::vector<std::string>{"down", "up"}));
}

TEST(Button, DisabledOrDestroyedMidPressGetsNoClick) {
    for (int variant = 0; variant < 3; ++variant) {
        ButtonFixture f;
        f.Press();
        if (variant == 0) {
            f.button->Object().SetActive(false);
        }
        if (variant == 1) {
            f.button->SetEnabled(false);
        }
        if (variant == 2) {
            GameObject::Destroy(&f.button->Object());
        }
        f.world.Frames(1);
        // The button may be gone after the frame, so its pointer is not read in the destroy
        // variant.
        if (variant != 2) {
            EXPECT_FALSE(f.button->IsPressed());
        }
        // Switching it back on before the release shows that the press itself was dropped; a
        // button still off would prove less.
        if (variant == 0) {
            f.button->Object().SetActive(true);
        }
        if (variant == 1) {
            f.button->SetEnabled(true);
        }
        f.Release();
        EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "click"), 0) << variant;
    }
}

TEST(Button, PressTintsTheGraphicAndRestoresIt) {
    ButtonFixture f;
    auto* graphic = f.button->Object().GetComponent<engine::Graphic>();
    // A colour other than white tells restoring the saved colour from resetting to white.
    graphic->color = engine::Color(1, 0.5f, 0.5f, 1);
    f.Press();
    EXPECT_FLOAT_EQ(graphic->color.r, 0.78f);
    EXPECT_FLOAT_EQ(graphic->color.a, 1);
    f.Release();
    EXPECT_EQ(graphic->color, engine::Color(1, 0.5f, 0.5f, 1));

    // A colour the game sets during the press wins over the restore.
    f.Press();
    graphic->color = engine::Color::Black();
    f.Release();
    EXPECT_EQ(graphic->color, engine::Color::Black());

    f.button->transition = Button::Transition::None;
    graphic->color = engine::Color::White();
    f.Press();
    EXPECT_EQ(graphic->color, engine::Color::White());
    f.Release();
}

TEST(Button, ListenersMayRemoveThemselvesAndDestroyTheButton) {
    ButtonFixture f;
    int extra = 0;
    engine::Connection self;
    // The callback captures self by reference, so it sees the connection assigned here and can
    // disconnect it while its own click is being delivered.
    self = f.button->onClick.Connect([&] {
        ++extra;
        self.Disconnect();
        GameObject::Destroy(&f.button->Object());
    });
    f.Press();
    f.Release();
    EXPECT_EQ(extra, 1);
    f.Press();
    f.Release();
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(f.events.FindTappable("OnClickPlay"), nullptr);
}
