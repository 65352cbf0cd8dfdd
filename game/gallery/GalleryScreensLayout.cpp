/*
 * Creates the gallery and photo screens under one parent and makes them, and the gallery's popup,
 * reachable through the registries.
 */
#include "game/gallery/GalleryScreensLayout.h"

#include "engine/core/GameObject.h"
#include "game/gallery/CaptureController.h"
#include "game/gallery/CaptureLayout.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/GallerySceneController.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/ScreenRegistry.h"

GalleryScreensLayout GalleryScreensLayout::Build(engine::GameObject* parent) {
    GalleryScreensLayout layout;
    layout.gallery = GalleryLayout::Build(parent);
    // After the gallery, so the photo screen opened from the gallery's popup covers it.
    layout.capture = CaptureLayout::Build(parent);
    ScreenRegistry::Register(ScreenId::Gallery, layout.gallery);
    ScreenRegistry::Register(ScreenId::Capture, layout.capture);
    // Without a popup registry both screens are still built and registered, and only the popup is
    // left out. The name is the key under which the popup is looked up.
    if (PopupRegistry* popups = PopupRegistry::Get()) {
        popups->Register("Popups\\PopupGalleryInfo", GalleryLayout::PopupTemplate());
    }
    return layout;
}
