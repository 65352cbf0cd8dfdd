#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The girl/boy switch of the dress-up screen. It shows the doll the player would switch to.
class ButtonSwapDoll : public engine::Component {
  public:
    engine::Ref<engine::Image> btnSwap;
    engine::Ref<engine::Image> imgIconSwap;
    std::shared_ptr<engine::Sprite> sprButtonGirl;
    std::shared_ptr<engine::Sprite> sprButtonBoy;
    std::shared_ptr<engine::Sprite> sprIconSwapGirl;
    std::shared_ptr<engine::Sprite> sprIconSwapBoy;

    void Init();
    void RefreshUI();
    void OnClickSwap();
};
