#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class GameObject;
class ScrollRect;

// Tells when the entries of a scroll view's content come into view and go out of it, so that
// long lists whose entries all stay (item grids, galleries) can switch an entry's heavy content
// on only while it shows. Each frame it compares every active child of the content with the
// viewport (grown by `margin` on every side). A child first seen inside the view gets onEnter;
// one first seen outside gets nothing (entries start with their content off); after that each
// crossing fires onEnter or onLeave. A child that is deactivated is forgotten without a call.
class ScrollVisibility : public Component {
  public:
    Ref<ScrollRect> scroll;
    float margin = 0;
    Signal<GameObject*> onEnter;
    Signal<GameObject*> onLeave;

    bool IsVisible(const GameObject* child) const;
    // Compares at once instead of waiting for the next Update.
    void Check();

    void Update() override { Check(); }
    void OnDisable() override { _entries.clear(); }

  private:
    struct Entry {
        Ref<GameObject> child;
        bool visible;
    };
    std::vector<Entry> _entries;
    std::vector<Entry> _next;
};

}  // namespace engine
