/*
 * Picks random locked items and runs the gift box that offers them. Awake builds the box if none
 * is assigned, Start hides it, SpawnGift sends it down the screen, and a tap ends the drift and
 * opens the gift popup with a fresh pick. The box object and its tween are the shared state: a new
 * drift or a tap first kills the old tween.
 */
#include "game/progression/GiftController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/UserData.h"
#include "game/progression/GiftControllerLayout.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/UIManager.h"

std::vector<ItemData> GiftController::GetListItemUnlock() {
    std::vector<ItemData> result;
    UserData* userData = UserData::Instance();
    if (!userData) return result;
    std::vector<ItemData> videoPool;
    std::vector<ItemData> diamondPool;
    // The save keeps one character per item: its position is the item's index and its digit the
    // state. The conversion holds only for states 0 to 9.
    const char lockAds = static_cast<char>('0' + static_cast<int>(Configs::STATE_ITEM::LOCK_ADS));
    const char lockDiamond =
        static_cast<char>('0' + static_cast<int>(Configs::STATE_ITEM::LOCK_DIAMOND));
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        for (int type = static_cast<int>(Configs::ITEM_TYPE::SKIN);
             type <= static_cast<int>(Configs::ITEM_TYPE::GRADIENT); ++type) {
            const auto itemType = static_cast<Configs::ITEM_TYPE>(type);
            const std::string states = userData->GetDataByItemType(itemType, doll);
            for (size_t i = 0; i < states.size(); ++i) {
                if (states[i] == lockAds) {
                    videoPool.emplace_back(itemType, static_cast<int>(i), doll);
                } else if (states[i] == lockDiamond) {
                    diamondPool.emplace_back(itemType, static_cast<int>(i), doll);
                }
            }
        }
    }
    // The pools are not mixed: with one video-locked item and ten diamond-locked ones the result
    // is that single item.
    std::vector<ItemData>& pool = !videoPool.empty() ? videoPool : diamondPool;
    engine::Engine* engine = engine::Engine::Current();
    const size_t take = std::min<size_t>(2, pool.size());
    for (size_t n = 0; n < take; ++n) {
        const int index = engine ? engine->Rng().Range(0, static_cast<int>(pool.size())) : 0;
        result.push_back(pool[static_cast<size_t>(index)]);
        // Removing the pick keeps the second one different. Without an engine the index is 0, so
        // the first two of the pool are taken in order.
        pool.erase(pool.begin() + index);
    }
    return result;
}

void GiftController::Awake() {
    if (!_gift.Get()) {
        GiftControllerLayout::Build(*this);
    }
}

void GiftController::Start() {
    if (engine::GameObject* gift = _gift.Get()) gift->SetActive(false);
}

bool GiftController::IsGiftShown() const {
    engine::GameObject* gift = _gift.Get();
    return gift && gift->ActiveSelf();
}

void GiftController::SpawnGift() {
    engine::GameObject* gift = _gift.Get();
    if (!gift) return;
    // A drift still running would keep moving the box and hide it at its own end, cutting the new
    // one short.
    _move.Kill();
    engine::Engine* engine = engine::Engine::Current();
    // One world unit is 100 canvas units.
    const float x = (engine ? engine->Rng().Range(-1.0f, 1.0f) : 0.0f) * 100;
    gift->SetActive(true);
    gift->Transform().SetPosition({x, _startPos.y});
    // The box may be gone before the 15 seconds are over, so the callback checks a Ref instead of
    // holding the pointer.
    engine::Ref<engine::GameObject> box = gift;
    _move = engine::tweens::DOMove(gift, {x, _endPos.y}, kMoveSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([box] {
                    if (engine::GameObject* g = box.Get()) g->SetActive(false);
                });
}

void GiftController::OnClickBtnGift() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
        sfx->PlaySound(Configs::SOUND_INDEX::GIFTOPEN, 1);
    }
    HomeLinks::Call(&HomeLinks::offHand);
    _move.Kill();
    if (engine::GameObject* gift = _gift.Get()) gift->SetActive(false);
    // The list can be empty when nothing is locked; the popup still opens with the bonus diamonds.
    const std::vector<ItemData> items = GetListItemUnlock();
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::Gift, PopupGiftArgs{items, kBonusDiamond});
    }
}
