#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

// Pressing the target preview zooms it in, pressing again zooms it back.
class CosplayPreview : public engine::Component, public engine::IPointerDownHandler {
  public:
    static constexpr float kZoomScale = 1.5f;
    static constexpr float kZoomSeconds = 0.25f;

    engine::Ref<engine::GameObject> imgDollPreview;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnClickPointerDown();
    bool IsClickPreview() const { return _isClickPreview; }
    // Back to its own size at once, as the large view opens over it.
    void ResetZoom();

  private:
    bool _isClickPreview = false;
};
