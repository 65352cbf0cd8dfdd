/*
 * Turns a way to read and write a value, plus an end value, into a running tween. The tween
 * builders keep the start value in a shared cell, which the startup callback fills and the apply
 * callback reads back at each progress value e. MakeTween packs both callbacks into a TweenerCore
 * and hands it to the TweenManager, which steps it from the next frame. Builders for an object or
 * component return an empty Tween on null and pass a lifetime handle with the target, because
 * their callbacks hold a raw pointer. Shakes and punches add offsets to the start value instead of
 * moving to an end.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::tweens {
namespace {

// Reads the start value when startup runs, not when the tween is made, so a delayed or chained
// tween begins from wherever the object is by then. The object is both the Kill target and the
// owner of the lifetime handle.
template <class V>
Tween ValueTween(GameObject* object, std::function<V(GameObject&)> get,
                 std::function<void(GameObject&, V)> set, V end, float duration) {
    if (!object) return {};
    // Both lambdas copy this pointer, so what startup writes is what apply reads, and the cell
    // lives as long as the callbacks do.
    auto from = std::make_shared<V>();
    return MakeTween([object, from, get] { *from = get(*object); },
                     [object, from, set, end](float e) { set(*object, Lerp(*from, end, e)); },
                     duration, object, LifeOf(object));
}

Vec3 Lerp3(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// Without a current engine the result is the midpoint: 180 for 0..360, and 0 for a range symmetric
// around zero, so shakes still work but are no longer random.
float RandomRange(float lo, float hi) {
    Engine* engine = Engine::Current();
    return engine ? engine->Rng().Range(lo, hi) : (lo + hi) * 0.5f;
}

// Offsets for a shake: each point turns away from the opposite of the last direction by at
// most `randomness` degrees; strength fades linearly when asked.
std::vector<Vec2> ShakePoints(int count, Vec2 strength, float randomness, bool fadeOut) {
    std::vector<Vec2> points;
    float angle = RandomRange(0, 360);
    for (int i = 0; i < count; ++i) {
        // With count 10 the factor runs 1.0, 0.9, down to 0.1 for i = 9; it does not reach 0 here,
        // the closing rest point does that.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        const float rad = angle * 3.14159265f / 180.0f;
        points.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade});
        // A half turn plus the jitter: with randomness 90 the next direction lies 90 to 270
        // degrees further on. The angle is left to grow, since cos and sin repeat.
        angle = angle + 180.0f + RandomRange(-randomness, randomness);
    }
    // The extra rest point makes the list count + 1 long and brings the value back exactly to its
    // start at e = 1.
    points.push_back({0, 0});
    return points;
}

Vec2 SamplePoints(const std::vector<Vec2>& points, float e) {
    // The path starts at the rest position, visits each point, and ends at rest.
    const float scaled = e * static_cast<float>(points.size());
    // At e = 1 the scaled value equals the size, one past the last index; the cap keeps the last
    // point and leaves local at 1, which lands on it.
    const int index = std::min(static_cast<int>(scaled), static_cast<int>(points.size()) - 1);
    const float local = scaled - static_cast<float>(index);
    const Vec2 a = index == 0 ? Vec2{0, 0} : points[index - 1];
    return Lerp(a, points[index], local);
}

}  // namespace

// The common end of the tween builders here. Target is just the key that Kill matches, while life
// is what tells that the target is gone; the two are independent.
Tween MakeTween(std::function<void()> startup, std::function<void(float)> apply, float duration,
                const void* target, std::weak_ptr<const void> life) {
    auto core = std::make_shared<TweenerCore>();
    core->startup = std::move(startup);
    core->apply = std::move(apply);
    // A negative duration counts as 0.
    core->duration = std::max(0.0f, duration);
    core->target = target;
    // An empty handle also reports expired, so a tween made without an owner leaves hasLife unset
    // and is not mistaken for one whose owner has died.
    if (!life.expired()) {
        core->life = std::move(life);
        core->hasLife = true;
    }
    // Registered once its fields are filled in; the manager shares ownership, so the tween keeps
    // running if the caller drops the returned handle.
    TweenManager::Get().Add(core);
    return Tween(core);
}

// Has neither target nor lifetime handle, so Kill(target) can't find it by an object and nothing
// stops it when an object dies. Whatever get and set capture must outlive the tween, or the caller
// must kill it through the returned handle.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    auto from = std::make_shared<float>(0);
    return MakeTween([get = std::move(get), from] { *from = get(); },
                     [set = std::move(set), from, end](float e) { set(Lerp(*from, end, e)); },
                     duration, nullptr, {});
}

Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    auto from = std::make_shared<Vec2>();
    return MakeTween([get = std::move(get), from] { *from = get(); },
                     [set = std::move(set), from, end](float e) { set(Lerp(*from, end, e)); },
                     duration, nullptr, {});
}

Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    auto from = std::make_shared<Color>();
    return MakeTween([get = std::move(get), from] { *from = get(); },
                     [set = std::move(set), from, end](float e) { set(Lerp(*from, end, e)); },
                     duration, nullptr, {});
}

Tween DOMove(GameObject* object, Vec2 end, float duration) {
    return ValueTween<Vec2>(
        object, [](GameObject& o) { return o.Transform().Position(); },
        [](GameObject& o, Vec2 v) { o.Transform().SetPosition(v); }, end, duration);
}

// The setter reads the current y again at every step instead of storing it, so a DOMoveY or other
// code can move the object vertically at the same time.
Tween DOMoveX(GameObject* object, float x, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().Position().x; },
        [](GameObject& o, float v) {
            o.Transform().SetPosition({v, o.Transform().Position().y});
        },
        x, duration);
}

Tween DOMoveY(GameObject* object, float y, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().Position().y; },
        [](GameObject& o, float v) {
            o.Transform().SetPosition({o.Transform().Position().x, v});
        },
        y, duration);
}

// Works in the parent's space, so the object still follows a parent that moves meanwhile; DOMove
// writes world positions instead.
Tween DOLocalMove(GameObject* object, Vec2 end, float duration) {
    return ValueTween<Vec2>(
        object, [](GameObject& o) { return o.Transform().LocalPosition(); },
        [](GameObject& o, Vec2 v) { o.Transform().SetLocalPosition(v); }, end, duration);
}

Tween DOLocalMoveX(GameObject* object, float x, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().LocalPosition().x; },
        [](GameObject& o, float v) {
            o.Transform().SetLocalPosition({v, o.Transform().LocalPosition().y});
        },
        x, duration);
}

Tween DOLocalMoveY(GameObject* object, float y, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().LocalPosition().y; },
        [](GameObject& o, float v) {
            o.Transform().SetLocalPosition({o.Transform().LocalPosition().x, v});
        },
        y, duration);
}

Tween DOAnchorPos(GameObject* object, Vec2 end, float duration) {
    return ValueTween<Vec2>(
        object, [](GameObject& o) { return o.Transform().anchoredPosition; },
        [](GameObject& o, Vec2 v) { o.Transform().anchoredPosition = v; }, end, duration);
}

// Writes the x member alone, so it can run beside DOAnchorPosY on the same object.
Tween DOAnchorPosX(GameObject* object, float x, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().anchoredPosition.x; },
        [](GameObject& o, float v) { o.Transform().anchoredPosition.x = v; }, x, duration);
}

Tween DOAnchorPosY(GameObject* object, float y, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().anchoredPosition.y; },
        [](GameObject& o, float v) { o.Transform().anchoredPosition.y = v; }, y, duration);
}

// Captures the object directly rather than going through ValueTween, because Vec3 is blended by
// Lerp3.
Tween DOScale(GameObject* object, Vec3 end, float duration) {
    if (!object) return {};
    auto from = std::make_shared<Vec3>();
    return MakeTween(
        [object, from] { *from = object->Transform().localScale; },
        [object, from, end](float e) { object->Transform().localScale = Lerp3(*from, end, e); },
        duration, object, LifeOf(object));
}

// Applies the same end to all three axes, z included.
Tween DOScale(GameObject* object, float end, float duration) {
    return DOScale(object, Vec3{end, end, end}, duration);
}

Tween DOSizeDelta(GameObject* object, Vec2 end, float duration) {
    return ValueTween<Vec2>(
        object, [](GameObject& o) { return o.Transform().sizeDelta; },
        [](GameObject& o, Vec2 v) { o.Transform().sizeDelta = v; }, end, duration);
}

// Blends the plain number and does not look for the shorter way round: from 350 to 10 it turns
// back through 340 degrees, not forward through 20.
Tween DORotate(GameObject* object, float degrees, float duration) {
    return ValueTween<float>(
        object, [](GameObject& o) { return o.Transform().localRotation; },
        [](GameObject& o, float v) { o.Transform().localRotation = v; }, degrees, duration);
}

// The target is the component, so Kill needs the CanvasGroup pointer; the pointer of its
// GameObject does not match.
Tween DOFade(CanvasGroup* group, float end, float duration) {
    if (!group) return {};
    auto from = std::make_shared<float>(0);
    return MakeTween([group, from] { *from = group->alpha; },
                     [group, from, end](float e) { group->alpha = Lerp(*from, end, e); }, duration,
                     group, LifeOf(group));
}

// Changes the alpha channel and leaves the rest of the colour to others.
Tween DOFade(Graphic* graphic, float end, float duration) {
    if (!graphic) return {};
    auto from = std::make_shared<float>(0);
    return MakeTween([graphic, from] { *from = graphic->color.a; },
                     [graphic, from, end](float e) { graphic->color.a = Lerp(*from, end, e); },
                     duration, graphic, LifeOf(graphic));
}

// Writes the whole colour, alpha included, so it overwrites a DOFade running on the same graphic.
Tween DOColor(Graphic* graphic, Color end, float duration) {
    if (!graphic) return {};
    auto from = std::make_shared<Color>();
    return MakeTween([graphic, from] { *from = graphic->color; },
                     [graphic, from, end](float e) { graphic->color = Lerp(*from, end, e); },
                     duration, graphic, LifeOf(graphic));
}

// The path is drawn once, at the call, while the origin is read at startup. Each step sets origin
// plus offset, so other changes to anchoredPosition during the shake are lost.
Tween DOShakePosition(GameObject* object, float duration, Vec2 strength, int vibrato,
                      float randomness, bool fadeOut) {
    if (!object) return {};
    // Vibrato 10 over 0.5 seconds gives 5 points; very short tweens still get one.
    const int count = std::max(1, static_cast<int>(std::round(vibrato * duration)));
    auto points =
        std::make_shared<std::vector<Vec2>>(ShakePoints(count, strength, randomness, fadeOut));
    auto origin = std::make_shared<Vec2>();
    Tween t = MakeTween([object, origin] { *origin = object->Transform().anchoredPosition; },
                        [object, origin, points](float e) {
                            object->Transform().anchoredPosition =
                                *origin + SamplePoints(*points, e);
                        },
                        duration, object, LifeOf(object));
    // Linear progress gives each stretch between points the same time and keeps e in the range
    // SamplePoints needs.
    return t.SetEase(Ease::Linear);
}

// Reuses the two-dimensional path but takes just its x part, so the offset swings within plus or
// minus strength.
Tween DOShakeRotation(GameObject* object, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    if (!object) return {};
    const int count = std::max(1, static_cast<int>(std::round(vibrato * duration)));
    auto points = std::make_shared<std::vector<Vec2>>(
        ShakePoints(count, {strength, strength}, randomness, fadeOut));
    auto origin = std::make_shared<float>(0);
    Tween t = MakeTween([object, origin] { *origin = object->Transform().localRotation; },
                        [object, origin, points](float e) {
                            object->Transform().localRotation =
                                *origin + SamplePoints(*points, e).x;
                        },
                        duration, object, LifeOf(object));
    return t.SetEase(Ease::Linear);
}

// Adds a share of punch to each axis of the start scale, so an axis with punch 0 stays at its
// start value.
Tween DOPunchScale(GameObject* object, Vec3 punch, float duration, int vibrato) {
    if (!object) return {};
    auto origin = std::make_shared<Vec3>();
    // Two vibrato counts make one full wave: the default 10 gives 5 waves. At e = 0.05 the sine is
    // then at its first peak and the damping is 0.95, so a punch of 0.2 adds 0.19.
    const float cycles = std::max(1, vibrato) * 0.5f;
    Tween t = MakeTween([object, origin] { *origin = object->Transform().localScale; },
                        [object, origin, punch, cycles](float e) {
                            // A damped oscillation that starts and ends at the original scale.
                            const float wave = std::sin(e * cycles * 2 * 3.14159265f) * (1 - e);
                            object->Transform().localScale = {origin->x + punch.x * wave,
                                                              origin->y + punch.y * wave,
                                                              origin->z + punch.z * wave};
                        },
                        duration, object, LifeOf(object));
    return t.SetEase(Ease::Linear);
}

// The sequence is registered while still empty; as its first step comes on the next frame, the
// caller can append to it right after this returns.
Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Get().Add(core);
    return Sequence(core);
}

// Nothing here ties the sequence to an object, so what the callback captures must still be alive
// when the delay ends.
Sequence DelayedCall(float delay, std::function<void()> callback) {
    Sequence s = NewSequence();
    s.AppendInterval(delay);
    // An empty function is not appended; the sequence is then just the interval.
    if (callback) s.AppendCallback(std::move(callback));
    return s;
}

}  // namespace engine::tweens
