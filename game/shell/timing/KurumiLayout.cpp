/*
 * Builds a Kurumi object under the given parent and gives it a separately created blocking panel,
 * which BlockUI later shows and hides.
 */
#include "game/shell/timing/KurumiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BlockingPanel.h"
#include "game/shell/timing/Kurumi.h"

Kurumi* BuildKurumi(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("Kurumi", parent);
    auto* kurumi = object->AddComponent<Kurumi>();
    // Without a panel the component is still returned, and BlockUI then only logs a warning.
    if (engine::BlockingPanel* panel = engine::BlockingPanel::Create("BlockScreen")) {
        panel->Object().MarkPersistent();
        kurumi->SetBlockScreen(panel->GetGameObject());
    }
    return kurumi;
}
