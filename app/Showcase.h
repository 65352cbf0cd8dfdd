#pragma once

namespace engine {
class Engine;
}

namespace app {

// A small scene that shows what the engine does: buttons with a press animation, a tweened
// panel, a scroll list of 200 rows, a text field and a particle burst. It is the scene of
// `--showcase`, and the scene every engine feature can be scripted against.
void RegisterShowcaseScene(engine::Engine& engine, int index);

}  // namespace app
