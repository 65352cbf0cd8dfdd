#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

// The outside services of a desktop run, until the game's own service start-up drives them:
// the remote configuration answers with the values of --remote-config (read once, checked
// against the declared keys when they are stored), the analytics back end is ready at once,
// there is no consent form to wait for, and the rewarded video answers as --ads says.
class DesktopServices {
  public:
    // When the simulated remote configuration answers, in seconds after the start.
    static constexpr int kRemoteAnswerMs = 400;
    // How long a simulated rewarded video plays before it answers.
    static constexpr int kVideoMs = 1500;

    // Reads the served values: an object of key to value. Nothing (and a message in error)
    // when the file is unreadable or not such an object.
    static std::optional<nlohmann::json> ReadRemoteValues(const std::string& path,
                                                          std::string& error);

    // Starts the services on the engine's scheduler. remoteValues: the served values, or
    // nothing when the service is unreachable (no file).
    static void Start(engine::Engine& engine, std::optional<nlohmann::json> remoteValues,
                      AdsMode ads);

    // Stores every served value that is declared, in declaration order; undeclared keys and
    // values of the wrong kind are logged and skipped. Returns how many were stored.
    static int StoreRemoteValues(const nlohmann::json& values);
};

}  // namespace app
