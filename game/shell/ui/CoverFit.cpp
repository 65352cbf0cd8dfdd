/*
 * Resizes an image to cover its parent, checking from Awake and on each Update. The parent size
 * last fitted is remembered, so frames without a change return early.
 */
#include "game/shell/ui/CoverFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void CoverFit::Fit() {
    engine::GameObject* parent = Object().Parent();
    auto* image = Object().GetComponent<engine::Image>();
    if (!parent || !image || !image->sprite) {
        return;
    }
    const engine::Vec2 area = parent->Transform().Size();
    if (area.x == _fittedW && area.y == _fittedH) {
        return;
    }
    const engine::Vec2 native = image->sprite->NativeSize();
    if (native.x <= 0 || native.y <= 0) {
        return;
    }
    // The larger ratio covers both sides: a 100x200 picture in a 300x400 parent gets max(3, 2) = 3
    // and becomes 300x600.
    const float scale = std::max(area.x / native.x, area.y / native.y);
    engine::RectTransform& rt = Transform();
    rt.SetAnchor({0.5f, 0.5f});
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = native * scale;
    _fittedW = area.x;
    _fittedH = area.y;
}
