#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// The slide-in of a screen's buttons. Each element is added where its layout put it; the
// helper records that position, so a Run starts the element `offset` away from it along one
// axis (off-screen) and slides it back to exactly there. Moving a button in its layout moves
// where its slide ends; nothing else repeats the layout's numbers.
class SlideIn {
  public:
    enum class Axis { X, Y };

    // Records the element's anchored position as its resting place. An element added twice
    // keeps the place recorded first (a slide may be running when the layout is read again).
    void Add(engine::GameObject* element, Axis axis, float offset);

    // Every element to its start at once, then after waitMilliseconds (real time) the slides
    // of `seconds` to the resting places (an async step). A slide still running is dropped.
    void Run(int waitMilliseconds, float seconds);
    // Every element to its start, without sliding.
    void PlaceAtStart();

    // Where the element rests and where it starts (its anchored positions); false when it was
    // never added.
    bool RestOf(const engine::GameObject* element, engine::Vec2& rest) const;
    bool StartOf(const engine::GameObject* element, engine::Vec2& start) const;

  private:
    struct Element {
        engine::Ref<engine::GameObject> object;
        Axis axis;
        engine::Vec2 rest;
        float offset;
        engine::Vec2 Start() const;
    };
    const Element* Find(const engine::GameObject* element) const;

    std::vector<Element> _elements;
};
