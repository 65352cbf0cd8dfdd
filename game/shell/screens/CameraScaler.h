#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/ScreenResizeHandler.h"

class SceneCamera;

// Sits on the main camera: on its first frame it picks the canvas scaler's match for the
// screen's shape and, a moment later, when the canvas has been refitted, frames the canvas
// with the camera.
class CameraScaler : public Singleton<CameraScaler>, public engine::IScreenResizeHandler {
  public:
    // Screens wider than 9:16 match the canvas's height, the others its width.
    static constexpr float kPortraitRatio = 0.5625f;
    static constexpr float kDelayFrameCamera = 0.1f;

    // The rect transform (object) of the canvas whose scaler this adjusts.
    engine::Ref<engine::GameObject> _rectCanvas;

    CameraScaler() = default;
    explicit CameraScaler(engine::GameObject* rectCanvas) : _rectCanvas(rectCanvas) {}

    // 1 (match height) when width / height > 0.5625, else 0 (match width).
    static float MatchFor(int screenWidth, int screenHeight);

    void Start() override;

    // The camera's orthographic size: half the canvas's height in world units.
    void FitCamera();
    // The canvas has been refitted by then (its match follows the shape): frame it again.
    void OnScreenResized() override { FitCamera(); }
};
