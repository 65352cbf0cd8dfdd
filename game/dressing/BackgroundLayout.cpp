/*
 * Builds a root stretched over the parent, puts the controller on it, then adds four image
 * children and hands each to its controller reference. The layers are created back to front,
 * because sibling order decides which covers which.
 */
#include "game/dressing/BackgroundLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/dressing/BackgroundController.h"

namespace {

engine::Image* Layer(engine::GameObject* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->Transform().StretchToParent();
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // The object is switched off with its image still empty, so nothing is drawn until the
    // controller gives the layer a picture.
    object->SetActive(false);
    return image;
}

}  // namespace

BackgroundController* BackgroundLayout::Build(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->Transform().StretchToParent();
    auto* controller = root->AddComponent<BackgroundController>();
    // Sibling order is drawing order: each later layer is drawn over the one before.
    controller->sceneryImage = Layer(root, "SceneryImage");
    controller->plainImage = Layer(root, "PlainImage");
    controller->patternImage = Layer(root, "PatternImage");
    controller->gradientImage = Layer(root, "GradientImage");
    return controller;
}
