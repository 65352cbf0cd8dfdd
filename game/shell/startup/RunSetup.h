#pragma once
#include <filesystem>
#include <memory>

namespace engine {
class AudioDevice;
class AudioSystem;
class Engine;
class EventSystem;
class LayoutSystem;
class Platform;
class Renderer;
class Resources;
class UiRenderSystem;
}  // namespace engine

class GameContext;

namespace game {

// What a run is made of besides the engine itself: the executable passes the desktop platform,
// its window's or the off-screen renderer and the sound device; tests and benchmarks pass
// fakes. Everything else is the same for every run.
struct RunParts {
    std::unique_ptr<engine::Platform> platform;
    engine::Renderer* renderer = nullptr;  // outlives the engine
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    std::shared_ptr<engine::AudioDevice> audio;  // none: a silent device
};

// The shapes (width / height) the game is laid out for, from a tall phone to a tablet. A
// window outside them shows the game at the nearest of them, centred, with a backdrop beside.
inline constexpr float kNarrowestAspect = 9.0f / 21.0f;
inline constexpr float kWidestAspect = 3.0f / 4.0f;

// The systems SetUpRun installed.
struct RunSystems {
    engine::Platform* platform = nullptr;
    engine::Resources* resources = nullptr;
    engine::EventSystem* input = nullptr;
    engine::LayoutSystem* layout = nullptr;
    engine::UiRenderSystem* ui = nullptr;
    engine::AudioSystem* audio = nullptr;
    GameContext* context = nullptr;
};

// The shell's link tables and registries (popup templates, screens, the shell's and home's
// links), which SetUpRun installs; a test world that stands in for a run installs them too.
void InstallShellTables(engine::Engine& engine);

// Installs the systems of a run of the game on the engine, in the order they run each frame:
// platform bridges, content, input, layout, UI drawing, sound, then the game's context (the
// preference store and save files in dataDir, with the services' tables) and the shell's tables.
// The one place the executable, the test worlds of whole runs and the benchmarks set a run up, so
// none of them can leave a system out.
RunSystems SetUpRun(engine::Engine& engine, RunParts parts);

}  // namespace game
