/*
 * Builds a sequence's timeline by turning append, join and insert calls into items with a start
 * time. The duration is kept at the furthest known end and doubles as the place where the next
 * append goes, so the order of calls decides the layout.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

void Sequence::Place(float start, const Tween& tween) {
    if (!_seq || !tween.Core()) return;
    const auto& child = tween.Core();
    // A tween nested in a sequence is driven by it alone.
    TweenManager::Get().Detach(child);
    child->inSequence = true;
    _seq->items.push_back({start, child, {}, false});
    // Read now, so a delay or loop count set on the child later does not move the sequence's end.
    // An endless child gives -1 and leaves the duration alone. With the duration at 2, an insert
    // at 1 lasting 3 raises it to 4.
    const float end = child->FullDuration();
    if (end >= 0) _seq->duration = std::max(_seq->duration, start + end);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!_seq) return *this;
    const float start = _seq->duration;
    _seq->lastAppendStart = start;
    Place(start, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (_seq) Place(_seq->lastAppendStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    Place(std::max(0.0f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_seq) _seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!_seq || seconds <= 0) return *this;
    for (auto& item : _seq->items) item.start += seconds;
    _seq->duration += seconds;
    // Shifted with the items, so a later Join still lines up with the last appended tween.
    _seq->lastAppendStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (_seq) _seq->items.push_back({_seq->duration, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (_seq) {
        _seq->items.push_back({std::max(0.0f, atTime), nullptr, std::move(fn), false});
        _seq->duration = std::max(_seq->duration, atTime);
    }
    return *this;
}

}  // namespace engine
