#pragma once
#include "engine/core/ObjectPool.h"

namespace engine {
class GameObject;
}

class GallerySceneController;

// The gallery screen over the whole parent: a title, the close button, the scrolling grid of
// saved couples, the empty-state label and the new-couple button. Its view starts hidden.
struct GalleryLayout {
    static GallerySceneController* Build(engine::GameObject* parent);
    // One gallery entry (a card with the couple's picture and name), named by the screen.
    static engine::ObjectTemplate ItemTemplate();
    // The information popup, registered as Popups\PopupGalleryInfo.
    static engine::ObjectTemplate PopupTemplate();
};
