#pragma once
#include <string>

#include "game/shell/screens/IScreen.h"

namespace engine {
class GameObject;
}

class CoupleDollController;

// The versus introduction as the dress-up session sees it: shown when a battle is confirmed,
// with the dressed couple, the opponent's name and the scoring and result screens it leads to.
class IVersusSceneController : public IScreen {
  public:
    virtual void Init(CoupleDollController* coupleDoll, const std::string& nameBot,
                      engine::GameObject* battleScene, engine::GameObject* winLose) = 0;
};
