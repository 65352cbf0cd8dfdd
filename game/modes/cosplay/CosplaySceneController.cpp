/*
 * Fills and runs the list of cosplay targets. Start launches a warm-up that waits for the records,
 * builds the first entries and draws them once, and it subscribes to balance changes. Init builds
 * the whole list, writes the balance and starts the slide-in; entries made by the warm-up are
 * reused, since both go through BuildList and the same entry vector. Visibility is that of the
 * first child, the view, so hiding the list leaves this component's own object as it is.
 */
#include "game/modes/cosplay/CosplaySceneController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/UserData.h"
#include "game/modes/Home.h"
#include "game/modes/cosplay/CosplayShell.h"
#include "game/modes/cosplay/ItemCosplay.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/ScreenRegistry.h"

namespace {

// Takes a checked reference because the screen may be destroyed during the delay; the pointer is
// fetched only after the wait.
engine::Routine SlideButtons(engine::Ref<CosplaySceneController> screen) {
    co_await engine::Delay(Configs::TIME_MOVE_BUTTON);
    CosplaySceneController* self = screen.Get();
    if (!self) {
        co_return;
    }
    if (engine::GameObject* home = self->_btnHome.Get()) {
        engine::tweens::DOAnchorPosX(home, CosplaySceneController::kBtnHomeEndX,
                                     CosplaySceneController::kSlideSeconds);
    }
    if (engine::GameObject* coins = self->_coinZone.Get()) {
        engine::tweens::DOAnchorPosX(coins, CosplaySceneController::kCoinZoneEndX,
                                     CosplaySceneController::kSlideSeconds);
    }
}

}  // namespace

void CosplaySceneController::Start() {
    StartRoutine(WarmUpWhenLoaded());
    if (EventManager* events = EventManager::Instance()) {
        engine::Ref<CosplaySceneController> self = this;
        _gemConnection = events->_updateGem.Connect([self] {
            if (CosplaySceneController* screen = self.Get()) {
                screen->UpdateGem();
            }
        });
    }
}

void CosplaySceneController::Show(bool isShow) {
    if (engine::GameObject* view = Object().Child(0)) {
        view->SetActive(isShow);
    }
}

bool CosplaySceneController::IsShown() const {
    engine::GameObject* view = Object().Child(0);
    return view && view->ActiveSelf();
}

void CosplaySceneController::Init() {
    BuildList();
    UpdateGem();
    SlideButtonsIn();
}

engine::Routine CosplaySceneController::WarmUpWhenLoaded() {
    // The second condition ends the wait when loading finishes with no records, which would
    // otherwise keep this routine waiting for good.
    co_await engine::WaitUntil([] {
        UserData* userData = UserData::Instance();
        return (userData && userData->cosplayData.GetDataCount() > 0) || Home::IsLoadingFinished();
    });
    _isWarmedUp = true;
    engine::GameObject* view = Object().Child(0);
    // An active view is already in use, and a short build now would hide its entries beyond the
    // limit.
    if (!view || view->ActiveSelf()) {
        co_return;
    }
    BuildList(EntriesInView());
    // Shown from the end of one frame, after its drawing, to the middle of the next, before
    // its drawing, so it never reaches the screen: the grey pictures' updates set up the
    // shared grey pages, which the drawing below then fills once for all of them.
    co_await engine::EndOfFrame();
    view->SetActive(true);
    co_await engine::NextFrame();
    // Something else may have hidden the view during the frame; it then stays hidden and the
    // drawing is skipped.
    if (!view->ActiveSelf()) {
        co_return;
    }
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    if (ui && _contentHolder.Get()) {
        // Drawn small: what matters is that every picture's atlas pages get made.
        const engine::Vec2 size = Object().Transform().Size();
        ui->RenderArea({-size.x / 2, -size.y / 2, size.x, size.y}, 8, 8, _contentHolder.Get());
    }
    // If the list came to the front meanwhile, hiding it here would close it under the player.
    if (ScreenRegistry::Front() != ScreenId::CosplayList) {
        view->SetActive(false);
    }
}

// Rows that fit below the top padding, rounded up, plus one spare. A viewport 1500 high gives
// (1500 - 24) / 524 = 2.8, so 3 rows and 1 more, 12 entries; without a viewport the height counts
// as 0 and one row of 3 remains.
int CosplaySceneController::EntriesInView() const {
    const engine::GameObject* content = _contentHolder.Get();
    const engine::GameObject* viewport = content ? content->Parent() : nullptr;
    const float height = viewport ? viewport->Transform().Size().y : 0;
    const int rows = static_cast<int>(
        std::ceil(std::max(0.0f, height - kPaddingTop) / (kCellSize.y + kSpacing.y)));
    return (rows + 1) * kColumns;
}

// Entries are spawned only for indexes the vector doesn't hold yet, so a later call sets up the
// existing ones again and adds the rest. A negative limit takes every record; without user data or
// content the count is 0 and the existing entries are hidden.
void CosplaySceneController::BuildList(int limit) {
    UserData* userData = UserData::Instance();
    engine::GameObject* content = _contentHolder.Get();
    const int records = userData && content ? userData->cosplayData.GetDataCount() : 0;
    const int count = limit < 0 ? records : std::min(records, limit);
    for (int index = 0; index < count; ++index) {
        const UserCosplayData* record = userData->cosplayData.GetCosplayByIndex(index);
        if (!record) {
            continue;
        }
        if (index >= static_cast<int>(_listItemCosplay.size())) {
            engine::GameObject* entry =
                engine::ObjectPool::Get().Spawn(_itemCosplayPrefab, content);
            ItemCosplay* item = entry ? entry->GetComponent<ItemCosplay>() : nullptr;
            if (!item) {
                engine::Log::Error("Cosplay: the entry template did not build an entry.");
                break;
            }
            entry->SetName("ItemCosplay" + std::to_string(index));
            PlaceEntry(entry, index);
            _listItemCosplay.emplace_back(item);
        }
        ItemCosplay* item = _listItemCosplay[static_cast<size_t>(index)].Get();
        if (item) {
            item->Object().SetActive(true);
            item->Init(index, *record);
        }
    }
    for (size_t i = static_cast<size_t>(count); i < _listItemCosplay.size(); ++i) {
        if (ItemCosplay* item = _listItemCosplay[i].Get()) {
            item->Object().SetActive(false);
        }
    }
    if (content) {
        // Sized from all records, not from the limit, so the scroll range is right after a partial
        // build too. Seven records make (7 + 2) / 3 = 3 rows: 48 + 3 × 500 + 2 × 24 = 1596.
        const int rows = (records + kColumns - 1) / kColumns;
        content->Transform().sizeDelta.y = kPaddingTop * 2 +
                                           static_cast<float>(rows) * kCellSize.y +
                                           static_cast<float>(std::max(0, rows - 1)) * kSpacing.y;
    }
}

// The grid is centred on the content's top middle: 3 cells and 2 gaps are 1030 wide, so the column
// centres lie at -350, 0 and 350. Index 4 is column 1, row 1, at x 0 and y -24 - 524 = -548.
void CosplaySceneController::PlaceEntry(engine::GameObject* entry, int index) const {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float width = kColumns * kCellSize.x + (kColumns - 1) * kSpacing.x;
    engine::RectTransform& rt = entry->Transform();
    rt.SetAnchor({0.5f, 1});
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = kCellSize;
    rt.anchoredPosition = {-width / 2 + kCellSize.x / 2 + column * (kCellSize.x + kSpacing.x),
                           -kPaddingTop - row * (kCellSize.y + kSpacing.y)};
}

// Puts both at their start at once; the tweens towards the end positions begin later, in
// SlideButtons.
void CosplaySceneController::SlideButtonsIn() {
    if (engine::GameObject* home = _btnHome.Get()) {
        home->Transform().anchoredPosition.x = kBtnHomeStartX;
    }
    if (engine::GameObject* coins = _coinZone.Get()) {
        coins->Transform().anchoredPosition.x = kCoinZoneStartX;
    }
    StartRoutine(SlideButtons(this));
}

void CosplaySceneController::UpdateGem() {
    UserData* userData = UserData::Instance();
    engine::Text* text = _txtGem.Get();
    if (userData && text) {
        text->SetText(std::to_string(static_cast<long long>(std::lround(userData->Gem()))));
    }
}

void CosplaySceneController::OnClickBtnFreeDiamond() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::FreeDiamond);
    }
}

void CosplaySceneController::OnClickClose() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    // Back to home as it was left, without showing it afresh.
    ScreenRegistry::Show(ScreenId::Home,
                         {.behindCover = true, .then = [] {
                              ScreenRegistry::Find<Home>(ScreenId::Home)->RunFxButtons();
                          }});
}
