#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shell/screens/IGalleryScreen.h"
#include "game/shell/ui/SlideIn.h"

namespace engine {
class GameObject;
class RecyclingList;
class ScrollRect;
}  // namespace engine

class ItemGalleryController;

// The gallery of saved couples: one entry per gallery record, in record order, in a scrolling
// grid that keeps only the entries within reach of the view alive (recycled as it scrolls, so
// its cost does not grow with the number of couples) and switches their content off while out
// of view; an empty-state label when there are none; a close button back home and a button that
// starts a new couple. GalleryLayout builds it; home reaches it through the screen registry
// (IGalleryScreen).
class GallerySceneController : public engine::Component, public IGalleryScreen {
  public:
    static constexpr int kColumns = 2;
    static constexpr engine::Vec2 kCellSize{470, 600};
    static constexpr engine::Vec2 kSpacing{30, 30};
    static constexpr float kPaddingTop = 20;
    static constexpr float kSlideClose = 310;
    static constexpr float kSlideTime = 0.5f;

    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::GameObject> _contentHolder;
    engine::Ref<engine::GameObject> layEmptyGallery;
    engine::Ref<engine::GameObject> btnHome;
    engine::Ref<engine::ScrollRect> _scroll;
    // Places the entries and binds each live one to its record (BindEntry).
    engine::Ref<engine::RecyclingList> _list;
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
    // The number of entries (one per record).
    int Count() const;
    // The record index a live entry shows, or -1 when it is not in the list now.
    int IndexOf(const ItemGalleryController* entry) const;
    // The live entry of that record, or nothing when it is out of the list's reach.
    ItemGalleryController* EntryAt(int index) const;
    // Makes a cell the entry of record `index`: its name (ItemGallery + index) and its couple.
    void BindEntry(int index, engine::GameObject* cell);

  private:
    static void MoveIn(std::function<void()> change);
};
