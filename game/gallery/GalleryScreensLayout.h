#pragma once

namespace engine {
class GameObject;
}

class CaptureController;
class GallerySceneController;
class TransactionScene;

// The screens of photos and the gallery in the main scene: the photo screen and the gallery
// over the screens' canvas (above home and the session), the gallery in the screen registry
// and the info popup's template in the popup registry. The caller puts the photo screen into
// the session's capture slot and installs the GalleryLinks.
struct GalleryScreensLayout {
    CaptureController* capture = nullptr;
    GallerySceneController* gallery = nullptr;

    static GalleryScreensLayout Build(engine::GameObject* screensCanvas,
                                      TransactionScene* registry);
};
