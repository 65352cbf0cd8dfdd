/*
 * Fills a theme card from the battle background lists and switches its chosen marks and effects.
 * Init gives the card its index and controller and clears the marks; a tap only passes the index
 * to the controller.
 */
#include "game/dressing/ItemChooseBg.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/Slave.h"
#include "game/dressing/ChooseBgController.h"

namespace {
void SetShown(engine::GameObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
}  // namespace

void ItemChooseBg::Init(int index, ChooseBgController* controller) {
    _index = index;
    _chooseBgController = controller;
    if (DataCenter* data = DataCenter::Instance()) {
        // A negative index becomes a huge size_t here, so the range checks below reject it too.
        const size_t i = static_cast<size_t>(index);
        if (engine::Image* bg = imgBg.Get(); bg && i < data->ListSpriteBgBattle.size()) {
            bg->sprite = data->ListSpriteBgBattle[i];
        }
        if (engine::Image* name = imgNameBg.Get();
            name && i < data->ListSpriteNameBgBattle.size()) {
            // The title keeps its own proportions and shrinks to the card's width.
            const float fit = name->Transform().sizeDelta.x;
            name->sprite = data->ListSpriteNameBgBattle[i];
            if (name->sprite) {
                name->SetNativeSize();
                const float width = name->Transform().sizeDelta.x;
                // Only ever shrinks: a title 300 wide on a 240 card gets 240 / 300 = 0.8, one 200
                // wide stays at 1. The width test also avoids dividing by zero.
                const float scale = width > fit && width > 0 ? fit / width : 1.0f;
                name->Transform().localScale = {scale, scale, 1};
            }
        }
    }
    ShowHideBorderChoose(false);
    ShowHideTickChoose(false);
    if (engine::Image* hl = imgBorderHL.Get()) {
        hl->Object().SetActive(false);
    }
}

// Taps are ignored while the controller's random pick is being animated.
void ItemChooseBg::OnClickChooseItem() {
    ChooseBgController* controller = _chooseBgController.Get();
    if (!controller || controller->IsRunAnimRandom) {
        return;
    }
    controller->HandleChooseBg(_index, true);
}

void ItemChooseBg::ShowHideBorderChoose(bool show) {
    if (engine::Image* border = imgBorderChoose.Get()) {
        border->Object().SetActive(show);
    }
}

void ItemChooseBg::ShowHideTickChoose(bool show) {
    if (engine::Image* tick = imgTickChoose.Get()) {
        tick->Object().SetActive(show);
    }
}

void ItemChooseBg::ShowHideFx(bool show) {
    // Off in both cases, because a card with effects wears the highlight border instead.
    ShowHideBorderChoose(false);
    SetShown(fxAppear.Get(), show);
    if (engine::ParticleSystem* stars = starExplosion.Get()) {
        stars->Object().SetActive(show);
        if (show) {
            stars->Play();
        }
    }
    // Without this, a pending show could still fire after a hide.
    _delayedFx.Kill();
    engine::Ref<ItemChooseBg> self = this;
    // Showing waits kFxTopDelay, hiding passes a delay of 0. The card is looked up again when the
    // callback runs, as it may be gone by then.
    _delayedFx = Slave::DelayToCallCallback(show ? kFxTopDelay : 0.0f, [self, show] {
        if (ItemChooseBg* card = self.Get()) {
            SetShown(card->fxTop.Get(), show);
            if (engine::Image* hl = card->imgBorderHL.Get()) {
                hl->Object().SetActive(show);
            }
        }
    });
}
