/*
 * Turns the player's rank into a falling list of milestones, shows it as a bar and pays for those
 * reached; a lower rank is better. Init builds the list from the current rank and must run before
 * RunProgress can pay. RunProgress starts the fill animation and a timer of the same length, after
 * which PayReachedMilestone compares the rank with the entry at _indexMilestoneScore. Each payment
 * moves that index on by one, and passing the last label starts again from Init.
 */
#include "game/progression/leaderboard/ProgressGift.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/shell/popups/UIManager.h"

int ProgressGift::Step(int x) {
    if (x > 100) {
        return 50;
    }
    return x >= 11 ? 10 : 1;
}

// The first value is the next multiple of the step above the rank; the rest walk down, with the
// step chosen anew at each value. Rank 120 with three labels gives 150, 100, 90, 80: the step
// drops from 50 to 10 at 100.
std::vector<int> ProgressGift::Milestones(int rank, int labelCount) {
    const int shown = rank == Configs::INDEX_DEFAULT_LEADERBOARD ? 999 : rank;
    const int pre = shown - shown % Step(shown);
    std::vector<int> values;
    values.reserve(static_cast<size_t>(std::max(labelCount, 0)) + 1);
    int v = pre + Step(rank);
    values.push_back(v);
    for (int i = 0; i < labelCount; ++i) {
        v -= Step(v);
        values.push_back(v);
    }
    return values;
}

int ProgressGift::CurrentRank() {
    UserData* data = UserData::Instance();
    return data ? data->IndexCurLeaderboard() : Configs::INDEX_DEFAULT_LEADERBOARD;
}

float ProgressGift::FillFor(int rank) const {
    // With no labels the list holds a single value and the division below would be by zero. For
    // 150, 100, 90, 80, rank 120 fills 30 / 70, about 0.43.
    if (_listMilestoneScore.size() < 2) {
        return 0;
    }
    const float first = static_cast<float>(_listMilestoneScore.front());
    const float last = static_cast<float>(_listMilestoneScore.back());
    return std::clamp((first - static_cast<float>(rank)) / (first - last), 0.0f, 1.0f);
}

void ProgressGift::Init() {
    // Entry 0 is the start of the bar and has no label, so payment begins at entry 1.
    _indexMilestoneScore = 1;
    _listMilestoneScore = Milestones(CurrentRank(), static_cast<int>(listScore.size()));
    for (size_t i = 0; i < listScore.size(); ++i) {
        if (engine::Text* label = listScore[i].Get()) {
            label->SetText(std::to_string(_listMilestoneScore[i + 1]));
        }
    }
    for (auto& tick : listTick) {
        if (engine::GameObject* t = tick.Get()) {
            t->SetActive(false);
        }
    }
    for (auto& gift : listGift) {
        if (engine::Image* g = gift.Get()) {
            g->sprite = sprGiftClose;
        }
    }
    // Building the bar only shows where the player stands: a milestone the player already
    // stands on (a rank that is a multiple of the step) was reached in an earlier run and is
    // not paid again at every start.
    _fill.Kill();
    if (engine::Image* fill = imgProgress.Get()) {
        fill->fillAmount = FillFor(CurrentRank());
    }
}

void ProgressGift::RunProgress(float time) {
    const int rank = CurrentRank();
    // A second call replaces the pending payment as well as the animation; otherwise both timers
    // could pay.
    _fill.Kill();
    _pay.Kill();
    if (engine::Image* fill = imgProgress.Get()) {
        _fill = engine::tweens::DOFillAmount(fill, FillFor(rank), time);
    }
    engine::Ref<ProgressGift> self = this;
    _pay = engine::tweens::DelayedCall(time, [self] {
        if (ProgressGift* bar = self.Get()) {
            bar->PayReachedMilestone();
        }
    });
}

void ProgressGift::PayReachedMilestone() {
    const int rank = CurrentRank();
    const int labels = static_cast<int>(listScore.size());
    if (_indexMilestoneScore >= static_cast<int>(_listMilestoneScore.size()) ||
        rank > _listMilestoneScore[_indexMilestoneScore]) {
        return;
    }
    ++_paidCount;
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::ClaimGift);
    }
    const size_t label = static_cast<size_t>(_indexMilestoneScore - 1);
    if (label < listTick.size()) {
        if (engine::GameObject* tick = listTick[label].Get()) {
            tick->SetActive(true);
        }
    }
    if (label < listGift.size()) {
        if (engine::Image* gift = listGift[label].Get()) {
            gift->sprite = sprGiftOpen;
        }
    }
    ++_indexMilestoneScore;
    if (_indexMilestoneScore >= labels + 1) {
        Init();
    }
}
