#pragma once

namespace engine {
class GameObject;
}

class CaptureController;
class GallerySceneController;

// The screens of photos and the gallery in the main scene, built under the parent (the main
// scene's TransactionScene, drawn over home and the session) and registered as
// ScreenId::Gallery and ScreenId::Capture; the info popup's template goes into the popup
// registry. The caller installs the GalleryLinks.
struct GalleryScreensLayout {
    CaptureController* capture = nullptr;
    GallerySceneController* gallery = nullptr;

    static GalleryScreensLayout Build(engine::GameObject* parent);
};
