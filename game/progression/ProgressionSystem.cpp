#include "game/progression/ProgressionSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/data/Configs.h"
#include "game/progression/GiftController.h"
#include "game/shell/dev/DEVTOOL.h"

void ProgressionSystem::OnFrame(engine::Engine& engine, engine::FramePhase phase) {
    if (_done || phase != engine::FramePhase::Early ||
        engine.ActiveScene().Index() != static_cast<int>(Configs::SCENE_INDEX::MAIN)) {
        return;
    }
    _done = true;
    GiftController* gift = GiftController::Instance();
    // Looked up rather than DEVTOOL::Instance(), which would make a panel in a run without one.
    DEVTOOL* devTool = nullptr;
    engine.ForEachRoot([&](engine::GameObject& root) {
        if (!devTool) devTool = root.GetComponentInChildren<DEVTOOL>(true);
    });
    if (devTool && gift) {
        engine::Ref<GiftController> box = gift;
        devTool->spawnGift = [box] {
            if (GiftController* g = box.Get()) g->SpawnGift();
        };
    }
}
