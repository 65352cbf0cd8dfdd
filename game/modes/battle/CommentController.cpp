/*
 * Feeds a scrolling comment window from a coroutine that spawns pooled lines, fills each with
 * random data and lets ItemCommentController move it. Init restarts the show: it stops the old
 * coroutine, returns the old lines to the pool and starts counting again. SizeWindow is separate
 * and fits the window and its mask to the canvas.
 */
#include "game/modes/battle/CommentController.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DataCenter.h"
#include "game/modes/battle/ItemCommentController.h"

void CommentController::SizeWindow() {
    engine::GameObject* canvas = rectCanvas.Get();
    const float h = canvas ? canvas->Transform().Size().y : 1920.0f;
    engine::RectTransform& rt = Object().Transform();
    // The height is half the canvas plus the window's own y: on a 1920 canvas with y at -200 it is
    // -200 + 960 = 760. Without a canvas, 1920 is assumed.
    rt.sizeDelta.y = rt.anchoredPosition.y + h / 2;
    if (engine::GameObject* mask = rectMask.Get()) {
        mask->Transform().sizeDelta.y =
            rt.sizeDelta.y + mask->Transform().anchoredPosition.y - kMaskMargin;
    }
}

void CommentController::ClearLines() {
    engine::GameObject* holder = _contentHolder.Get();
    if (!holder) {
        return;
    }
    // The lines come from the pool: they go back to it rather than being destroyed, so later
    // battles reuse them.
    std::vector<engine::GameObject*> lines;
    // The children are copied out first, since recycling a line may change the holder's child list
    // during the walk.
    for (const auto& child : holder->Children()) {
        lines.push_back(child.get());
    }
    for (engine::GameObject* line : lines) {
        if (auto* item = line->GetComponent<ItemCommentController>()) {
            // A rise still running would go on moving the line after it is back in the pool.
            item->StopRise();
        }
        engine::ObjectPool::Get().Recycle(line);
    }
}

void CommentController::Init() {
    // Stopping the routine before clearing keeps the old run from adding lines to the new one. On
    // an inactive object the window is only emptied and no new run starts.
    StopRoutine(_routine);
    ClearLines();
    _count = 0;
    if (Object().ActiveInHierarchy()) {
        _routine = StartRoutine(AddComments());
    }
}

engine::Routine CommentController::AddComments() {
    DataCenter* data = DataCenter::Instance();
    engine::Engine* engine = engine::Engine::Current();
    if (!data || data->_commentData.empty() || !engine) {
        engine::Log::Warning("CommentController: there are no comments to show.");
        co_return;
    }
    while (_count < kMaxComments) {
        co_await engine::WaitSeconds(1);
        // The holder is looked up again after each wait, because it may have gone in the meantime;
        // the routine then ends.
        engine::GameObject* holder = _contentHolder.Get();
        if (!holder) {
            co_return;
        }
        engine::GameObject* line = engine::ObjectPool::Get().Spawn(_itemCommentPrefab, holder);
        auto* item = line ? line->GetComponent<ItemCommentController>() : nullptr;
        if (!item) {
            co_return;
        }
        line->Transform().anchoredPosition = {0, 0};
        line->Transform().localScale = {1, 1, 1};
        ++_count;
        engine::Random& rng = engine->Rng();
        const std::string& comment = data->_commentData[static_cast<size_t>(
            rng.Range(0, static_cast<int>(data->_commentData.size())))];
        // The three draws are independent, so they can repeat, and a line may show fewer than
        // three different icons.
        const std::array<int, 3> reactions = {rng.Range(0, 5), rng.Range(0, 5), rng.Range(0, 5)};
        const int reactionNum = rng.Range(20, 201);
        const engine::RectTransform& holderRect = holder->Transform();
        // Top edge of the holder measured from its anchor: y 0, height 600 and pivot 0.5 give 300.
        // The line adds its own height to this to find where its rise ends.
        const float offsetMaxY =
            holderRect.anchoredPosition.y + holderRect.sizeDelta.y * (1 - holderRect.pivot.y);
        item->Init(comment, reactions, reactionNum, std::fabs(offsetMaxY));
    }
}
