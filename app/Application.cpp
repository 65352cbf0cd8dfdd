/*
 * Takes the program from its options to an exit code: Run() prepares logging, folders and the
 * script, Setup() builds the window or headless renderer and the engine's systems, and RunLoop()
 * ticks the engine until the player, the script or a time limit ends it. The shared state is
 * _options: Run() and Setup() fill in folders and may turn headless on, and later steps act on
 * those changed values, not on the command line as typed. Scripts are parsed before Setup(), so
 * one with an error never opens a window.
 */
#include "app/Application.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include "app/ContentDir.h"
#include "app/DesktopServices.h"
#include "app/Folders.h"
#include "app/ScriptRunner.h"
#include "app/Showcase.h"
#include "app/WindowControl.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlClipboard.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/services/JsonLinesEventService.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/startup/RunSetup.h"

namespace app {
namespace {

// The fixed step of a headless tick; a windowed run replaces it with the measured time, so only
// headless runs repeat the same steps.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShowcaseScene = 0;

// Follows the process's own link, so the content is found whatever folder the program was started
// from. A failed read gives the working directory instead of throwing.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

Application::Application(Options options) : _options(std::move(options)) {}

Application::~Application() {
    // The engine's objects refer to the renderer, the stores and the window: they go first.
    _engine.reset();
    _headlessRenderer.reset();
    _window.reset();
    // Sinks are registered with the log, not with this object. Left in place, they would print
    // each line twice once another Application in the same process adds its own, as
    // DemoThemes::Run can cause.
    engine::Log::ClearSinks();
}

// Returns 2 when the log file or the script can't be used and 1 for failures of folders, content,
// setup or a running script.
int Application::Run() {
    engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
    if (!_options.logFile.empty()) {
        _fileLog = std::make_shared<engine::FileLogSink>(_options.logFile);
        if (_fileLog->IsOpen()) {
            engine::Log::AddSink(_fileLog);
        } else {
            std::fprintf(stderr, "Cannot write the log file %s\n", _options.logFile.c_str());
            return 2;
        }
    }
    const FolderResult folders = ResolveFolders(_options);
    if (!folders.ok) {
        std::fprintf(stderr, "%s\n", folders.error.c_str());
        return 1;
    }
    if (_options.contentDir.empty()) {
        _options.contentDir = DefaultContentDir(ExecutableDir()).string();
    }
    // Has to follow ResolveFolders, which fills in dataDir, and to precede create_directories,
    // which would make the very folder being inspected.
    if (_options.dumpPrefs) return DumpPrefs();
    const std::string where = "data " + _options.dataDir + ", cache " + _options.cacheDir +
                              ", pictures " + _options.picturesDir;
    if (!folders.freshRoot.empty()) {
        engine::Log::Info("The demo plays in fresh folders, the player's own stay untouched: " +
                          where);
    } else {
        engine::Log::Info("Folders: " + where);
    }
    std::error_code ec;
    std::filesystem::create_directories(_options.dataDir, ec);
    std::filesystem::create_directories(_options.cacheDir, ec);

    if (!std::filesystem::is_directory(_options.contentDir)) {
        std::fprintf(stderr, "The content folder %s is missing; build the project first.\n",
                     _options.contentDir.c_str());
        return 1;
    }
    // Stays empty when neither a script nor the demo was asked for; RunLoop then creates no runner
    // and relies on the player or its time limits.
    std::optional<ParsedScript> script;
    if (!_options.scriptFile.empty()) {
        script = LoadScriptFile(_options.scriptFile);
        // An empty script would quietly play the default run instead.
        if (!script->error && script->steps.empty()) {
            std::fprintf(stderr, "The script %s holds no steps\n", _options.scriptFile.c_str());
            return 2;
        }
    } else if (!_options.demoDir.empty()) {
        _options.headless = true;  // the demo always plays headless
        // The tours are script files in the content, so a new step needs no rebuild.
        script = LoadScriptFile(std::filesystem::path(_options.contentDir) / "Demo" /
                                (_options.showcase ? "showcase.txt" : "tour.txt"));
    }
    if (script && script->error) {
        // "FILE:LINE: message", the file being the one the bad line is in.
        std::fprintf(stderr, "%s%s:%d: %s\n", _options.scriptFile.empty() ? "demo: " : "",
                     script->error->file.c_str(), script->error->line,
                     script->error->message.c_str());
        return 2;
    }
    if (!Setup()) return 1;
    return RunLoop(std::move(script));
}

// A diagnostic only reads: nothing is created, a damaged store stays where it is.
int Application::DumpPrefs() const {
    engine::PreferenceStore prefs(_options.dataDir, engine::PreferenceStore::kDefaultFileName,
                                  engine::PreferenceStore::Access::ReadOnly);
    // Problems go to stderr and the JSON to stdout, so redirected output holds nothing but JSON.
    switch (prefs.GetStatus()) {
        case engine::PreferenceStore::Status::Missing:
            std::fprintf(stderr, "No preference store here: %s\n", prefs.Problem().c_str());
            return 1;
        case engine::PreferenceStore::Status::Damaged:
            std::fprintf(stderr, "The preference store is damaged: %s\n", prefs.Problem().c_str());
            return 1;
        default:
            std::printf("%s\n", prefs.DumpJson().c_str());
            return 0;
    }
}

// False makes Run() exit with 1. The order matters: the renderer must exist before SetUpRun
// receives it, and the systems before a scene is loaded.
bool Application::Setup() {
    _engine = std::make_unique<engine::Engine>();
    engine::Engine& e = *_engine;
    e.SetTargetFrameRate(60);
    if (_options.seed) {
        e.Rng().Seed(*_options.seed);
    } else {
        // Without --seed a headless run takes the fixed seed 1 and so repeats itself, while a
        // windowed one differs each time. This is decided before the window is tried, so a run
        // that falls back to headless below keeps its random seed.
        e.Rng().Seed(_options.headless ? 1 : std::random_device{}());
    }
    if (_options.now) e.SetCalendar(engine::CalendarClock(*_options.now));

    engine::AppInfo info;
    info.version = SWEET_VERSION;
    info.dataDir = _options.dataDir;
    info.cacheDir = _options.cacheDir;
    info.picturesDir = _options.picturesDir;
    info.contentDir = _options.contentDir;
    engine::Renderer* renderer = nullptr;
    if (!_options.headless) {
        const RememberedWindow remembered = ReadRememberedWindow(_options.dataDir);
        engine::Window::Placement placement = remembered.placement;
        // The remembered placement counts only when --size is absent and something was remembered.
        // A first start without --size therefore opens at the default 540 by 960.
        if (_options.sizeGiven || !remembered.known) placement = {_options.width, _options.height};
        _window = engine::Window::Create("Sweet Duo", placement,
                                         _options.fullscreen.value_or(remembered.fullscreen));
        if (_window) {
            renderer = _window->Renderer();
        } else {
            engine::Log::Warning("No display to open a window on; running headless.");
            // Stored in the options so that the platform, audio, UI and RunLoop below all treat
            // this as a headless run.
            _options.headless = true;
        }
    }
    // Reached both when headless was asked for and when no window could be opened, so one fallback
    // serves the two cases.
    if (!renderer) {
        _headlessRenderer = engine::SdlRenderer::CreateHeadless(_options.width, _options.height);
        if (!_headlessRenderer) {
            engine::Log::Error("The headless renderer could not start.");
            return false;
        }
        renderer = _headlessRenderer.get();
    }

    game::RunParts parts;
    parts.platform = engine::MakeDesktopPlatform(info, !_options.offline, !_options.headless);
    // The window takes over the display and clipboard of the platform just made, which must happen
    // before SetUpRun, since parts is moved away there.
    if (_window) {
        parts.platform->display = std::make_unique<WindowDisplay>(*_window);
        parts.platform->clipboard = std::make_unique<engine::SdlClipboard>();
    } else if (_options.fullscreen) {
        parts.platform->display->SetFullscreen(*_options.fullscreen);
    }
    // A plain pointer: the renderer stays owned by _window or _headlessRenderer, which must
    // outlive the engine.
    parts.renderer = renderer;
    parts.contentDir = _options.contentDir;
    parts.dataDir = _options.dataDir;
    parts.audio = engine::CreateAudioDevice(_options.contentDir, !_options.headless);
    const game::RunSystems systems = game::SetUpRun(e, std::move(parts));
    systems.ui->SetContinuous(!_options.headless);
    systems.ui->clearColor = engine::Color::Hex(0xfde7f1ff);

    GameContext& context = *systems.context;
    // Installed before a scene is loaded, so events sent while the first scene starts already
    // reach the file.
    if (!_options.eventsFile.empty()) {
        auto events = std::make_unique<QuillmereSDK::JsonLinesEventService>(_options.eventsFile);
        if (!events->IsOpen()) {
            std::fprintf(stderr, "Cannot write the events file %s\n", _options.eventsFile.c_str());
            return false;
        }
        context.SetEvents(std::move(events));
    }
    // The showcase skips SetupGame(), so neither the desktop services nor the game itself are
    // installed for it.
    if (_options.showcase) {
        RegisterShowcaseScene(e, kShowcaseScene);
        return e.Scenes().LoadScene(kShowcaseScene);
    }
    return SetupGame();
}

// Configure and InstallGame come before LoadScene because the first scene starts the services with
// the settings they leave behind.
bool Application::SetupGame() {
    engine::Engine& e = *_engine;
    DesktopServices::Configure(e, _options);
    StartupOptions startup;
    startup.dev = _options.dev;
    game::InstallGame(e, startup);
    return e.Scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

// One turn reads input, ticks the engine, advances the script or checks the limits, then sleeps
// off the rest of the frame. Without a window there is no input and no sleep, so virtual time runs
// as fast as the machine allows.
int Application::RunLoop(std::optional<ParsedScript> script) {
    engine::Engine& e = *_engine;
    std::unique_ptr<ScriptRunner> runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(std::move(script->steps));
        if (!_options.demoDir.empty()) runner->outputDir = _options.demoDir;
        // Lets a script resize whichever output exists. False tells the runner that there was none
        // or that it refused the size.
        runner->resize = [this](int width, int height) {
            if (_window) {
                _window->SetSize(width, height);
                return true;
            }
            return _headlessRenderer && _headlessRenderer->ResizeOutput(width, height);
        };
    }
    // The window as the player leaves it, for the next start.
    auto remember = [this] {
        if (_window) RememberWindow(*_window);
    };
    auto* events = engine::EventSystem::Current();
    std::vector<engine::InputEvent> input;
    // Headless runs without a script play a short while on their own and end.
    const double headlessLimit = 15.0;
    // --list-buttons waits for the loading screen at most this long.
    const double listButtonsLimit = 30.0;
    // Taken after Setup(), so the time spent building the engine isn't counted into the first
    // frame's dt.
    auto last = std::chrono::steady_clock::now();
    // At the 60 frames set in Setup() this is 16666 microseconds; the max keeps a rate of 0 from
    // dividing by zero.
    const auto frameBudget = std::chrono::microseconds(1000000 / std::max(1, e.TargetFrameRate()));
    for (;;) {
        float dt = kFrame;
        if (_window) {
            input.clear();
            _window->PollEvents(input);
            for (auto& ev : input) {
                // Leaves at once, without another tick; events still waiting behind the quit are
                // dropped.
                if (ev.type == engine::InputEvent::Type::Quit) {
                    remember();
                    return 0;
                }
                // Focus can arrive before the player's data has been created, hence the Exists()
                // check.
                if (ev.type == engine::InputEvent::Type::FocusGained && UserData::Exists()) {
                    UserData::Instance()->OnApplicationFocus(true);
                }
                if (ev.type == engine::InputEvent::Type::FocusLost) remember();
                // Queued ahead of Tick(), so the same frame can respond to the input.
                if (events) events->Enqueue(ev);
            }
            const auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            // Marks the start of this frame for two uses: the next dt and the sleep at the bottom
            // of the loop.
            last = now;
        }
        e.Tick(dt);
        // Checked before the script, so a quit requested during the tick ends the run with 0 even
        // if steps remain.
        if (e.QuitRequested()) {
            remember();
            return 0;
        }
        if (runner) {
            // Advances after the tick, so a step sees the state this frame has just produced.
            const auto state = runner->Advance(e.Time().unscaledTime);
            if (state == ScriptRunner::State::Failed) {
                std::fprintf(stderr, "%s: %s\n",
                             _options.scriptFile.empty() ? "demo" : _options.scriptFile.c_str(),
                             runner->Error().c_str());
                return 1;
            }
            // The script is over. With --list-buttons the list therefore shows the screen the last
            // step left, not the first one.
            if (state != ScriptRunner::State::Running) {
                if (_options.listButtons) std::printf("%s", DescribeTappables().c_str());
                if (!_options.demoDir.empty())
                    std::printf("Demo screenshots written to %s\n", _options.demoDir.c_str());
                return 0;
            }
        } else if (_options.headless || _options.listButtons) {
            // The buttons of the first screen a player can use: after the loading screen.
            const bool loading = LoadingUI::Instance() != nullptr;
            if (_options.listButtons && e.Time().unscaledTime >= 1.0 &&
                (!loading || e.Time().unscaledTime >= listButtonsLimit)) {
                const std::string tappables = DescribeTappables();
                std::printf("%s",
                            tappables.empty() ? "Nothing is tappable yet.\n" : tappables.c_str());
                return 0;
            }
            // At 1/60 s a tick, 15 s is about 900 ticks, whatever the speed of the machine.
            if (e.Time().unscaledTime >= headlessLimit) {
                engine::Log::Info("Headless run ended after " +
                                  std::to_string(static_cast<int>(headlessLimit)) + " s.");
                return 0;
            }
        }
        if (_window) {
            // Sleeps only for what the frame left over: after 5 ms of work, about 11.7 ms. A frame
            // over budget goes straight on.
            const auto spent = std::chrono::steady_clock::now() - last;
            if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
        }
    }
}

}  // namespace app
