/*
 * Restarts the flash on each enable: scaling and fading run side by side for the same duration,
 * and the end of the fade recycles the object.
 */
#include "game/gallery/ChangeBgEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void ChangeBgEffect::OnEnable() {
    auto* image = Object().GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    engine::GameObject* object = GetGameObject();
    // Tweens left over from an earlier use would keep changing the values reset below.
    engine::tweens::Kill(object);
    engine::tweens::Kill(image);
    object->Transform().localScale = {fromScale, fromScale, 1};
    image->color.a = fromAlpha;
    engine::tweens::DOScale(object, toScale, duration);
    engine::Ref<engine::GameObject> self = object;
    engine::tweens::DOFade(image, 0, duration).OnComplete([self] {
        if (engine::GameObject* o = self.Get()) {
            engine::ObjectPool::Get().Recycle(o);
        }
    });
}
