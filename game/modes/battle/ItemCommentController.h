#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One spectator comment: the text, up to three reaction icons and their count, rising out of
// the comment window.
class ItemCommentController : public engine::Component {
  public:
    static constexpr float kRiseTime = 6;

    engine::Ref<engine::Text> _txtComment;
    std::vector<engine::Ref<engine::Image>> _listReaction;
    engine::Ref<engine::Text> _txtReactionNum;

    void Init(const std::string& comment, const std::array<int, 3>& listReactionIndex,
              int reactionNum, float topHeight);
    void StopRise() { _rise.Kill(); }

  private:
    engine::Tween _rise;
};
