/*
 * Builds the layers on a stretched stage beside this object, renders them to one sprite at the
 * screen's pixel size and puts it on this object's image; buildLayers and clear have to be set
 * before the first Bake.
 */
#include "game/dressing/startup/BakedPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/ui/LayoutHelpers.h"

bool BakedPicture::Bake() {
    engine::GameObject* parent = Object().Parent();
    auto* image = Object().GetComponent<engine::Image>();
    if (!parent || !image || !buildLayers || Screen::Width() <= 0) {
        return false;
    }
    engine::GameObject* stage = LayoutHelpers::Stretched(Object().Name() + "Art", parent);
    buildLayers(stage);
    // The baked area is centred on the stage: a 1080 x 1920 parent gives {-540, -960, 1080, 1920}.
    const engine::Vec2 size = parent->Transform().Size();
    std::shared_ptr<engine::Sprite> picture =
        StartupParts::Bake(stage, {-size.x / 2, -size.y / 2, size.x, size.y}, Screen::Width(),
                           Screen::Height(), clear);
    if (!picture) {
        return false;
    }
    image->sprite = std::move(picture);
    return true;
}
