/*
 * Fills one leaderboard row and animates its two numbers. Init sets everything at once; UpdateRank
 * and UpdateHeart then either jump to the new value or start a stepped routine, and each counter
 * has its own routine id so one can be restarted without touching the other.
 */
#include "game/progression/leaderboard/ItemLeaderboard.h"

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/shell/ui/Kurisu.h"

void ItemLeaderboard::Init(const UserLeaderBoardData& data) {
    // Rows are pooled, so a count left from the previous use would write its old numbers over the
    // new ones.
    StopRoutine(_rankRoutine);
    StopRoutine(_heartRoutine);
    // A stopped count never reaches its own last line, so the flag is set here for whoever waits
    // on it.
    IsFinishRunFxUpRank = true;
    _data = data;
    _isPlayer = data.isPlayer;
    ShowRank(data.userRank);
    _rank = data.userRank;
    ShowHeart(data.numHeart);
    _heart = data.numHeart;
    if (engine::Text* name = txtName.Get()) {
        name->SetText(data.userName);
    }
    if (engine::Image* bg = imgBg.Get()) {
        bg->sprite = _isPlayer ? sprBgOfMe : sprBgNormal;
    }
    if (engine::Image* avatar = imgAvatar.Get()) {
        DataCenter* dataCenter = DataCenter::Instance();
        const auto* avatars = dataCenter ? &dataCenter->_listAvatar : nullptr;
        // An index outside the avatar list leaves the picture as it was.
        if (avatars && data.userAvatar >= 0 &&
            data.userAvatar < static_cast<int>(avatars->size())) {
            avatar->sprite = (*avatars)[static_cast<size_t>(data.userAvatar)];
        }
    }
}

void ItemLeaderboard::ShowRank(int rank) {
    if (engine::Text* index = txtIndex.Get()) {
        index->SetText(Kurisu::WithPrefix("#", rank));
    }
}

void ItemLeaderboard::ShowHeart(int heart) {
    if (engine::Text* hearts = txtNumHeart.Get()) {
        hearts->SetText(std::to_string(heart));
    }
}

// Takes a difference, unlike UpdateHeart, which takes the final total; climbing ten places is -10.
// During a timed count _rank keeps the starting value, so GetRank is current only once
// IsFinishRunFxUpRank is true.
void ItemLeaderboard::UpdateRank(int numRank, float time) {
    StopRoutine(_rankRoutine);
    if (time <= 0) {
        _rank += numRank;
        ShowRank(_rank);
        IsFinishRunFxUpRank = true;
        return;
    }
    IsFinishRunFxUpRank = false;
    _rankRoutine = StartRoutine(CountRank(_rank, _rank + numRank, time));
}

void ItemLeaderboard::UpdateHeart(int numHeart, float time) {
    StopRoutine(_heartRoutine);
    if (time <= 0) {
        _heart = numHeart;
        ShowHeart(_heart);
        return;
    }
    _heartRoutine = StartRoutine(CountHeart(_heart, numHeart, time));
}

engine::Routine ItemLeaderboard::CountRank(int from, int to, float time) {
    for (int step = 1; step <= kCounterSteps; ++step) {
        co_await engine::WaitSeconds(time / kCounterSteps);
        const float t = static_cast<float>(step) / kCounterSteps;
        // Each step is computed from the two ends, so rounding doesn't add up: from 950 to 940,
        // step 3 shows 947 and step 10 shows exactly 940.
        ShowRank(static_cast<int>(std::lround(from + (to - from) * t)));
    }
    _rank = to;
    IsFinishRunFxUpRank = true;
}

engine::Routine ItemLeaderboard::CountHeart(int from, int to, float time) {
    for (int step = 1; step <= kCounterSteps; ++step) {
        co_await engine::WaitSeconds(time / kCounterSteps);
        const float t = static_cast<float>(step) / kCounterSteps;
        ShowHeart(static_cast<int>(std::lround(from + (to - from) * t)));
    }
    _heart = to;
}
