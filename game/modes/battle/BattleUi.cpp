/*
 * Builds the plain objects battle layouts are assembled from, each parented on creation and
 * returned to the caller for further wiring. Root fills its parent, Stage lays a fixed-width
 * column inside that root, and Picture and Group place content at given positions.
 */
#include "game/modes/battle/BattleUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/UiParts.h"

engine::GameObject* BattleUi::Root(engine::GameObject* parent, std::string name) {
    engine::GameObject* root = engine::GameObject::Create(std::move(name), parent);
    root->Transform().StretchToParent();
    return root;
}

engine::GameObject* BattleUi::Stage(engine::GameObject* root) {
    engine::GameObject* stage = engine::GameObject::Create("Stage", root);
    // Both anchors sit at half the width, so sizeDelta.x is the real width of 1080. Vertically
    // they span 0 to 1, so a sizeDelta.y of 0 means exactly the root's height.
    stage->Transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    stage->Transform().sizeDelta = {kStageWidth, 0};
    return stage;
}

engine::Image* BattleUi::Picture(engine::GameObject* parent, std::string name,
                                 std::string_view sprite, engine::Color fallback,
                                 engine::Vec2 position, engine::Vec2 size) {
    engine::Image* image =
        UiParts::MakeImage(parent, std::move(name), sprite, fallback, position, size);
    image->raycastTarget = false;
    return image;
}

engine::GameObject* BattleUi::Group(engine::GameObject* parent, std::string name,
                                    engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* group = engine::GameObject::Create(std::move(name), parent);
    group->Transform().anchoredPosition = position;
    group->Transform().sizeDelta = size;
    return group;
}
