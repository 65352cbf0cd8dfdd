/*
 * Checks how pointer, wheel and text input finds its way to objects: which object a raycast hits,
 * which handler then reacts, and which buttons count as reachable by name. Each test builds
 * canvases and boxes in its own world, feeds input to the event system, runs frames so that it is
 * delivered, and compares the outcome. Recording components share a journal with the test, which
 * makes the order of callbacks across several objects visible. Layout is given in canvas units
 * with y up from the centre, and Px turns it into the window pixels that the input calls take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RaycastArea.h"
#include "tests/support/UiTestHelpers.h"

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;
using testing_support::Events;
using testing_support::MakeBox;
using testing_support::MakeButton;
using testing_support::MakeCanvas;
using testing_support::PixelOf;
using testing_support::TestWorld;

namespace {

// Writes every pointer callback it receives into a journal, tagged with its object's name.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
  public:
    // The journal is held by reference, so several recorders can write into one list and their
    // calls appear in the order they happened.
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerDown(const PointerEvent&) override { _journal.push_back(Name() + ".down"); }
    void OnPointerUp(const PointerEvent&) override { _journal.push_back(Name() + ".up"); }
    void OnPointerClick(const PointerEvent&) override { _journal.push_back(Name() + ".click"); }

  private:
    std::vector<std::string>& _journal;
};

// Logs drag and scroll callbacks and also keeps their numbers: where the drag began, and the sums
// of all drag deltas and wheel amounts. The sums let a test check that no movement was lost or
// counted twice, however many callbacks carried it.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IScrollHandler {
  public:
    explicit DragRecorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnBeginDrag(const PointerEvent& e) override {
        _journal.push_back(Name() + ".begin");
        beginAt = e.position;
    }
    void OnDrag(const PointerEvent& e) override {
        _journal.push_back(Name() + ".drag");
        total += e.delta;
    }
    void OnEndDrag(const PointerEvent&) override { _journal.push_back(Name() + ".end"); }
    void OnScroll(const PointerEvent& e) override {
        _journal.push_back(Name() + ".scroll");
        wheel += e.wheel;
    }
    Vec2 beginAt;
    Vec2 total;
    float wheel = 0;

  private:
    std::vector<std::string>& _journal;
};

// Accepts points only in the left half of its object.
class LeftHalfFilter : public engine::Component, public engine::IRaycastFilter {
  public:
    bool IsRaycastLocationValid(Vec2 world) const override {
        // Compares with the object's own x position, which is the middle of a centred box. A point
        // exactly on that line is accepted.
        return world.x <= Transform().Position().x;
    }
};

// Pixel of canvas point p on a 1080 x 1920 canvas.
Vec2 Px(Vec2 p) {
    // Pixels count y downwards from the top, so y is flipped: canvas point (0, 100) becomes pixel
    // (540, 860). The constants are half of 1080 and 1920, so this holds only while the canvas is
    // fitted to that size.
    return {540 + p.x, 960 - p.y};
}

std::string HitName(EventSystem& events, Vec2 canvasPoint) {
    const engine::RaycastHit hit = events.Raycast(Px(canvasPoint));
    // A miss becomes "-", so hits and misses can be compared in the same table.
    return hit ? hit.object->Name() : "-";
}

}  // namespace

TEST(EventSystem, TopmostTargetWins) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Canvas* later = MakeCanvas("Later", 0);  // same order as Low, later root: above Low
    MakeBox(&high->Object(), "HighBox", {300, 0}, {200, 200});
    GameObject* parent = MakeBox(&low->Object(), "Parent", {0, 0}, {600, 600});
    MakeBox(parent, "Child", {-150, 0}, {100, 100});
    MakeBox(&low->Object(), "Earlier", {150, 150}, {100, 100});
    MakeBox(&low->Object(), "LaterSibling", {150, 150}, {100, 100});
    MakeBox(&later->Object(), "LaterCanvasBox", {0, -250}, {100, 100});
    // The box is 300 by 20 before the quarter turn, and afterwards covers x from -310 to -290 and
    // y from -650 to -350. Point (-300, -400) is therefore inside only because of the turn, while
    // (-400, -500) would be hit only if the turn were ignored.
    MakeBox(&high->Object(), "Rotated", {-300, -500}, {300, 20})->Transform().localRotation = 90;

    const struct {
        Vec2 point;
        const char* expected;
    } cases[] = {
        {{0, 0}, "Parent"},
        {{-150, 0}, "Child"},           // a child draws over its parent
        {{150, 150}, "LaterSibling"},   // the later sibling draws over the earlier
        {{300, 0}, "HighBox"},          // higher sortingOrder, though built before
        {{0, -250}, "LaterCanvasBox"},  // equal order: the later root
        {{-300, -400}, "Rotated"},      // turned a quarter: tall, not wide
        {{-400, -500}, "-"},
        {{900, 0}, "-"},  // outside every canvas
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitName(events, c.point), c.expected) << c.point.x << "," << c.point.y;
    }
}

TEST(EventSystem, NonTargetsInactiveAndDisabledPassThrough) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    MakeBox(&canvas->Object(), "Below", {0, 0}, {400, 400});
    GameObject* cover = MakeBox(&canvas->Object(), "Cover", {0, 0}, {400, 400});
    auto* graphic = cover->GetComponent<engine::Graphic>();
    // Establishes that Cover wins while everything is on; without this, the "Below" results would
    // prove nothing.
    ASSERT_EQ(HitName(events, {0, 0}), "Cover");

    graphic->raycastTarget = false;
    EXPECT_EQ(HitName(events, {0, 0}), "Below");
    // Each switch is put back before the next is tried, so each result has a single cause.
    graphic->raycastTarget = true;
    graphic->SetEnabled(false);
    EXPECT_EQ(HitName(events, {0, 0}), "Below");
    graphic->SetEnabled(true);
    cover->SetActive(false);
    EXPECT_EQ(HitName(events, {0, 0}), "Below");
    cover->SetActive(true);
    canvas->Object().SetActive(false);
    EXPECT_EQ(HitName(events, {0, 0}), "-");
}

TEST(EventSystem, CanvasGroupsGateTheirSubtree) {
    TestWorld world;
    Canvas* canvas = MakeCanvas();
    int belowClicks = 0, insideClicks = 0;
    MakeButton(&canvas->Object(), "Below", {0, 0}, {400, 400}, &belowClicks);
    // The panel has no raycast target of its own, so only the button inside it can stop a tap. The
    // last case relies on this: (150, 150) lies within the 400-wide panel but outside the 200-wide
    // inner button, and the tap reaches Below.
    GameObject* panel = MakeBox(&canvas->Object(), "Panel", {0, 0}, {400, 400}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeButton(panel, "Inside", {0, 0}, {200, 200}, &insideClicks);

    struct Case {
        bool blocks, interactable;
        Vec2 at;
        int below, inside;
    } cases[] = {
        {true, true, {0, 0}, 0, 1},
        {false, true, {0, 0}, 1, 0},      // not blocking: the tap goes through to what is below
        {true, false, {0, 0}, 0, 0},      // not interactable: swallowed, nobody reacts
        {true, false, {150, 150}, 1, 0},  // outside the inner button nothing of the panel is hit
    };
    for (const Case& c : cases) {
        // The counters and both group flags are set afresh for each case, so the cases do not
        // depend on their order.
        belowClicks = insideClicks = 0;
        group->blocksRaycasts = c.blocks;
        group->interactable = c.interactable;
        testing_support::TapPixel(world, Px(c.at));
        EXPECT_EQ(belowClicks, c.below) << c.blocks << c.interactable;
        EXPECT_EQ(insideClicks, c.inside) << c.blocks << c.interactable;
    }

    // A nested group that ignores its parents blocks and interacts on its own terms.
    group->blocksRaycasts = false;
    group->interactable = false;
    // The panel's group now neither blocks nor interacts, so without ignoreParentGroups the tap
    // would pass through to Below. The island's own group keeps its default flags, which must both
    // block and interact for the click to land.
    GameObject* island = MakeBox(panel, "Island", {0, 0}, {100, 100}, false);
    island->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    int islandClicks = 0;
    MakeButton(island, "IslandButton", {0, 0}, {100, 100}, &islandClicks);
    // The last case above left belowClicks at 1, so it has to be cleared before the check for
    // zero.
    belowClicks = insideClicks = 0;
    testing_support::TapPixel(world, Px({0, 0}));
    EXPECT_EQ(islandClicks, 1);
    EXPECT_EQ(belowClicks, 0);
}

TEST(EventSystem, RaycastFilterClipsTheWholeSubtree) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    GameObject* mask = MakeBox(&canvas->Object(), "Mask", {0, 0}, {200, 200});
    mask->AddComponent<LeftHalfFilter>();
    // Content reaches 400 units to each side, far beyond the 200-wide mask. The hit at x = -300 is
    // outside the mask's rectangle yet still counts, which shows that the filter decides what is
    // clipped and not the mask's size.
    MakeBox(mask, "Content", {0, 0}, {800, 800});
    EXPECT_EQ(HitName(events, {-300, 0}), "Content");
    EXPECT_EQ(HitName(events, {300, 0}), "-") << "right of the mask's centre is clipped away";
}

TEST(EventSystem, ClickNeedsPressAndReleaseOnOneHandlerWithinTheThreshold) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> journal;
    MakeBox(&canvas->Object(), "A", {0, 0}, {300, 300})->AddComponent<Recorder>(journal);
    MakeBox(&canvas->Object(), "B", {400, 0}, {300, 300})->AddComponent<Recorder>(journal);

    // A spans x from -150 to 150 and B from 250 to 550. The move to 25 ends on A, so distance
    // alone denies its click. The move from (-50, 0) to (-40, 5) covers about 11 units, within the
    // limit, and does click.
    const struct {
        Vec2 from, to;
        std::vector<std::string> expected;
    } cases[] = {
        {{0, 0}, {0, 0}, {"A.down", "A.up", "A.click"}},
        {{0, 0}, {15, 0}, {"A.down", "A.up", "A.click"}},  // within 20 units
        {{0, 0}, {25, 0}, {"A.down", "A.up"}},             // beyond: no click, even with no drag
        {{0, 0}, {400, 0}, {"A.down", "A.up"}},            // released on another handler
        {{-50, 0}, {-40, 5}, {"A.down", "A.up", "A.click"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        testing_support::DragPixels(world, Px(c.from), Px(c.to), 2);
        EXPECT_EQ(journal, c.expected) << c.to.x;
    }

    // The threshold is in canvas units: on a half-size window, 15 pixels are 30 units.
    canvas->Fit(540, 960);
    journal.clear();
    // Px assumes the full-size window, so raw pixels are used here. The centre is now (270, 480),
    // and 30 units to the right is still on A, so only the distance can prevent the click.
    testing_support::DragPixels(world, {270, 480}, {285, 480}, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.down", "A.up"}));
    EXPECT_FALSE(events.IsPointerDown());
}

TEST(EventSystem, DragGoesToTheNearestDragHandlerAndCancelsTheInnerClick) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> journal;
    // The list handles drags but not presses, and the row handles presses but not drags. One
    // gesture therefore has to find two different handlers, starting from the row and going up to
    // its parent.
    GameObject* list = MakeBox(&canvas->Object(), "List", {0, 0}, {600, 800});
    auto* drag = list->AddComponent<DragRecorder>(journal);
    MakeBox(list, "Row", {0, 0}, {500, 100})->AddComponent<Recorder>(journal);

    events.PointerDown(Px({0, 0}));
    world.Frames(1);
    EXPECT_EQ(events.PressedObject(), list->Find("Row"));
    for (int y = 10; y <= 100; y += 10) {
        // The cast is required because an int variable cannot be narrowed to float inside braces.
        events.PointerMove(Px({0, static_cast<float>(y)}));
        world.Frames(1);
    }
    EXPECT_TRUE(events.IsDragging());
    events.PointerUp(Px({0, 100}));
    world.Frames(1);

    // The row hears its release as soon as the drag takes over, and never a click.
    ASSERT_GE(journal.size(), 5u);
    EXPECT_EQ(journal[0], "Row.down");
    EXPECT_EQ(journal[1], "Row.up");
    EXPECT_EQ(journal[2], "List.begin");
    EXPECT_EQ(journal.back(), "List.end");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Row.click"), 0);
    // The moves to 10 and 20 do not exceed the threshold. The one to 30 starts the drag and is
    // itself reported, so 30, 40 and so on up to 100 give 8 drag calls.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "List.drag"), 8);  // moves past 20
    EXPECT_EQ(drag->beginAt, Vec2(0, 0)) << "the drag begins where the press was";
    // The sum is the full 100 although dragging began only at 30, so the first delta must include
    // the distance covered before the threshold was passed. Deltas are in canvas units with y up.
    EXPECT_FLOAT_EQ(drag->total.y, 100);
    EXPECT_FLOAT_EQ(drag->total.x, 0);
}

TEST(EventSystem, WheelGoesToTheNearestScrollHandlerUnderThePointer) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> journal;
    GameObject* list = MakeBox(&canvas->Object(), "List", {0, 0}, {400, 400});
    auto* scroll = list->AddComponent<DragRecorder>(journal);
    MakeBox(list, "Row", {0, 0}, {300, 100});

    // All four inputs are given before the single frame, so each wheel step must be matched with
    // the pointer position at its place in the sequence and not with the final one. The row has no
    // scroll handler, so the first step goes up to the list.
    events.PointerMove(Px({0, 0}));
    events.Wheel(2);
    events.PointerMove(Px({450, 0}));  // off the list
    events.Wheel(1);
    world.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"List.scroll"}));
    EXPECT_FLOAT_EQ(scroll->wheel, 2);
}

TEST(EventSystem, TextGoesToTheSelectedObject) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();

    struct Field : engine::Component, engine::ISelectHandler, engine::ITextInputHandler {
        std::string text;
        bool selected = false;
        void OnSelect() override { selected = true; }
        void OnDeselect() override { selected = false; }
        void OnTextInput(const std::string& t) override { text += t; }
        void OnKeyDown(engine::InputEvent::Key key) override {
            // Calling pop_back on an empty string is undefined behaviour, so a backspace with no
            // text left is ignored.
            if (key == engine::InputEvent::Key::Backspace && !text.empty()) {
                text.pop_back();
            }
        }
    };
    auto* field = MakeBox(&canvas->Object(), "Field", {0, 0}, {300, 100})->AddComponent<Field>();
    MakeBox(&canvas->Object(), "Elsewhere", {0, 400}, {300, 100});

    // Only queues the text; it is delivered when a later tap or frame runs.
    auto type = [&](const std::string& t) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::TextInput;
        e.text = t;
        events.Enqueue(e);
    };
    // This is queued ahead of the tap, so it must be handled before the tap selects the field. If
    // the order were lost, the text would show up in the field.
    type("lost");  // nothing selected yet
    testing_support::TapPixel(world, Px({0, 0}));
    EXPECT_TRUE(field->selected);
    type("Ann");
    engine::InputEvent back;
    back.type = engine::InputEvent::Type::KeyDown;
    back.key = engine::InputEvent::Key::Backspace;
    // Text and keys share one queue and must keep their order within a frame: "Ann" loses its last
    // letter to become "An", and "a" then makes "Ana".
    events.Enqueue(back);
    type("a");
    world.Frames(1);
    EXPECT_EQ(field->text, "Ana");

    // Elsewhere has no select handler, yet a tap on it still takes the selection away from the
    // field.
    testing_support::TapPixel(world, Px({0, 400}));
    EXPECT_FALSE(field->selected);
    type("x");
    world.Frames(1);
    EXPECT_EQ(field->text, "Ana");
}

TEST(EventSystem, TappablesAreTheVisibleInteractableOnesTopmostFirst) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    Canvas* popups = MakeCanvas("Popups", 10);
    GameObject* home = MakeBox(&canvas->Object(), "Home", {0, 0}, {1080, 1920}, false);
    int homeYes = 0, popupYes = 0;
    // The popup's button of the same name sits at the same place with the same size on a canvas
    // with a higher sorting order, so it hides this one completely until the popup closes.
    MakeButton(home, "OnClickYes", {0, -600}, {200, 100}, &homeYes);
    MakeButton(home, "OnClickBattle", {0, 0}, {200, 100});
    MakeButton(home, "Hidden", {0, 200}, {200, 100})->Object().SetActive(false);
    MakeButton(home, "Disabled", {0, 400}, {200, 100})->interactable = false;
    // The button spans x from 600 to 800, while the canvas ends at 540, so no part of it can be
    // tapped.
    MakeButton(home, "OffScreen", {700, 0}, {200, 100});
    MakeButton(home, "Covered", {-300, 0}, {200, 100});
    MakeBox(home, "Sheet", {-300, 0}, {260, 160});  // a plain picture on top of it
    MakeButton(home, "PartlyCovered", {300, 0}, {200, 100});
    // The button spans x from 200 to 400 and this box covers 300 to 400. The button's centre lies
    // right on the edge of the cover, so a tap has to aim at the free left part.
    MakeBox(home, "Corner", {350, 0}, {100, 100});  // covers its right half only
    GameObject* locked = MakeBox(home, "Locked", {0, 700}, {300, 300}, false);
    locked->AddComponent<CanvasGroup>()->interactable = false;
    MakeButton(locked, "InLockedGroup", {0, 0}, {100, 100});
    GameObject* popup = MakeBox(&popups->Object(), "PopupAskQuit", {0, -600}, {400, 300}, false);
    MakeButton(popup, "OnClickYes", {0, 0}, {200, 100}, &popupYes);

    std::vector<engine::Tappable> tappables;
    events.CollectTappables(tappables);
    std::vector<std::string> paths;
    paths.reserve(tappables.size());
    for (const auto& t : tappables) {
        paths.push_back(t.path);
    }
    // Topmost comes first: the popup canvas leads, and within Home the later sibling PartlyCovered
    // precedes OnClickBattle, the reverse of the order in which they were built.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Popups/PopupAskQuit/OnClickYes",
                                        "Canvas/Home/PartlyCovered", "Canvas/Home/OnClickBattle"}))
        << "the home OnClickYes lies under the popup's, so it is not reachable either";

    EXPECT_EQ(events.FindTappable("OnClickYes")->Path(), "Popups/PopupAskQuit/OnClickYes");
    // A name may be the end of a path or the whole of it, as long as it starts at a whole object
    // name.
    EXPECT_EQ(events.FindTappable("Home/OnClickBattle")->Name(), "OnClickBattle");
    EXPECT_EQ(events.FindTappable("Canvas/Home/OnClickBattle")->Name(), "OnClickBattle");
    EXPECT_EQ(events.FindTappable("ome/OnClickBattle"), nullptr) << "paths match whole names";
    // The named buttons are each ruled out for a different reason: inactive, not interactable,
    // outside the canvas, fully covered, or inside a group that is not interactable.
    for (const char* hidden : {"Hidden", "Disabled", "OffScreen", "Covered", "InLockedGroup", ""}) {
        EXPECT_EQ(events.FindTappable(hidden), nullptr) << hidden;
    }

    // Tapping by name reaches the topmost one; once the popup closes, the one below.
    EXPECT_TRUE(events.TapByName("OnClickYes"));
    // TapByName needs a frame before the click arrives, whereas the TapName helper used below runs
    // its own.
    world.Frames(1);
    EXPECT_EQ(popupYes, 1);
    EXPECT_EQ(homeYes, 0);
    popup->SetActive(false);
    EXPECT_TRUE(testing_support::TapName(world, "OnClickYes"));
    EXPECT_EQ(homeYes, 1);
    // A tap on something unreachable returns false and logs the requested name, so a failing
    // script shows what it was looking for.
    EXPECT_FALSE(events.TapByName("Covered"));
    EXPECT_TRUE(world.Logs().Contains("Covered"));

    // A partly covered button is tapped where it shows.
    int partly = 0;
    events.FindTappable("PartlyCovered")->GetComponent<Button>()->onClick.Add([&] { ++partly; });
    EXPECT_TRUE(events.TapByName("PartlyCovered"));
    world.Frames(1);
    EXPECT_EQ(partly, 1);
}

TEST(EventSystem, TextFieldsFocusOnATapAndTakeTypedText) {
    TestWorld world;
    EventSystem& events = Events(world);
    Canvas* canvas = MakeCanvas();
    GameObject* box = MakeBox(&canvas->Object(), "InputName", {0, 300}, {600, 120}, false);
    auto* field = box->AddComponent<engine::InputField>();
    int clicks = 0;
    MakeButton(&canvas->Object(), "OnClickSave", {0, -300}, {300, 120}, &clicks);

    auto type = [&](const std::string& t) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::TextInput;
        e.text = t;
        events.Enqueue(e);
    };
    ASSERT_NE(events.FindTappable("InputName"), nullptr) << "scripts tap fields before typing";
    EXPECT_TRUE(testing_support::TapName(world, "InputName"));
    EXPECT_TRUE(field->IsFocused());
    type("Mia");
    world.Frames(1);
    EXPECT_EQ(field->GetText(), "Mia");

    // A tap elsewhere ends the edit and still reaches what it lands on.
    EXPECT_TRUE(testing_support::TapName(world, "OnClickSave"));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(clicks, 1);
    // With no field focused, typed text is dropped and must not reach the last one edited.
    type("x");
    world.Frames(1);
    EXPECT_EQ(field->GetText(), "Mia");

    // The focus follows the selection, which a press sets, before any release.
    events.PointerDown(Px({0, 300}));
    world.Frames(1);
    EXPECT_TRUE(field->IsFocused());
    events.PointerUp(Px({0, 300}));
    world.Frames(1);
}
