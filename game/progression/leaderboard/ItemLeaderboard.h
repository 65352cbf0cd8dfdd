#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/leaderboard/UserLeaderBoardData.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

// One row of the leaderboard on screen, with its rank and heart counters.
class ItemLeaderboard : public engine::Component {
  public:
    static constexpr int kCounterSteps = 10;

    engine::Ref<engine::Text> txtIndex;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtNumHeart;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgBg;
    std::shared_ptr<engine::Sprite> sprBgNormal;
    std::shared_ptr<engine::Sprite> sprBgOfMe;

    void Init(const UserLeaderBoardData& data);
    // Adds numRank to the rank; with a time the counter runs in 10 steps.
    void UpdateRank(int numRank, float time);
    // Counts the hearts to numHeart in 10 steps.
    void UpdateHeart(int numHeart, float time);
    int GetRank() const { return _rank; }
    int GetHeart() const { return _heart; }
    bool IsPlayer() const { return _isPlayer; }
    const UserLeaderBoardData& Data() const { return _data; }
    bool IsFinishRunFxUpRank = true;

  private:
    engine::Routine CountRank(int from, int to, float time);
    engine::Routine CountHeart(int from, int to, float time);
    void ShowRank(int rank);
    void ShowHeart(int heart);

    UserLeaderBoardData _data;
    bool _isPlayer = false;
    int _rank = 0;
    int _heart = 0;
    engine::RoutineId _rankRoutine{};
    engine::RoutineId _heartRoutine{};
};
