#pragma once
#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

// The outside services of a desktop run: the command line chooses where the remote
// configuration comes from (a file or an http(s) URL, fetched off the main thread), whether
// there is network, how the local ad network and the local consent back end answer. The
// game's own start-up chain (built with the first scene) then brings them up.
class DesktopServices {
  public:
    // Applies the options to the run's service settings; call before the first scene loads.
    static void Configure(engine::Engine& engine, const Options& options);
};

}  // namespace app
