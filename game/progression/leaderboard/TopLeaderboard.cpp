/*
 * Fills the podium from the end of a list sorted worst to best: with 1000 entries, places one to
 * three come from indexes 999, 998 and 997.
 */
#include "game/progression/leaderboard/TopLeaderboard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"

void TopLeaderboard::InitTop3(const std::vector<UserLeaderBoardData>& listData) {
    DataCenter* dataCenter = DataCenter::Instance();
    for (size_t place = 0; place < 3; ++place) {
        // Checked before the subtraction, which would wrap around on a shorter list; a missing
        // place gets an empty name and keeps its avatar picture.
        const bool has = place < listData.size();
        const UserLeaderBoardData* row = has ? &listData[listData.size() - 1 - place] : nullptr;
        if (engine::Text* name = txtName[place].Get()) {
            name->SetText(row ? row->userName : "");
        }
        engine::Image* avatar = imgAvatar[place].Get();
        if (avatar && row && dataCenter && row->userAvatar >= 0 &&
            row->userAvatar < static_cast<int>(dataCenter->_listAvatar.size())) {
            avatar->sprite = dataCenter->_listAvatar[static_cast<size_t>(row->userAvatar)];
        }
    }
}
