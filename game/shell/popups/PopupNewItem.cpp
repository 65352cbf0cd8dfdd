#include "game/shell/popups/PopupNewItem.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void PopupNewItem::InitItem(std::shared_ptr<engine::Sprite> sprItem) {
    engine::Image* image = imgItem.Get();
    if (!image) {
        return;
    }
    if (!sprItem) {
        engine::Log::Warning("PopupNewItem was given no item picture.");
    }
    image->sprite = std::move(sprItem);
    image->SetNativeSize();
}

void PopupNewItem::SetCallbackClose(std::function<void()> callback) {
    if (callback) {
        this->callback = std::move(callback);
    }
}

void PopupNewItem::OnClickClose() {
    // While the popup animates the close is ignored, and so the callback waits for the close
    // that happens.
    if (_isAllowClick && callback) {
        std::function<void()> call = std::move(callback);
        callback = nullptr;
        call();
    }
    Popup::OnClickClose();
}
