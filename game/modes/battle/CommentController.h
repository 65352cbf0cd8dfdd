#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScreenResizeHandler.h"

// The spectator comments of the scoring show: one line a second, at most 60, rising through a
// window above the like button.
class CommentController : public engine::Component, public engine::IScreenResizeHandler {
  public:
    static constexpr int kMaxComments = 60;
    static constexpr float kMaskMargin = 170;

    engine::ObjectTemplate _itemCommentPrefab;
    engine::Ref<engine::GameObject> _contentHolder;
    engine::Ref<engine::GameObject> rectMask;
    // The canvas whose height the window is sized from.
    engine::Ref<engine::GameObject> rectCanvas;

    // Sizes the window from the canvas height: called once its references are wired.
    void SizeWindow();
    void OnScreenResized() override { SizeWindow(); }
    void Init();
    int CommentCount() const { return _count; }

  private:
    engine::Routine AddComments();
    void ClearLines();
    int _count = 0;
    engine::RoutineId _routine{};
};
