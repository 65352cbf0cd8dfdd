/*
 * Creates holders and root canvases and positions objects by anchor. A holder belongs to the
 * parent passed in, while a root canvas gets an object without a parent.
 */
#include "game/shell/ui/LayoutHelpers.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/Screen.h"

namespace LayoutHelpers {

engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->Transform().StretchToParent();
    return object;
}

engine::Canvas* MakeRootCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Worked out here from the screen, so the canvas has a fitting match even when there is no
    // render system to fit it below.
    canvas->matchWidthOrHeight = CameraScaler::MatchFor(Screen::Width(), Screen::Height());
    canvas->matchByShape = true;
    if (engine::UiRenderSystem* ui = engine::UiRenderSystem::Current()) {
        ui->FitCanvas(*canvas);
    }
    return canvas;
}

// The position counts from the anchor, so the same position means another place under another
// anchor.
void Place(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 position) {
    object->Transform().SetAnchor(anchor);
    object->Transform().anchoredPosition = position;
}

}  // namespace LayoutHelpers
