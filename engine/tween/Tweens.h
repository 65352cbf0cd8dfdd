#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class Graphic;

// Builds and starts tweens. Each tween of an object or component stops quietly when its target
// is destroyed, and Kill(target) finds it by that target.
namespace tweens {

Tween MakeTween(std::function<void()> startup, std::function<void(float)> apply, float duration,
                const void* target, std::weak_ptr<const void> life);

template <class T>
std::weak_ptr<const void> LifeOf(T* object) {
    if (!object) return {};
    return std::weak_ptr<const void>(
        std::static_pointer_cast<const void>(object->SharedFromThis()));
}

// Generic tweens of a value through a getter and a setter.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

Tween DOMove(GameObject* object, Vec2 worldEnd, float duration);
Tween DOMoveX(GameObject* object, float worldX, float duration);
Tween DOMoveY(GameObject* object, float worldY, float duration);
Tween DOLocalMove(GameObject* object, Vec2 localEnd, float duration);
Tween DOLocalMoveX(GameObject* object, float x, float duration);
Tween DOLocalMoveY(GameObject* object, float y, float duration);
Tween DOAnchorPos(GameObject* object, Vec2 end, float duration);
Tween DOAnchorPosX(GameObject* object, float x, float duration);
Tween DOAnchorPosY(GameObject* object, float y, float duration);
Tween DOScale(GameObject* object, Vec3 end, float duration);
Tween DOScale(GameObject* object, float end, float duration);
Tween DOSizeDelta(GameObject* object, Vec2 end, float duration);
Tween DORotate(GameObject* object, float degrees, float duration);
Tween DOFade(CanvasGroup* group, float end, float duration);
Tween DOFade(Graphic* graphic, float end, float duration);
Tween DOColor(Graphic* graphic, Color end, float duration);
// Anything with a float `fillAmount` (images).
template <class T>
Tween DOFillAmount(T* image, float end, float duration) {
    if (!image) return {};
    auto from = std::make_shared<float>(0);
    return MakeTween([image, from] { *from = image->fillAmount; },
                     [image, from, end](float e) { image->fillAmount = Lerp(*from, end, e); },
                     duration, image, LifeOf(image));
}

// Shakes around the start value and comes back to it: strength is the largest offset,
// vibrato the shakes per second-long tween, randomness (0..180) how far each direction may
// turn from the opposite of the last, fadeOut makes it calm down towards the end.
Tween DOShakePosition(GameObject* object, float duration, Vec2 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(GameObject* object, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOPunchScale(GameObject* object, Vec3 punch, float duration, int vibrato = 10);

Sequence NewSequence();
// A sequence of an interval then the callback.
Sequence DelayedCall(float delay, std::function<void()> callback);

inline int Kill(const void* target, bool complete = false) {
    return TweenManager::Get().Kill(target, complete);
}

}  // namespace tweens
}  // namespace engine
