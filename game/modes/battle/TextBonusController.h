#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/Configs.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

// A cheer label of the scoring show: the cheer's word on a band of its colour with the points;
// it grows, stays and shrinks, then goes back to the pool.
class TextBonusController : public engine::Component {
  public:
    engine::Ref<engine::Image> imgBgText;
    engine::Ref<engine::Image> imgText;
    engine::Ref<engine::Image> imgBgScore;
    engine::Ref<engine::Text> txtScore;
    std::array<std::shared_ptr<engine::Sprite>, 6> listImageText;
    std::array<std::string, 6> listStrColor;

    void Awake() override;
    void Init(CheerType cheerType, int score);

  private:
    engine::Sequence _life;
    engine::Vec2 _wordFit{0, 0};
};
