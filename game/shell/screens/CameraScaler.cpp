/*
 * Fits the canvas to the screen's shape, then the camera to the canvas. The two steps are apart in
 * time because FitCamera reads a canvas height that depends on the match Start has just set.
 */
#include "game/shell/screens/CameraScaler.h"

#include "engine/ui/Canvas.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/timing/Kurumi.h"

float CameraScaler::MatchFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return 0;
    }
    const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // A 1080 by 1920 screen gives exactly 0.5625 and so matches the width; 1200 by 1920 gives
    // 0.625 and matches the height.
    return ratio > kPortraitRatio ? 1.0f : 0.0f;
}

void CameraScaler::Start() {
    engine::GameObject* rect = _rectCanvas.Get();
    if (!rect) {
        return;
    }
    if (auto* canvas = rect->GetComponent<engine::Canvas>()) {
        canvas->matchWidthOrHeight = MatchFor(Screen::Width(), Screen::Height());
    }
    // The canvas takes its new size when it is next fitted; read it after that.
    engine::Ref<CameraScaler> self = this;
    StartRoutine(Kurumi::DelayRoutine(kDelayFrameCamera, [self] {
        if (CameraScaler* scaler = self.Get()) {
            scaler->FitCamera();
        }
    }));
}

void CameraScaler::FitCamera() {
    engine::GameObject* rect = _rectCanvas.Get();
    SceneCamera* camera = Object().GetComponent<SceneCamera>();
    if (!rect || !camera) {
        return;
    }
    // Half the height, at 100 canvas units to a world unit: 1920 becomes 9.6.
    camera->orthographicSize = rect->Transform().Size().y / 200.0f;
}
