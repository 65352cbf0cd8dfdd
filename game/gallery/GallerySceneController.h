#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shell/screens/IGalleryScreen.h"
#include "game/shell/ui/SlideIn.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class ItemGalleryController;

// The gallery of saved couples: one entry per gallery record, in record order, in a scrolling
// grid whose entries switch their content off while out of view; an empty-state label when
// there are none; a close button back home and a button that starts a new couple.
// GalleryLayout builds it; home reaches it through the screen registry (IGalleryScreen).
class GallerySceneController : public engine::Component, public IGalleryScreen {
  public:
    static constexpr int kColumns = 2;
    static constexpr engine::Vec2 kCellSize{470, 600};
    static constexpr engine::Vec2 kSpacing{30, 30};
    static constexpr float kPaddingTop = 20;
    static constexpr float kSlideClose = 310;
    static constexpr float kSlideTime = 0.5f;

    engine::Ref<engine::GameObject> _view;
    engine::ObjectTemplate _itemGalleryPrefab;
    engine::Ref<engine::GameObject> _contentHolder;
    engine::Ref<engine::GameObject> layEmptyGallery;
    engine::Ref<engine::GameObject> btnHome;
    engine::Ref<engine::ScrollRect> _scroll;
    std::vector<engine::Ref<ItemGalleryController>> _listItemGallery;
    // The close button from the left; the layout adds it where it puts it.
    SlideIn _slideIn;

    // IGalleryScreen
    void Show(bool isShow) override;
    void Init() override;
    void HandleRemoveItemGallery(int indexItem) override;

    void RefreshUI();
    void OnClickClose();
    void OnClickCreateNewAvatar();

    bool IsShown() const override;
    // The entry's place in the list (its record's gallery index), or -1.
    int IndexOf(const ItemGalleryController* entry) const;
    ItemGalleryController* EntryAt(int index) const;

  private:
    // Names (ItemGallery + index) and grid places follow the list.
    void PlaceEntries();
    static void MoveIn(std::function<void()> change);
};
