/*
 * Passes a scroll view's enter and leave signals on to the list's content switch, for entries with
 * the right tag. Awake finds or adds the ScrollVisibility and connects to it, Start fills in a
 * scroll view that was missing then, and OnDestroy disconnects.
 */
#include "game/shell/lists/ScrollEntryOptimizer.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/ui/EntryTag.h"

bool ScrollEntryOptimizer::IsEntry(const engine::GameObject& entry) const {
    const auto* tag = entry.GetComponent<::EntryTag>();
    return tag && tag->tag == _entryTag;
}

void ScrollEntryOptimizer::Awake() {
    auto* visibility = Object().GetComponent<engine::ScrollVisibility>();
    if (!visibility) {
        visibility = Object().AddComponent<engine::ScrollVisibility>();
    }
    _visibility = visibility;
    // A scroll view that was already set is kept.
    if (!visibility->scroll) {
        visibility->scroll = Object().GetComponent<engine::ScrollRect>();
    }
    _enter = visibility->onEnter.Connect([this](engine::GameObject* e) { OnEntry(e, true); });
    _leave = visibility->onLeave.Connect([this](engine::GameObject* e) { OnEntry(e, false); });
}

void ScrollEntryOptimizer::Start() {
    // The scroll view may have been completed after this was added.
    engine::ScrollVisibility* visibility = _visibility.Get();
    if (visibility && !visibility->scroll) {
        visibility->scroll = Object().GetComponent<engine::ScrollRect>();
    }
}

// The connected lambdas capture this, so they must not outlive the component.
void ScrollEntryOptimizer::OnDestroy() {
    _enter.Disconnect();
    _leave.Disconnect();
}

void ScrollEntryOptimizer::OnEntry(engine::GameObject* entry, bool inView) {
    if (!entry || !IsEntry(*entry)) {
        return;
    }
    if (!switchContent) {
        // Entries cross the edge constantly while scrolling, so the warning is given once per
        // component.
        if (!_warned) {
            engine::Log::Warning(Object().Name() + ": no content switch is set for the " +
                                 _entryTag + " entries; they stay as they are.");
            _warned = true;
        }
        return;
    }
    switchContent(*entry, inView);
}
