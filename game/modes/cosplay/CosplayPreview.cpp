/*
 * Toggles the target preview between its own size and an enlarged one with a short scale tween,
 * and can drop it back at once.
 */
#include "game/modes/cosplay/CosplayPreview.h"

#include "engine/tween/Tweens.h"
#include "game/services/SDKManager.h"

void CosplayPreview::OnPointerDown(const engine::PointerEvent& /*event*/) {
    OnClickPointerDown();
}

void CosplayPreview::OnClickPointerDown() {
    _isClickPreview = !_isClickPreview;
    if (engine::GameObject* preview = imgDollPreview.Get()) {
        engine::tweens::Kill(preview);
        engine::tweens::DOScale(preview, _isClickPreview ? kZoomScale : 1.0f, kZoomSeconds);
    }
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_zoom");
}

void CosplayPreview::ResetZoom() {
    _isClickPreview = false;
    if (engine::GameObject* preview = imgDollPreview.Get()) {
        // A zoom still running would go on writing the scale after it is set below.
        engine::tweens::Kill(preview);
        preview->Transform().localScale = {1, 1, 1};
    }
}
