#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The main scene's camera. The UI draws itself through its canvases, so the camera only fixes
// how much of the world the screen shows: orthographicSize is half the screen's height in world
// units (one world unit is 100 canvas units), centred on the camera object's position. Screens
// use it to turn a pointer pixel into a world point, and the root canvas is pointed at it
// after each scene load (GameManager.SetCamera).
class SceneCamera : public engine::Component {
  public:
    static constexpr float kCanvasUnitsPerWorldUnit = 100;

    float orthographicSize = 9.6f;
    // The camera that the scene calls main; there is one per scene.
    bool isMain = true;

    // The first active main camera of the loaded scenes; null when there is none.
    static SceneCamera* Main();

    // A pixel of the screen (y down from the top-left) to a world point in canvas units (y up).
    engine::Vec2 ScreenToWorldPoint(engine::Vec2 pixel) const;
    engine::Vec2 WorldToScreenPoint(engine::Vec2 world) const;

  private:
    // Canvas units per screen pixel; 0 without a screen.
    float UnitsPerPixel() const;
};
