/*
 * Builds the gallery and the photo screen under one parent, makes both reachable through the
 * screen registry, and registers the gallery's information popup together with the callback that
 * fills it when it opens.
 */
#include "game/gallery/GalleryScreensLayout.h"

#include "engine/core/GameObject.h"
#include "game/gallery/CaptureController.h"
#include "game/gallery/CaptureLayout.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/GallerySceneController.h"
#include "game/gallery/PopupGalleryInfoController.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/ScreenRegistry.h"

GalleryScreensLayout GalleryScreensLayout::Build(engine::GameObject* parent) {
    GalleryScreensLayout layout;
    layout.gallery = GalleryLayout::Build(parent);
    // After the gallery, so the photo screen opened from the gallery's popup covers it.
    layout.capture = CaptureLayout::Build(parent);
    ScreenRegistry::Register(ScreenId::Gallery, layout.gallery);
    ScreenRegistry::Register(ScreenId::Capture, layout.capture);
    // The two screens are registered whether or not a popup registry exists; without one the
    // gallery simply has no information popup.
    if (PopupRegistry* popups = PopupRegistry::Get()) {
        popups->Register(PopupId::GalleryInfo,
                         {"PopupGalleryInfo", GalleryLayout::PopupTemplate(),
                          [](PopupOpening& opening) {
                              const auto* args = opening.Args<PopupGalleryInfoArgs>();
                              auto* popup = opening.ShowAs<PopupGalleryInfoController>();
                              // Init takes the record by reference, so the pointer is tested
                              // before it is dereferenced. Opened without arguments or without a
                              // record, the popup appears but is not filled.
                              if (popup && args && args->dollGalleryData) {
                                  popup->Init(args->indexDoll, *args->dollGalleryData,
                                              args->itemGalleryController);
                              }
                          }},
                         true);
    }
    return layout;
}
