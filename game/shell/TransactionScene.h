#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/Singleton.h"

// Where the screens of the main scene find the gallery, the cosplay list and the battle
// background chooser. The screens' own components come with those screens; until then the
// registry holds their objects.
class TransactionScene : public Singleton<TransactionScene> {
  public:
    engine::Ref<engine::GameObject> _gallerySceneController;
    engine::Ref<engine::GameObject> _cosplayScene;
    engine::Ref<engine::GameObject> chooseBgBattleScene;
};
