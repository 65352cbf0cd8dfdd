#include "app/Application.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/DesktopServices.h"
#include "app/ScriptRunner.h"
#include "app/Showcase.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/modes/GameSceneSetup.h"
#include "game/services/JsonLinesEventService.h"
#include "game/shell/LoadingUI.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShowcaseScene = 0;

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::string ReadWholeFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Application::Application(Options options) : _options(std::move(options)) {}

Application::~Application() {
    // The engine's objects refer to the renderer, the stores and the window: they go first.
    _engine.reset();
    _headlessRenderer.reset();
    _window.reset();
    engine::Log::ClearSinks();
}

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
    if (_options.dataDir.empty()) _options.dataDir = engine::DefaultDataDir("sweetduo").string();
    if (_options.cacheDir.empty()) _options.cacheDir = engine::DefaultCacheDir("sweetduo").string();
    if (_options.picturesDir.empty()) _options.picturesDir = engine::DefaultPicturesDir().string();
    if (_options.contentDir.empty()) _options.contentDir = (ExecutableDir() / "content").string();
    if (_options.dumpPrefs) return DumpPrefs();
    std::error_code ec;
    std::filesystem::create_directories(_options.dataDir, ec);
    std::filesystem::create_directories(_options.cacheDir, ec);

    std::string scriptText;
    if (!_options.scriptFile.empty()) {
        bool ok = std::filesystem::is_regular_file(_options.scriptFile, ec);
        if (ok) scriptText = ReadWholeFile(_options.scriptFile, ok);
        if (!ok) {
            std::fprintf(stderr, "Cannot read the script %s: it is not a readable file\n",
                         _options.scriptFile.c_str());
            return 2;
        }
        // An empty script would quietly play the default run instead.
        const ParsedScript parsed = ParseScript(scriptText);
        if (!parsed.error && parsed.steps.empty()) {
            std::fprintf(stderr, "The script %s holds no steps\n", _options.scriptFile.c_str());
            return 2;
        }
    } else if (!_options.demoDir.empty()) {
        _options.headless = true;  // the demo always plays headless
        scriptText = _options.showcase ? DemoScript() : GameDemoScript();
    }
    if (!std::filesystem::is_directory(_options.contentDir)) {
        std::fprintf(stderr, "The content folder %s is missing; build the project first.\n",
                     _options.contentDir.c_str());
        return 1;
    }
    if (!Setup()) return 1;
    return RunLoop(scriptText);
}

// A diagnostic only reads: nothing is created, a damaged store stays where it is.
int Application::DumpPrefs() const {
    engine::PreferenceStore prefs(_options.dataDir, engine::PreferenceStore::kDefaultFileName,
                                  engine::PreferenceStore::Access::ReadOnly);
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

bool Application::Setup() {
    _engine = std::make_unique<engine::Engine>();
    engine::Engine& e = *_engine;
    e.SetTargetFrameRate(60);
    if (_options.seed) {
        e.Rng().Seed(*_options.seed);
    } else {
        e.Rng().Seed(_options.headless ? 1 : std::random_device{}());
    }
    if (_options.now) e.SetCalendar(engine::CalendarClock(*_options.now));

    engine::AppInfo info;
    info.version = SWEET_VERSION;
    info.dataDir = _options.dataDir;
    info.cacheDir = _options.cacheDir;
    info.picturesDir = _options.picturesDir;
    info.contentDir = _options.contentDir;
    e.AddSystem(engine::MakeDesktopPlatform(info, !_options.offline));

    engine::Renderer* renderer = nullptr;
    if (!_options.headless) {
        _window = engine::Window::Create("Sweet Duo", _options.width, _options.height);
        if (_window) {
            renderer = _window->Renderer();
        } else {
            engine::Log::Warning("No display to open a window on; running headless.");
            _options.headless = true;
        }
    }
    if (!renderer) {
        _headlessRenderer = engine::SdlRenderer::CreateHeadless(_options.width, _options.height);
        if (!_headlessRenderer) {
            engine::Log::Error("The headless renderer could not start.");
            return false;
        }
        renderer = _headlessRenderer.get();
    }

    e.AddSystem(std::make_unique<engine::Resources>(_options.contentDir, *renderer));
    e.AddSystem(std::make_unique<engine::EventSystem>());
    e.AddSystem(std::make_unique<engine::LayoutSystem>());
    auto& ui = e.AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
    ui.SetContinuous(!_options.headless);
    ui.clearColor = engine::Color::Hex(0xfde7f1ff);
    engine::AudioSystem::Install(e, engine::CreateAudioDevice(_options.contentDir, !_options.headless));

    GameContext& context = GameContext::Install(e, _options.dataDir);
    if (!_options.eventsFile.empty()) {
        auto events = std::make_unique<QuillmereSDK::JsonLinesEventService>(_options.eventsFile);
        if (!events->IsOpen()) {
            std::fprintf(stderr, "Cannot write the events file %s\n", _options.eventsFile.c_str());
            return false;
        }
        context.SetEvents(std::move(events));
    }
    if (_options.showcase) {
        RegisterShowcaseScene(e, kShowcaseScene);
        return e.Scenes().LoadScene(kShowcaseScene);
    }
    return SetupGame();
}

bool Application::SetupGame() {
    engine::Engine& e = *_engine;
    std::optional<nlohmann::json> remoteValues;
    if (!_options.remoteConfigFile.empty()) {
        std::string error;
        remoteValues = DesktopServices::ReadRemoteValues(_options.remoteConfigFile, error);
        if (!remoteValues) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    DesktopServices::Start(e, std::move(remoteValues), _options.ads);
    StartupOptions startup;
    startup.dev = _options.dev;
    game::RegisterGameScenes(e, startup);
    return e.Scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

std::string Application::DemoScript() const {
    const std::string dir = _options.demoDir + "/";
    return "wait 0.5\n"
           "screenshot " + dir + "01-showcase.png\n"
           "tap OnClickPulse\nwait 0.3\n"
           "screenshot " + dir + "02-burst.png\n"
           "tap OnClickTogglePanel\nwait 0.8\n"
           "screenshot " + dir + "03-panel.png\n"
           "tap NameField\ntype Mimi\nwait 0.5\n"
           "expect-text NameEcho Mimi\n"
           "screenshot " + dir + "04-typed.png\n"
           "quit\n";
}

std::string Application::GameDemoScript() const {
    const std::string dir = _options.demoDir + "/";
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    // Pixels of the 540 x 960 frame: the home girl's face, and the catalogue's tab bar along
    // the bottom, whose drags bring the tabs named next into view.
    auto tabs = [](int fromX, int toX) {
        return "drag " + std::to_string(fromX) + " 905 " + std::to_string(toX) +
               " 905\nwait 1.5\n";
    };
    return "wait 12\n" + shot("01-home.png") +
           "tap-at 175 330\nwait 0.4\n" + shot("02-home-doll-tap.png") +
           "tap OnClickDressUp\nwait 0.9\n" + shot("03-transition.png") +
           "wait 2.2\n" + shot("04-dress-up.png") +
           "tap FRONT_HAIR\nwait 0.4\ntap GirlFrontHair12\nwait 0.3\n" +
           shot("05-front-hair.png") + tabs(300, 60) +
           "tap OUTFIT\nwait 0.4\ntap GirlOutfit07\nwait 0.6\n" + shot("06-outfit.png") +
           "tap NECKLACE\nwait 0.4\ntap GirlNecklace03\nwait 0.6\n" + shot("07-necklace.png") +
           "tap GirlNecklace03\nwait 0.6\n" + shot("08-necklace-off.png") + tabs(500, 40) +
           "tap SCENERY\nwait 0.4\ntap GirlScenery05\nwait 0.4\n" + shot("09-scenery.png") +
           "tap PATTERN\nwait 0.4\ntap GirlPattern03\nwait 0.4\n" + shot("10-pattern.png") +
           "tap OnClickUseMix\nwait 0.6\n" + shot("11-mix.png") +
           "tap OnClickUseReset\nwait 0.6\n" + shot("12-redo.png") +
           "tap OnClickSwap\nwait 0.6\n" + shot("13-swap-boy.png") + tabs(100, 400) +
           "tap HEADDRESS\nwait 0.4\ntap BoyHeaddress06\nwait 0.3\n" + tabs(100, 300) +
           "tap OUTFIT\nwait 0.4\ntap BoyOutfit03\nwait 0.6\n" + shot("14-boy-dressed.png") +
           "tap OnClickBackHomeDressUp\nwait 0.8\n" + shot("15-ask-quit.png") +
           "tap OnClickYes\nwait 0.9\n" + shot("16-back-transition.png") +
           "wait 2.4\n" + shot("17-home-again.png") + "quit\n";
}

int Application::RunLoop(const std::string& scriptText) {
    engine::Engine& e = *_engine;
    std::unique_ptr<ScriptRunner> runner;
    if (!scriptText.empty()) {
        ParsedScript parsed = ParseScript(scriptText);
        if (parsed.error) {
            std::fprintf(stderr, "%s:%d: %s\n", _options.scriptFile.empty() ? "demo" : _options.scriptFile.c_str(),
                         parsed.error->line, parsed.error->message.c_str());
            return 2;
        }
        runner = std::make_unique<ScriptRunner>(std::move(parsed.steps));
    }
    auto* events = engine::EventSystem::Current();
    std::vector<engine::InputEvent> input;
    // Headless runs without a script play a short while on their own and end.
    const double headlessLimit = 15.0;
    // --list-buttons waits for the loading screen at most this long.
    const double listButtonsLimit = 30.0;
    auto last = std::chrono::steady_clock::now();
    const auto frameBudget = std::chrono::microseconds(1000000 / std::max(1, e.TargetFrameRate()));
    for (;;) {
        float dt = kFrame;
        if (_window) {
            input.clear();
            _window->PollEvents(input);
            for (auto& ev : input) {
                if (ev.type == engine::InputEvent::Type::Quit) return 0;
                if (ev.type == engine::InputEvent::Type::FocusGained && UserData::Exists()) {
                    UserData::Instance()->OnApplicationFocus(true);
                }
                if (events) events->Enqueue(ev);
            }
            const auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        e.Tick(dt);
        if (runner) {
            const auto state = runner->Advance(e.Time().unscaledTime);
            if (state == ScriptRunner::State::Failed) {
                std::fprintf(stderr, "%s: %s\n",
                             _options.scriptFile.empty() ? "demo" : _options.scriptFile.c_str(),
                             runner->Error().c_str());
                return 1;
            }
            if (state != ScriptRunner::State::Running) {
                if (_options.listButtons) std::printf("%s", DescribeTappables().c_str());
                if (!_options.demoDir.empty()) std::printf("Demo screenshots written to %s\n", _options.demoDir.c_str());
                return 0;
            }
        } else if (_options.headless || _options.listButtons) {
            // The buttons of the first screen a player can use: after the loading screen.
            const bool loading = LoadingUI::Instance() != nullptr;
            if (_options.listButtons && e.Time().unscaledTime >= 1.0 &&
                (!loading || e.Time().unscaledTime >= listButtonsLimit)) {
                const std::string tappables = DescribeTappables();
                std::printf("%s", tappables.empty() ? "Nothing is tappable yet.\n" : tappables.c_str());
                return 0;
            }
            if (e.Time().unscaledTime >= headlessLimit) {
                engine::Log::Info("Headless run ended after " + std::to_string(static_cast<int>(headlessLimit)) + " s.");
                return 0;
            }
        }
        if (_window) {
            const auto spent = std::chrono::steady_clock::now() - last;
            if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
        }
    }
}

}  // namespace app
