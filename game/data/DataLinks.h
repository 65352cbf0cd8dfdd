#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

// What the player data calls in the layers above it: the remote values the outside services
// hold, the notice that the diamond balance changed and the player's word that a save failed.
// The layer that owns each service fills its link when that service is set up, so the data
// layer depends on the engine alone. One per run (engine); an empty link is skipped, as the
// service it stands for would be absent.
class DataLinks final : public engine::EngineSystem {
  public:
    // The current engine's links, installed by the run's context (Of); null before that.
    static DataLinks* Get();
    // Installs that engine's links unless it has them, for the layer that fills them.
    static DataLinks& Of(engine::Engine& engine);

    // The built-in default a remote key is declared with; nothing for an undeclared key.
    std::function<std::optional<std::string>(std::string_view)> remoteDefault;
    // The stored text of a remote JSON value, else its default; nothing for an undeclared key.
    std::function<std::optional<std::string>(std::string_view)> remoteJson;
    // Raised by every write of the diamond balance.
    std::function<void()> gemChanged;
    // Tells the player that progress could not be saved.
    std::function<void()> saveFailed;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
