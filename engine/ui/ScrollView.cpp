/*
 * Builds the object tree of a scroll view, each object created under the one before: root,
 * clipping viewport, content. The ScrollRect is added last, once there is a content and a viewport
 * to give it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollView CreateScrollView(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                            bool vertical) {
    ScrollView view;
    view.root = GameObject::Create(name, parent);
    // With no root nothing more is built, and the four pointers stay null.
    if (!view.root) {
        return view;
    }
    view.root->Transform().anchoredPosition = position;
    view.root->Transform().sizeDelta = size;
    // Drags between the rows land on the view itself.
    view.root->AddComponent<RaycastArea>();

    view.viewport = GameObject::Create("Viewport", view.root);
    view.viewport->Transform().StretchToParent();
    view.viewport->AddComponent<RectMask>();

    view.content = GameObject::Create("Content", view.viewport);
    RectTransform& content = view.content->Transform();
    if (vertical) {
        content.SetAnchors({0, 1}, {1, 1});
        content.pivot = {0.5f, 1};
        // The anchors already span the width, so 0 adds nothing to it. The height starts equal to
        // the view's, so there is nothing to scroll until the content is made taller.
        content.sizeDelta = {0, size.y};
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.pivot = {0, 0.5f};
        content.sizeDelta = {size.x, 0};
    }
    content.anchoredPosition = {0, 0};

    view.scroll = view.root->AddComponent<ScrollRect>();
    view.scroll->content = view.content;
    view.scroll->viewport = view.viewport;
    view.scroll->horizontal = !vertical;
    view.scroll->vertical = vertical;
    return view;
}

}  // namespace engine
