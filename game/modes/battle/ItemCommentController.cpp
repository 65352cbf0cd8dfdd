/*
 * Fills one pooled comment line and starts its linear rise. Init can run again on a reused line,
 * so it first hides the icons and stops the movement left by the previous use.
 */
#include "game/modes/battle/ItemCommentController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemCommentController::Init(const std::string& comment,
                                 const std::array<int, 3>& listReactionIndex, int reactionNum,
                                 float topHeight) {
    for (auto& icon : _listReaction) {
        if (engine::Image* image = icon.Get()) {
            image->Object().SetActive(false);
        }
    }
    if (engine::Text* text = _txtComment.Get()) {
        text->SetText(comment);
    }
    for (int index : listReactionIndex) {
        // Indices without an icon are skipped, and a repeated index just activates the same icon
        // again.
        if (index >= 0 && index < static_cast<int>(_listReaction.size())) {
            if (engine::Image* image = _listReaction[static_cast<size_t>(index)].Get()) {
                image->Object().SetActive(true);
            }
        }
    }
    if (engine::Text* num = _txtReactionNum.Get()) {
        num->SetText(std::to_string(reactionNum));
    }
    _rise.Kill();
    const float height = Object().Transform().Size().y;
    // With a line height of 100 and a topHeight of 300, the target is y 400, reached in 6 seconds
    // at constant speed.
    _rise = engine::tweens::DOLocalMoveY(&Object(), height + topHeight, kRiseTime)
                .SetEase(engine::Ease::Linear);
}
