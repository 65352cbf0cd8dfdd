/*
 * Creates the hub's object and its popup container first and adds UIManager last, so that Awake
 * finds PopupParent instead of making one.
 */
#include "game/shell/popups/UIManagerLayout.h"

#include "engine/core/GameObject.h"
#include "game/shell/popups/UIManager.h"

UIManager* BuildUIManager(engine::GameObject* canvasRoot) {
    engine::GameObject* root = engine::GameObject::Create("UIManager", canvasRoot);
    root->Transform().StretchToParent();
    engine::GameObject* popupParent = engine::GameObject::Create("PopupParent", root);
    popupParent->Transform().StretchToParent();
    return root->AddComponent<UIManager>();
}
