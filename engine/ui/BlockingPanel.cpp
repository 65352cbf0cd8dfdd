/*
 * Builds a hidden root object whose canvas and clear RaycastArea cover the output, and switches it
 * on and off through the object's active flag. Its canvas copies the scaler settings and area of
 * another root canvas, both just before showing and at every Update, so it follows output changes.
 */
#include "engine/ui/BlockingPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastArea.h"

namespace engine {

BlockingPanel* BlockingPanel::Create(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    if (!root) {
        return nullptr;
    }
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    root->AddComponent<RaycastArea>()->color = Color::Clear();
    auto* panel = root->AddComponent<BlockingPanel>();
    // Hidden last, after all the components are in place.
    root->SetActive(false);
    return panel;
}

bool BlockingPanel::IsShown() const {
    return GetGameObject() && Object().ActiveSelf();
}

void BlockingPanel::SetShown(bool shown) {
    if (!GetGameObject()) {
        return;
    }
    // Fitting before activation means the panel has the current size as soon as it is shown,
    // without waiting for an Update.
    if (shown) {
        FitToOtherCanvases();
    }
    Object().SetActive(shown);
}

void BlockingPanel::Update() {
    FitToOtherCanvases();
}

void BlockingPanel::FitToOtherCanvases() {
    Canvas* own = Object().GetComponent<Canvas>();
    Engine* engine = Engine::Current();
    if (!own || !engine) {
        return;
    }
    // Any other root canvas knows the output size; they all share it.
    Canvas* reference = nullptr;
    // The walk can't be broken off, so once a reference is found the later roots return at once:
    // the first active one with a Canvas wins.
    engine->ForEachRoot([&](GameObject& root) {
        if (reference || &root == GetGameObject() || !root.ActiveSelf()) {
            return;
        }
        if (auto* c = root.GetComponent<Canvas>()) {
            reference = c;
        }
    });
    if (!reference) {
        return;
    }
    // Copied before Fit, which computes the scale factor from them.
    own->referenceResolution = reference->referenceResolution;
    own->matchWidthOrHeight = reference->matchWidthOrHeight;
    const Rect area = reference->OutputArea();
    // Refits when the area differs or the rectangle no longer matches it at the current scale;
    // otherwise the per-frame call changes no layout.
    if (area != own->OutputArea() || own->Transform().Size() != area.Size() / own->ScaleFactor()) {
        own->Fit(area);
    }
}

}  // namespace engine
