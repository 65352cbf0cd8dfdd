#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

// The developer panel (debug builds and --dev runs): its first button shows and hides the
// panel, the others wipe the preferences, toggle the daily-reward test mode and spawn a gift.
class DEVTOOL : public Singleton<DEVTOOL> {
  public:
    engine::Ref<engine::GameObject> _panel;
    // How a gift is spawned at once; the gift controller installs it when it exists. Until
    // then OnClickTestGift only says so in the log.
    std::function<void()> spawnGift;

    void OnClickShowHide();
    void OnClickDeleteData();
    void OnClickTestDaily();
    void OnClickTestGift();
};
