#include "game/gallery/GalleryScreensLayout.h"

#include "engine/core/GameObject.h"
#include "game/gallery/CaptureController.h"
#include "game/gallery/CaptureLayout.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/GallerySceneController.h"
#include "game/shell/PopupRegistry.h"
#include "game/shell/TransactionScene.h"

GalleryScreensLayout GalleryScreensLayout::Build(engine::GameObject* screensCanvas,
                                                 TransactionScene* registry) {
    GalleryScreensLayout layout;
    layout.gallery = GalleryLayout::Build(screensCanvas);
    layout.capture = CaptureLayout::Build(screensCanvas);
    if (registry) {
        registry->_gallerySceneController = layout.gallery->GetGameObject();
    }
    if (PopupRegistry* popups = PopupRegistry::Get()) {
        popups->Register("Popups\\PopupGalleryInfo", GalleryLayout::PopupTemplate());
    }
    return layout;
}
