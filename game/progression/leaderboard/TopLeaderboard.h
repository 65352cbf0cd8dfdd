#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progression/leaderboard/UserLeaderBoardData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The podium of the three best players.
class TopLeaderboard : public engine::Component {
  public:
    // Index 0 is first place.
    std::array<engine::Ref<engine::Image>, 3> imgAvatar;
    std::array<engine::Ref<engine::Text>, 3> txtName;

    // From the last three entries of the list (ordered worst to best), the best first.
    void InitTop3(const std::vector<UserLeaderBoardData>& listData);
};
