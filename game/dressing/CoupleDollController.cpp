/*
 * Manages the girl and boy dolls as a pair: where they stand, which are shown, which one is being
 * edited and what both are wearing. _isChooseDollGirl holds the choice, and RefrshUI turns it into
 * _dollChoosen, which GetDoll returns. InitDoll sets all this up for a game mode, and swapping or
 * choosing a doll goes through AfterDollChosen, which also renews the session's tab list. Either
 * doll may be missing and is then skipped. The outfit lists are also read here for the item count
 * and the tracking events.
 */
#include "game/dressing/CoupleDollController.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/data/CategoryTable.h"
#include "game/data/DataCenter.h"
#include "game/data/GameModes.h"
#include "game/data/Slave.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/services/SDKManager.h"

namespace {

// Moves the doll sideways only; its height is read back and kept.
void PlaceX(DollController* doll, float x) {
    if (!doll) {
        return;
    }
    engine::RectTransform& rt = doll->Transform();
    engine::Vec2 p = rt.LocalPosition();
    p.x = x;
    rt.SetLocalPosition(p);
}

void Show(DollController* doll, bool shown) {
    if (doll) {
        doll->Object().SetActive(shown);
    }
}

}  // namespace

CoupleDollController::CoupleDollController(DollController* girl, DollController* boy)
    : dollGirl(girl), dollBoy(boy) {}

DollController* CoupleDollController::GetDoll() const {
    return _dollChoosen.Get();
}
DollController* CoupleDollController::GetDollGirl() const {
    return dollGirl.Get();
}
DollController* CoupleDollController::GetDollBoy() const {
    return dollBoy.Get();
}

// Remembers where the dolls stand side by side. This has to happen before the first
// ResetPositionDoll, which may move both to 0 and needs these values to part them again.
void CoupleDollController::Awake() {
    if (DollController* girl = dollGirl.Get()) {
        _dollGirlPosX = girl->Transform().LocalPosition().x;
    }
    if (DollController* boy = dollBoy.Get()) {
        _dollBoyPosX = boy->Transform().LocalPosition().x;
    }
}

void CoupleDollController::InitDoll(Configs::GAME_MODE mode, int indexDollEdit, DollType dollType) {
    _indexDollEdit = indexDollEdit;
    // Set before RefrshUI, which derives the chosen doll from it; the background call at the end
    // relies on that doll.
    _isChooseDollGirl = dollType == DollType::GIRL;
    ResetPositionDoll(mode);
    ShowHideDoll(mode, dollType);
    RefrshUI(false);
    ResetSkinCoupleDoll();
    if (DollController* doll = GetDoll()) {
        doll->ShowHideBackground(GameModes::Of(mode).showsBackgrounds);
    }
}

void CoupleDollController::InitDataCoupleDoll(const std::vector<std::string>& girlData,
                                              const std::vector<std::string>& boyData) {
    if (DollController* boy = dollBoy.Get()) {
        boy->SetDollData(boyData);
    }
    if (DollController* girl = dollGirl.Get()) {
        girl->SetDollData(girlData);
    }
}

// Only the doll of the given type is changed; the other keeps its outfit.
void CoupleDollController::InitDataSingleDoll(const std::vector<std::string>& data,
                                              DollType dollType) {
    DollController* doll = dollType == DollType::GIRL ? dollGirl.Get() : dollBoy.Get();
    if (doll) {
        doll->SetDollData(data);
    }
}

// Colours go girl to girl and boy to boy; a pair with a doll missing on either side is left out.
void CoupleDollController::CopyColorsFrom(const CoupleDollController& other) {
    for (auto [to, from] : {std::pair{GetDollGirl(), other.GetDollGirl()},
                            std::pair{GetDollBoy(), other.GetDollBoy()}}) {
        if (to && from) {
            to->SetColors(from->GetColors());
        }
    }
}

void CoupleDollController::ResetSkinCoupleDoll() {
    if (DollController* girl = dollGirl.Get()) {
        girl->ResetSkin();
    }
    if (DollController* boy = dollBoy.Get()) {
        boy->ResetSkin();
    }
}

void CoupleDollController::RandomSkinCouple() {
    if (DollController* girl = dollGirl.Get()) {
        girl->RandomSkin();
    }
    if (DollController* boy = dollBoy.Get()) {
        boy->RandomSkin();
    }
}

void CoupleDollController::RandomSkinSetHome() {
    if (DollController* girl = dollGirl.Get()) {
        girl->SetDollItemSetHome();
    }
    if (DollController* boy = dollBoy.Get()) {
        boy->SetDollItemSetHome();
    }
}

void CoupleDollController::RandomSkinSetVersus() {
    if (DollController* girl = dollGirl.Get()) {
        girl->SetDollItemSetVersus();
    }
    if (DollController* boy = dollBoy.Get()) {
        boy->SetDollItemSetVersus();
    }
}

void CoupleDollController::LoadDataFirst() {
    if (DollController* girl = dollGirl.Get()) {
        girl->LoadDataFirst();
    }
    if (DollController* boy = dollBoy.Get()) {
        boy->LoadDataFirst();
    }
}

// Makes the flagged doll the chosen one, applies its outfit again and brings it in front of the
// other. Passing true is for a change of doll by the player: it plays the scale effect and keeps
// the current skin.
void CoupleDollController::RefrshUI(bool isRunFxScale) {
    _dollChoosen = _isChooseDollGirl ? dollGirl : dollBoy;
    DollController* doll = _dollChoosen.Get();
    if (!doll) {
        return;
    }
    // An edit index of -1 resets the skin first, but only on the quiet refresh from InitDoll, so
    // swapping dolls during a session does not trigger this reset.
    if (!isRunFxScale && _indexDollEdit == -1) {
        doll->ResetSkin();
    }
    // A copy: the doll refills its own list while it applies one.
    const std::vector<std::string> data = doll->GetDollData();
    doll->SetDollData(data);
    if (isRunFxScale) {
        doll->RunFxScale();
    }
    doll->Object().SetAsLastSibling();
}

void CoupleDollController::SwapDoll() {
    _isChooseDollGirl = !_isChooseDollGirl;
    AfterDollChosen();
}

void CoupleDollController::ChooseDollGirl() {
    _isChooseDollGirl = true;
    AfterDollChosen();
}

void CoupleDollController::ChooseDollBoy() {
    _isChooseDollGirl = false;
    AfterDollChosen();
}

// The choice is refreshed first, so GetDoll already returns the new doll when the session rebuilds
// its tabs. Without a session only the dolls change.
void CoupleDollController::AfterDollChosen() {
    RefrshUI(true);
    if (DressUpSession* session = DressUpSession::Current()) {
        session->InitListCatalouge();
    }
}

// Modes with one centred doll put both at x = 0, which works because ShowHideDoll hides the other
// one. The two methods test the same mode flag and have to stay in step.
void CoupleDollController::ResetPositionDoll(Configs::GAME_MODE mode) {
    if (GameModes::Of(mode).oneDollCentred) {
        PlaceX(dollGirl.Get(), 0);
        PlaceX(dollBoy.Get(), 0);
    } else {
        PlaceX(dollGirl.Get(), _dollGirlPosX);
        PlaceX(dollBoy.Get(), _dollBoyPosX);
    }
}

void CoupleDollController::ShowHideDoll(Configs::GAME_MODE mode, DollType dollType) {
    if (GameModes::Of(mode).oneDollCentred) {
        Show(dollGirl.Get(), dollType == DollType::GIRL);
        Show(dollBoy.Get(), dollType == DollType::BOY);
    } else {
        Show(dollGirl.Get(), true);
        Show(dollBoy.Get(), true);
    }
}

// Counts the slots of an outfit that hold a real choice. The slot's position is the category
// number; empty slots and categories not counted as chosen are passed over, and a link without an
// item number is logged and skipped.
int CoupleDollController::CountItemsChoosed(const std::vector<std::string>& dollData) {
    int count = 0;
    for (size_t i = 0; i < dollData.size(); ++i) {
        const std::string& link = dollData[i];
        const CategoryTable::Row* row = CategoryTable::Find(static_cast<int>(i));
        if (link.empty() || (row && !row->countedAsChosen)) {
            continue;
        }
        const std::optional<int> code = DataCenter::ItemNumberOf(link);
        if (!code) {
            engine::Log::Warning("Skin link \"" + link + "\" does not end in an item code.");
            continue;
        }
        // In a must-have category item 1 does not count: code 1 adds nothing and code 2 adds one.
        // Elsewhere, also for a slot without a table row, code 1 is enough and code 0 is not.
        const int least = row && row->mustHave ? 2 : 1;
        if (*code >= least) {
            ++count;
        }
    }
    return count;
}

// Adds up both dolls whether shown or not, so in a mode with one doll the hidden doll's outfit
// counts too.
int CoupleDollController::GetTotalItemChoosed() const {
    int total = 0;
    if (DollController* girl = dollGirl.Get()) {
        total += CountItemsChoosed(girl->GetDollData());
    }
    if (DollController* boy = dollBoy.Get()) {
        total += CountItemsChoosed(boy->GetDollData());
    }
    return total;
}

// Names one event for each reported category the doll has filled, in table order. Unlike the count
// above, there is no lowest item number here.
std::vector<std::string> CoupleDollController::ItemsUsedEvents(
    const std::vector<std::string>& dollData, DollType dollType) {
    const std::string prefix =
        dollType == DollType::GIRL ? "ev_complete_girl_item_" : "ev_complete_boy_item_";
    std::vector<std::string> events;
    for (const CategoryTable::Row& row : CategoryTable::Rows()) {
        if (!row.reportedOnComplete) {
            continue;
        }
        const Configs::ITEM_TYPE type = row.type;
        const size_t index = static_cast<size_t>(type);
        // An outfit list shorter than the table is allowed; categories past its end count as
        // empty.
        if (index >= dollData.size() || dollData[index].empty()) {
            continue;
        }
        const std::optional<int> code = DataCenter::ItemNumberOf(dollData[index]);
        if (!code) {
            engine::Log::Warning("Skin link \"" + dollData[index] +
                                 "\" does not end in an item code.");
            continue;
        }
        // The tab number is the category plus one: item 12 in category 3 on the girl gives
        // "ev_complete_girl_item_12_tab_4".
        events.push_back(prefix + std::to_string(*code) + "_tab_" +
                         std::to_string(static_cast<int>(type) + 1));
    }
    return events;
}

// Gathers the girl's events and then the boy's, and sends them in that order. A hidden doll is
// reported as well, as visibility is not looked at.
void CoupleDollController::LogEventItemsUsed() const {
    std::vector<std::string> events;
    if (DollController* girl = dollGirl.Get()) {
        events = ItemsUsedEvents(girl->GetDollData(), DollType::GIRL);
    }
    if (DollController* boy = dollBoy.Get()) {
        for (std::string& name : ItemsUsedEvents(boy->GetDollData(), DollType::BOY)) {
            events.push_back(std::move(name));
        }
    }
    for (const std::string& name : events) {
        QuillmereSDK::SDKManager::AddTrackingEvent(name);
    }
}
