#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

// A full-screen, invisible panel above every other canvas that swallows all pointer events
// while shown (screen transitions, input blocking). It is a root canvas of its own with a very
// high sortingOrder, fitted to the same output as the other canvases, and starts hidden.
class BlockingPanel : public Component {
  public:
    static constexpr int kSortingOrder = 30000;

    // A new panel as a root of the active scene; mark its object persistent to keep it across
    // scene loads.
    static BlockingPanel* Create(const std::string& name = "BlockingPanel",
                                 int sortingOrder = kSortingOrder);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
    bool IsShown() const;

    void Update() override;

  private:
    void FitToOtherCanvases();
};

}  // namespace engine
