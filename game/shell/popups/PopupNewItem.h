#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// Announces an item the player has just unlocked; closing it runs the callback the opener left.
class PopupNewItem : public Popup {
  public:
    engine::Ref<engine::Image> imgItem;
    std::function<void()> callback;

    // Shows the item's sprite at its native size.
    void InitItem(std::shared_ptr<engine::Sprite> sprItem);
    // Keeps the callback for the close; an absent one leaves the kept one.
    void SetCallbackClose(std::function<void()> callback);
    // Calls and forgets the kept callback, then closes.
    void OnClickClose() override;
};
