/*
 * Shows one pooled cheer label: Init tints the bands, fits the word picture, writes the score and
 * runs a timed life that ends by recycling the object. Awake must have filled the colour table
 * before Init reads it. Since the same label is reused, Init resets the scale and stops any
 * earlier life.
 */
#include "game/modes/battle/TextBonusController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/battle/HexColor.h"
#include "game/shell/ui/Kurisu.h"

void TextBonusController::Awake() {
    // Indexed by the cheer type's numeric value, in step with listImageText; the last two entries
    // share a colour.
    listStrColor = {"008def", "00d7b7", "d90080", "7a0eff", "f7811d", "f7811d"};
}

void TextBonusController::Init(CheerType cheerType, int score) {
    const size_t index = static_cast<size_t>(cheerType);
    const engine::Color tint =
        index < listStrColor.size() ? hexToColor(listStrColor[index]) : engine::Color::White();
    for (engine::Image* band : {imgBgText.Get(), imgBgScore.Get()}) {
        if (band) {
            band->color = engine::Color{tint.r, tint.g, tint.b, 0.5f};
        }
    }
    if (engine::Image* word = imgText.Get(); word && index < listImageText.size()) {
        // The word keeps its proportions inside the band it was laid out in.
        if (_wordFit.x <= 0) {
            // The laid-out size is stored only once, because SetNativeSize below overwrites
            // sizeDelta and a reused label would otherwise take the last sprite's size as its
            // limit.
            _wordFit = word->Transform().sizeDelta;
        }
        word->sprite = listImageText[index];
        if (word->sprite) {
            word->SetNativeSize();
            const engine::Vec2 size = word->Transform().sizeDelta;
            // The smallest ratio wins and 1 caps it, so words shrink but are not enlarged: a
            // 600x150 sprite in a 300x100 band gives min(1, 0.5, 0.67) = 0.5.
            const float scale = std::min({1.0f, size.x > 0 ? _wordFit.x / size.x : 1.0f,
                                          size.y > 0 ? _wordFit.y / size.y : 1.0f});
            word->Transform().localScale = {scale, scale, 1};
        }
    }
    if (engine::Text* text = txtScore.Get()) {
        text->SetText(Kurisu::WithPrefix("+", score));
    }
    engine::GameObject* object = &Object();
    _life.Kill();
    object->Transform().localScale = {0, 0, 1};
    engine::Ref<engine::GameObject> self = object;
    // One second growing, two holding and one shrinking, so the label is recycled after four
    // seconds.
    _life = engine::tweens::NewSequence();
    _life.Append(engine::tweens::DOScale(object, 1.0f, 1.0f).SetEase(engine::Ease::OutBack))
        .AppendInterval(2.0f)
        .Append(engine::tweens::DOScale(object, 0.0f, 1.0f).SetEase(engine::Ease::OutBack))
        .AppendCallback([self] {
            if (engine::GameObject* o = self.Get()) {
                engine::ObjectPool::Get().Recycle(o);
            }
        });
}
