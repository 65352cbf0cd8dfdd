#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/ScrollVisibility.h"

// Base of the scroll-view visibility family. It sits on a scroll view (the object with the
// ScrollRect) and, through the view's ScrollVisibility, switches an entry's heavy content on
// when the entry comes into view and off when it leaves, so that only entries in view draw
// their sprites and skeletons. Only entries whose EntryTag is its tag count; others are
// ignored. The screen that owns the list says how its entries switch their content.
class ScrollEntryOptimizer : public engine::Component {
  public:
    explicit ScrollEntryOptimizer(std::string entryTag) : _entryTag(std::move(entryTag)) {}

    // Switches one entry's heavy content; set by the list's screen.
    std::function<void(engine::GameObject& entry, bool inView)> switchContent;

    const std::string& EntryTag() const { return _entryTag; }
    bool IsEntry(const engine::GameObject& entry) const;
    engine::ScrollVisibility* Visibility() const { return _visibility.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnEntry(engine::GameObject* entry, bool inView);

    std::string _entryTag;
    engine::Ref<engine::ScrollVisibility> _visibility;
    engine::Connection _enter;
    engine::Connection _leave;
    bool _warned = false;
};
