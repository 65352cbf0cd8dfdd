#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class FilterPanel;

// One colour button of the photo screen's filter panel, with its tick.
class BtnFilterController : public engine::Component {
  public:
    engine::Ref<engine::Image> _btnFilterImage;
    engine::Ref<engine::GameObject> _filterTick;
    FilterColor _filterColor = FilterColor::None;
    engine::Ref<FilterPanel> _filterPanel;

    void OnClick();
    void ShowFilterTick(bool show);
    bool IsTickShown() const;
};
