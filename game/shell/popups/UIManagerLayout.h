#pragma once

namespace engine {
class GameObject;
}
class UIManager;

// The popup hub over a canvas: a "UIManager" object stretched over the canvas with the
// "PopupParent" container every popup goes under; toasts go above the popups.
UIManager* BuildUIManager(engine::GameObject* canvasRoot);
