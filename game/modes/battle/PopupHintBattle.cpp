/*
 * Fills the popup from the hint configuration at the given index, using the same index for the
 * background picture. References that are not wired are skipped one by one, so a partial layout
 * still shows the rest.
 */
#include "game/modes/battle/PopupHintBattle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/HintBattleConfig.h"

void PopupHintBattle::Init(int indexHint) {
    DataCenter* data = DataCenter::Instance();
    // A bad index leaves the popup's contents as they were.
    if (!data || indexHint < 0 ||
        indexHint >= static_cast<int>(data->hintBattleSO.ListHintBattle.size())) {
        engine::Log::Warning("PopupHintBattle: there is no hint " + std::to_string(indexHint) +
                             ".");
        return;
    }
    const HintBattleConfig& config =
        data->hintBattleSO.ListHintBattle[static_cast<size_t>(indexHint)];
    const std::pair<engine::Image*, const std::shared_ptr<engine::Sprite>*> items[] = {
        {imgItem1.Get(), &config.spriteItem1},
        {imgItem2.Get(), &config.spriteItem2},
        {imgItem3.Get(), &config.spriteItem3}};
    for (const auto& [image, sprite] : items) {
        if (!image) {
            continue;
        }
        image->sprite = *sprite;
        // An item without a sprite is hidden, and only one with a sprite takes its native size.
        image->Object().SetActive(*sprite != nullptr);
        if (image->sprite) {
            image->SetNativeSize();
        }
    }
    // The backgrounds are a separate list that may be shorter than the hints, so it has its own
    // bound check; past its end the current picture stays.
    if (engine::Image* bg = imgBg.Get();
        bg && static_cast<size_t>(indexHint) < data->ListSpriteBgBattle.size()) {
        bg->sprite = data->ListSpriteBgBattle[static_cast<size_t>(indexHint)];
    }
    if (engine::Text* text = txtHint.Get()) {
        text->SetText(config.textHint);
    }
}
