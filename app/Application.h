#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/Script.h"

namespace engine {
class Engine;
class Window;
class SdlRenderer;
class FileLogSink;
}  // namespace engine

namespace app {

// One run of the game: builds the engine and its systems from the options, then plays in a
// window on the real clock or headless on the virtual clock (60 steps a second, as fast as the
// machine goes), optionally driven by a script or the demo tour.
class Application {
  public:
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The process exit code.
    int Run();
    // The options as the run used them, with the folders it chose filled in.
    const Options& RunOptions() const { return _options; }

  private:
    bool Setup();
    int DumpPrefs() const;
    int RunLoop(std::optional<ParsedScript> script);

    Options _options;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::SdlRenderer> _headlessRenderer;
    bool SetupGame();

    std::shared_ptr<engine::FileLogSink> _fileLog;
};

}  // namespace app
