/*
 * Keeps the list of top-level tweens and steps it in the Late phase of a frame. Callbacks can add,
 * kill or nest tweens while the list is being worked through, so the methods that run them loop
 * over a separate list and erase ended entries afterwards. A tween placed in a sequence leaves the
 * list and gets its time from that sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/MissingSystem.h"

namespace engine {

TweenManager& TweenManager::Get() {
    if (TweenManager* manager = SystemOf<TweenManager>()) {
        return *manager;
    }
    ReportMissingSystem("TweenManager");
    // Nothing ever steps this one: tweens made then simply never run.
    static TweenManager idle;
    return idle;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    Engine* engine = Engine::Current();
    tween->createdFrame = engine ? engine->Time().frameCount : _frame;
    _tweens.push_back(tween);
}

void TweenManager::Detach(const std::shared_ptr<TweenCore>& tween) {
    std::erase(_tweens, tween);
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would match all of them.
    if (!target) return 0;
    int count = 0;
    // Killing runs callbacks that may add or kill tweens: work on a copy.
    auto tweens = _tweens;
    for (auto& t : tweens) {
        if (t->target == target && !t->IsKilled()) {
            t->Kill(complete);
            ++count;
        }
    }
    // Tests for killed rather than for the target, since callbacks may have killed other tweens
    // too.
    std::erase_if(_tweens, [](const auto& t) { return t->IsKilled(); });
    return count;
}

int TweenManager::KillById(const std::string& id, bool complete) {
    int count = 0;
    auto tweens = _tweens;
    for (auto& t : tweens) {
        if (t->id == id && !t->IsKilled()) {
            t->Kill(complete);
            ++count;
        }
    }
    std::erase_if(_tweens, [](const auto& t) { return t->IsKilled(); });
    return count;
}

void TweenManager::KillAll(bool complete) {
    // The list is emptied before the kills, so tweens that a callback adds meanwhile stay in it.
    auto tweens = std::move(_tweens);
    _tweens.clear();
    for (auto& t : tweens) t->Kill(complete);
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t->target == target && !t->IsKilled() && !t->IsComplete();
    });
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        return !t->IsKilled() && !t->IsComplete();
    }));
}

void TweenManager::OnFrame(Engine& engine, FramePhase phase) {
    if (phase != FramePhase::Late) return;
    const FrameTime& time = engine.Time();
    _frame = time.frameCount;
    _stepping = _tweens;
    for (auto& t : _stepping) {
        // Checked at each tween's turn, as a callback earlier in this pass may have killed it or
        // put it in a sequence.
        if (t->IsKilled() || t->IsComplete() || t->inSequence) continue;
        // A tween made in frame 10 first moves in frame 11, so it is not advanced by the delta of
        // the frame that made it.
        if (t->createdFrame >= _frame) continue;
        t->Step(t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    _stepping.clear();
    std::erase_if(_tweens,
                  [](const auto& t) { return t->IsKilled() || t->IsComplete() || t->inSequence; });
}

}  // namespace engine
