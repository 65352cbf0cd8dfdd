#pragma once

namespace engine {
class Engine;
}

// Puts the progression layer into a run: registers its popups (keeping templates registered
// before) and the system that builds the gift box once the main scene is there and lends it to
// the developer panel.
struct ProgressionSetup {
    static void Install(engine::Engine& engine);
};
