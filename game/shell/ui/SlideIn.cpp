/*
 * Moves recorded elements to an offset start and tweens them back to rest. Add has to come first,
 * since PlaceAtStart and Run walk the list it fills. Run places the elements at once, then copies
 * their targets into a list that an async routine owns, so the routine does not read the SlideIn
 * after its wait.
 */
#include "game/shell/ui/SlideIn.h"

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"

namespace {

struct Move {
    engine::Ref<engine::GameObject> object;
    bool alongX;
    float to;
};

engine::Routine SlideAfter(std::vector<Move> moves, int waitMilliseconds, float seconds) {
    if (waitMilliseconds > 0) {
        co_await engine::Delay(waitMilliseconds);
    }
    for (const Move& move : moves) {
        // The object may have been destroyed during the wait, so it is resolved only now.
        engine::GameObject* object = move.object.Get();
        if (!object) {
            continue;
        }
        if (move.alongX) {
            engine::tweens::DOAnchorPosX(object, move.to, seconds);
        } else {
            engine::tweens::DOAnchorPosY(object, move.to, seconds);
        }
    }
}

}  // namespace

// Only the sliding axis is shifted: a rest of (100, 50) with offset 400 along X starts at (500,
// 50).
engine::Vec2 SlideIn::Element::Start() const {
    engine::Vec2 start = rest;
    (axis == Axis::X ? start.x : start.y) += offset;
    return start;
}

const SlideIn::Element* SlideIn::Find(const engine::GameObject* element) const {
    for (const Element& e : _elements) {
        if (e.object.Get() == element) {
            return &e;
        }
    }
    return nullptr;
}

void SlideIn::Add(engine::GameObject* element, Axis axis, float offset) {
    if (!element || Find(element)) {
        return;
    }
    // The rest position is read at this moment, so the first Add must happen before anything moves
    // the element.
    _elements.push_back({element, axis, element->Transform().anchoredPosition, offset});
}

void SlideIn::PlaceAtStart() {
    for (const Element& e : _elements) {
        if (engine::GameObject* object = e.object.Get()) {
            // A tween still running would keep overwriting the position set below.
            engine::tweens::Kill(object);
            // Only the sliding coordinate moves; the other stays as the screen has it now.
            engine::Vec2& position = object->Transform().anchoredPosition;
            (e.axis == Axis::X ? position.x : position.y) =
                e.axis == Axis::X ? e.Start().x : e.Start().y;
        }
    }
}

void SlideIn::Run(int waitMilliseconds, float seconds) {
    PlaceAtStart();
    std::vector<Move> moves;
    moves.reserve(_elements.size());
    for (const Element& e : _elements) {
        moves.push_back({e.object, e.axis == Axis::X, e.axis == Axis::X ? e.rest.x : e.rest.y});
    }
    // Without a current engine no slide is scheduled and the elements stay at their start.
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(SlideAfter(std::move(moves), waitMilliseconds, seconds));
    }
}

// When the element is unknown, rest is left untouched, so callers must check the result.
bool SlideIn::RestOf(const engine::GameObject* element, engine::Vec2& rest) const {
    const Element* e = Find(element);
    if (e) {
        rest = e->rest;
    }
    return e != nullptr;
}

bool SlideIn::StartOf(const engine::GameObject* element, engine::Vec2& start) const {
    const Element* e = Find(element);
    if (e) {
        start = e->Start();
    }
    return e != nullptr;
}
