#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/data/ItemColors.h"

namespace engine {
class GameObject;
}  // namespace engine
class DollController;

// The row of colour dots under the item grid: the item's own colours (ItemColor0) and the
// swatches (ItemColor1..8) for the item the dressed doll wears in the open tab. Shown only when
// that tab's category takes colours and the doll wears an item of it; a tap recolours that item
// as one undo step. It follows the session each frame, so a tab change, an item tap, a doll
// switch, an undo or a reset all show the right dots without telling it.
class ItemColorBar : public engine::Component {
  public:
    static constexpr int kDotCount = ItemColors::kSwatchCount + 1;

    // Set by the layout: the row's content (shown and hidden), the dots by number, the ring
    // around the chosen one.
    engine::Ref<engine::GameObject> row;
    std::array<engine::Ref<engine::GameObject>, kDotCount> dots;
    engine::Ref<engine::GameObject> ring;

    // The dot n tapped: the worn item of the open tab in swatch n (0: its own colours).
    void OnClickItemColor(int n);
    // What the row shows now; nothing while hidden.
    std::optional<Configs::ITEM_TYPE> ShownCategory() const { return _shown; }
    int ChosenSwatch() const { return _chosen; }

    // The dressed doll and the open tab's category when the row applies to them.
    static std::optional<Configs::ITEM_TYPE> ColourableTab(DollController*& doll);

    void Update() override;

  private:
    void Refresh();

    std::optional<Configs::ITEM_TYPE> _shown;
    int _chosen = -1;
    bool _refreshed = false;
};
