/*
 * Connects cosplay mode to the rest of the game. Build registers the target popup and then the
 * three screens under their ids, so that other code finds them through the registries rather than
 * by pointer; the panel and the result need a session and are left out without one. AddButtonDoll
 * is separate and works on a button that exists already.
 */
#include "game/modes/cosplay/CosplayScreensLayout.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "game/dressing/DollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/GamePlay.h"
#include "game/modes/cosplay/ButtonCosplayDollController.h"
#include "game/modes/cosplay/CosplaySceneController.h"
#include "game/modes/cosplay/CosplaySceneLayout.h"
#include "game/modes/cosplay/CosplayUI.h"
#include "game/modes/cosplay/CosplayUILayout.h"
#include "game/modes/cosplay/PopupCosplayTarget.h"
#include "game/modes/cosplay/WinLoseCosplayController.h"
#include "game/modes/cosplay/WinLoseCosplayLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/ScreenRegistry.h"

namespace {
constexpr float kButtonDollScale = 0.17f;
}

CosplaySceneController* CosplayScreensLayout::Build(engine::GameObject* mainView,
                                                    GamePlay* gamePlay) {
    if (PopupRegistry* registry = PopupRegistry::Get()) {
        registry->Register(PopupId::CosplayTarget,
                           {PopupCosplayTarget::kName, PopupCosplayTarget::Template(),
                            [](PopupOpening& opening) {
                                // The arguments are those CosplayUI passes when it opens this
                                // popup; without them, or if the popup can't be shown, Init is
                                // skipped.
                                const auto* args = opening.Args<CosplayTargetArgs>();
                                auto* popup = opening.ShowAs<PopupCosplayTarget>();
                                if (popup && args) {
                                    popup->Init(*args);
                                }
                            }},
                           true);
    }
    CosplaySceneController* screen = CosplaySceneLayout::Build(mainView);
    ScreenRegistry::Register(ScreenId::CosplayList, screen);
    if (gamePlay) {
        // Each slot is checked by itself, so a missing one costs only its own screen.
        if (engine::GameObject* controls = gamePlay->_gamePlay.Get()) {
            ScreenRegistry::Register(ScreenId::CosplayPanel,
                                     CosplayUILayout::Build(controls, gamePlay));
        }
        // Over the whole session view, controls included, which the result hides.
        if (engine::GameObject* view = gamePlay->Object().Child(0)) {
            ScreenRegistry::Register(ScreenId::CosplayResult, WinLoseCosplayLayout::Build(view));
        }
    }
    return screen;
}

void CosplayScreensLayout::AddButtonDoll(engine::Button* cosplayButton) {
    if (!cosplayButton) {
        return;
    }
    engine::GameObject* card = &cosplayButton->Object();
    // A card with a first child gets the doll inside that child; a bare card takes it directly.
    engine::GameObject* face = card->Child(0) ? card->Child(0) : card;
    DollController* girl = StartupParts::MakeDoll(face, DollType::GIRL, "ButtonCosplayDoll",
                                                  {0, -126}, kButtonDollScale);
    // Without this the doll would catch taps meant for the card.
    girl->GetAnim()->raycastTarget = false;
    // Behind the card's caption, its hair clear of the card's top edge (and of the snow lying
    // there in the Christmas look).
    girl->Object().SetAsFirstSibling();
    auto* controller = card->AddComponent<ButtonCosplayDollController>();
    // The component is added before its doll is known, so dollGirl is still unset while
    // AddComponent runs.
    controller->dollGirl = girl;
}
