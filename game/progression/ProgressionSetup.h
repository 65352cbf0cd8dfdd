#pragma once

namespace engine {
class Engine;
}

// Puts the progression layer into a run: registers its popups (keeping templates registered
// before) and the system that builds the gift box and the review request once the main scene
// is there and lends the box to the developer panel.
struct ProgressionSetup {
    static void Install(engine::Engine& engine);
};
