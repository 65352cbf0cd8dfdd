/*
 * Waits for the main scene, then creates the gift box and the review object if they are missing
 * and gives the developer tool a way to spawn a gift. This happens once per system, in an early
 * frame phase.
 */
#include "game/progression/ProgressionSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/data/Configs.h"
#include "game/progression/GiftController.h"
#include "game/progression/InAppReview.h"
#include "game/shell/dev/DEVTOOL.h"

void ProgressionSystem::OnFrame(engine::Engine& engine, engine::FramePhase phase) {
    if (_done || phase != engine::FramePhase::Early ||
        engine.ActiveScene().Index() != static_cast<int>(Configs::SCENE_INDEX::MAIN)) {
        return;
    }
    // Set before the work, so later frames return at the check above and the setup is not tried
    // again.
    _done = true;
    // The main scene's progression managers, unless the run has them already: the gift box and
    // the store-review request.
    GiftController* gift = GiftController::Instance();
    if (!gift) {
        gift = engine::GameObject::Create("GiftController")->AddComponent<GiftController>();
    }
    if (!InAppReview::Exists()) {
        engine::GameObject::Create("InAppReview")->AddComponent<InAppReview>();
    }
    DEVTOOL* devTool = DEVTOOL::Instance();
    if (devTool && gift) {
        // The tool's callback may outlive the box, so it holds a reference and does nothing once
        // the box is gone.
        engine::Ref<GiftController> box = gift;
        devTool->spawnGift = [box] {
            if (GiftController* g = box.Get()) g->SpawnGift();
        };
    }
}
