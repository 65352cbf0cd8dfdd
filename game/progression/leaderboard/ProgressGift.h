#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

// The milestone bar of the leaderboard: N rank milestones ahead of the player; reaching one
// pays a claim gift. The milestones are kept while the popup lives and rebuilt whenever the
// last one is passed.
class ProgressGift : public engine::Component {
  public:
    engine::Ref<engine::Image> imgProgress;
    std::vector<engine::Ref<engine::Text>> listScore;
    std::vector<engine::Ref<engine::GameObject>> listTick;
    std::vector<engine::Ref<engine::Image>> listGift;
    std::shared_ptr<engine::Sprite> sprGiftClose;
    std::shared_ptr<engine::Sprite> sprGiftOpen;

    // Rank distance between milestones near rank x.
    static int Step(int x);
    // The N + 1 milestone ranks for a player at rank r (1000 is the starting rank).
    static std::vector<int> Milestones(int rank, int labelCount);

    void Init();
    // Animates the fill to the current rank; after `time` pays at most one reached milestone.
    void RunProgress(float time);

    const std::vector<int>& MilestoneScores() const { return _listMilestoneScore; }
    int IndexMilestoneScore() const { return _indexMilestoneScore; }
    // Gifts paid since the popup was created (each opened the claim gift popup).
    int PaidCount() const { return _paidCount; }

  private:
    static int CurrentRank();
    float FillFor(int rank) const;
    void PayReachedMilestone();

    std::vector<int> _listMilestoneScore;
    int _indexMilestoneScore = 1;
    int _paidCount = 0;
    engine::Tween _fill;
    engine::Tween _pay;
};
