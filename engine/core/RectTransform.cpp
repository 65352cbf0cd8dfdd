/*
 * Works out rectangles, positions and matrices from the anchor fields each time they are asked
 * for. Nothing is cached: a query climbs the parent chain to the root, so a changed parent shows
 * at once, and deep objects cost more.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const GameObject* parent = _owner.Parent();
    if (!parent) return {0, 0, 0, 0};
    return parent->Transform().LocalRect();
}

Rect RectTransform::LocalRect() const {
    const Rect parent = ParentRect();
    // With anchors 0 and 1, a parent 200 wide and sizeDelta.x of -20, the width is 180; a pivot of
    // 0.5 then puts the left edge at -90.
    const Vec2 size{(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
                    (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    // LocalRect solved for sizeDelta: a width of 180 in that 200-wide parent stores -20.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.width,
                 size.y - (anchorMax.y - anchorMin.y) * parent.height};
}

Vec2 RectTransform::LocalPosition() const {
    const Rect parent = ParentRect();
    // The parent's rectangle starts at minus its pivot offset, so parent.x must be added to
    // measure from the parent's pivot.
    const Vec2 anchorRef{parent.x + Lerp(anchorMin.x, anchorMax.x, pivot.x) * parent.width,
                         parent.y + Lerp(anchorMin.y, anchorMax.y, pivot.y) * parent.height};
    return anchorRef + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    // The anchor point is the same before and after, so moving by the difference lands on p
    // without computing it again.
    anchoredPosition += p - LocalPosition();
}

Affine RectTransform::LocalToWorld() const {
    const Affine local = Affine::TRS(LocalPosition(), localRotation, {localScale.x, localScale.y});
    const GameObject* parent = _owner.Parent();
    return parent ? parent->Transform().LocalToWorld() * local : local;
}

void RectTransform::SetPosition(Vec2 world) {
    const GameObject* parent = _owner.Parent();
    const Vec2 local = parent ? parent->Transform().WorldToLocal().Apply(world) : world;
    SetLocalPosition(local);
}

Vec2 RectTransform::LossyScale() const {
    const Affine m = LocalToWorld();
    // Lengths are never negative, so mirroring does not show in the result.
    return {Vec2(m.a, m.b).Length(), Vec2(m.c, m.d).Length()};
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    const Rect r = LocalRect();
    const Affine m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    return LocalRect().Contains(WorldToLocal().Apply(world));
}

}  // namespace engine
