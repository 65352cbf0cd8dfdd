#include "app/Application.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include "app/BattleTour.h"
#include "app/ContentDir.h"
#include "app/DesktopServices.h"
#include "app/Folders.h"
#include "app/ScriptRunner.h"
#include "app/Showcase.h"
#include "app/WindowControl.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/platform/DesktopPlatform.h"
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

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShowcaseScene = 0;

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::string ReadWholeFile(const std::string& path, bool& ok) {
    std::string text;
    ok = engine::ReadFile(path, text);
    return text;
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
    const FolderResult folders = ResolveFolders(_options);
    if (!folders.ok) {
        std::fprintf(stderr, "%s\n", folders.error.c_str());
        return 1;
    }
    if (_options.contentDir.empty()) {
        _options.contentDir = DefaultContentDir(ExecutableDir()).string();
    }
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
    engine::Renderer* renderer = nullptr;
    if (!_options.headless) {
        const RememberedWindow remembered = ReadRememberedWindow(_options.dataDir);
        engine::Window::Placement placement = remembered.placement;
        if (_options.sizeGiven || !remembered.known) placement = {_options.width, _options.height};
        _window = engine::Window::Create("Sweet Duo", placement,
                                         _options.fullscreen.value_or(remembered.fullscreen));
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

    game::RunParts parts;
    parts.platform = engine::MakeDesktopPlatform(info, !_options.offline);
    if (_window) {
        parts.platform->display = std::make_unique<WindowDisplay>(*_window);
    } else if (_options.fullscreen) {
        parts.platform->display->SetFullscreen(*_options.fullscreen);
    }
    parts.renderer = renderer;
    parts.contentDir = _options.contentDir;
    parts.dataDir = _options.dataDir;
    parts.audio = engine::CreateAudioDevice(_options.contentDir, !_options.headless);
    const game::RunSystems systems = game::SetUpRun(e, std::move(parts));
    systems.ui->SetContinuous(!_options.headless);
    systems.ui->clearColor = engine::Color::Hex(0xfde7f1ff);

    GameContext& context = *systems.context;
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
    DesktopServices::Configure(e, _options);
    StartupOptions startup;
    startup.dev = _options.dev;
    game::InstallGame(e, startup);
    return e.Scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

std::string Application::DemoScript() const {
    const std::string dir = _options.demoDir + "/";
    return "wait 0.5\n"
           "screenshot " +
           dir +
           "01-showcase.png\n"
           "tap OnClickPulse\nwait 0.3\n"
           "screenshot " +
           dir +
           "02-burst.png\n"
           "tap OnClickTogglePanel\nwait 0.8\n"
           "screenshot " +
           dir +
           "03-panel.png\n"
           "tap NameField\ntype Mimi\nwait 0.5\n"
           "expect-text NameEcho Mimi\n"
           "screenshot " +
           dir +
           "04-typed.png\n"
           "quit\n";
}

// Cosplay: the list, a target unlocked by a video, the boy's school uniform (item 3 in its six
// categories, the first row of each tab) matched to 100 %, the result and its prize.
std::string Application::CosplayDemoScript(const std::string& dir) {
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    std::string script = "tap OnClickCosplay\nwait 2.5\n" + shot("51-cosplay-list.png") +
                         "tap ItemCosplay2\n" + WatchVideoSteps() + "wait 1\n" +
                         shot("52-cosplay-unlocked.png") + "tap ItemCosplay1\nwait 2.5\n" +
                         shot("53-cosplay-panel.png") +
                         // The tab bar back to its start, where the dress-up tour left it.
                         "drag 60 905 500 905\nwait 1.5\n";
    const std::pair<const char*, const char*> items[] = {{"EYE", "BoyEye03"},
                                                         {"EYEBROW", "BoyEyebrow03"},
                                                         {"FRONT_HAIR", "BoyFrontHair03"},
                                                         {"BACK_HAIR", "BoyBackHair03"},
                                                         {"MOUTH", "BoyMouth03"},
                                                         {"OUTFIT", "BoyOutfit03"}};
    for (const auto& [tab, item] : items) {
        // The outfit tab is beyond the bar's first screen.
        if (std::string(tab) == "OUTFIT") script += "drag 300 905 60 905\nwait 1.5\n";
        script += std::string("tap ") + tab + "\nwait 0.4\ntap " + item + "\nwait 0.3\n";
    }
    return script + "wait 0.7\n" + shot("54-cosplay-100.png") +
           "tap OnClickCheck\nwait 0.4\ntap OnClickCheckWinLoseCosplay\nwait 1.2\n" +
           shot("55-cosplay-result.png") + "tap OnClickReward\n" + WatchVideoSteps() +
           "wait 1.6\n" + shot("56-cosplay-prize.png") + "wait 4\n" +
           shot("57-home-after-cosplay.png");
}

std::string Application::GameDemoScript() const {
    const std::string dir = _options.demoDir + "/";
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    // Pixels of the 540 x 960 frame: the home girl's face, and the catalogue's tab bar along
    // the bottom, whose drags bring the tabs named next into view.
    auto tabs = [](int fromX, int toX) {
        return "drag " + std::to_string(fromX) + " 905 " + std::to_string(toX) + " 905\nwait 1.5\n";
    };
    return "wait 12\n" + shot("01-home.png") + "tap-at 175 330\nwait 0.4\n" +
           shot("02-home-doll-tap.png") + "tap OnClickDressUp\nwait 0.9\n" +
           shot("03-transition.png") + "wait 2.2\n" + shot("04-dress-up.png") +
           "tap FRONT_HAIR\nwait 0.4\ntap GirlFrontHair12\nwait 0.3\n" + shot("05-front-hair.png") +
           tabs(300, 60) + "tap OUTFIT\nwait 0.4\ntap GirlOutfit07\nwait 0.6\n" +
           shot("06-outfit.png") + "tap NECKLACE\nwait 0.4\ntap GirlNecklace03\nwait 0.6\n" +
           shot("07-necklace.png") + "tap GirlNecklace03\nwait 0.6\n" +
           shot("08-necklace-off.png") + tabs(500, 40) +
           "tap SCENERY\nwait 0.4\ntap GirlScenery05\nwait 0.4\n" + shot("09-scenery.png") +
           "tap PATTERN\nwait 0.4\ntap GirlPattern03\nwait 0.4\n" + shot("10-pattern.png") +
           "tap OnClickUseMix\nwait 0.6\n" + shot("11-mix.png") +
           "tap OnClickUseReset\nwait 0.6\n" + shot("12-redo.png") + "tap OnClickSwap\nwait 0.6\n" +
           shot("13-swap-boy.png") + tabs(100, 400) +
           "tap HEADDRESS\nwait 0.4\ntap BoyHeaddress06\nwait 0.3\n" + tabs(100, 300) +
           "tap OUTFIT\nwait 0.4\ntap BoyOutfit03\nwait 0.6\n" + shot("14-boy-dressed.png") +
           "tap OnClickBackHomeDressUp\nwait 0.8\n" + shot("15-ask-quit.png") +
           "tap OnClickYes\nwait 0.9\n" + shot("16-back-transition.png") + "wait 2.4\n" +
           shot("17-home-again.png") + ProgressionDemoSteps(dir) + BattleTourSteps(dir) +
           CosplayDemoScript(dir) + PhotoDemoSteps(dir) + "tap OnClickClose\nwait 2\n" +
           shot("68-home-from-gallery.png") + StudioDemoSteps(dir) + "quit\n";
}

// The studio tools last, so that the tour before them draws the same random numbers: an
// outfit, undo and redo, a padlock on the outfit tab, then a Mix that keeps the outfit.
std::string Application::StudioDemoSteps(const std::string& dir) {
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    return "wait 1.5\ntap OnClickDressUp\nwait 3.2\n" + shot("68a-studio.png") +
           "tap FRONT_HAIR\nwait 0.4\ntap GirlFrontHair12\nwait 0.3\n" +
           "drag 300 905 60 905\nwait 1.5\ntap OUTFIT\nwait 0.4\ntap GirlOutfit07\nwait 0.6\n" +
           shot("68b-studio-dressed.png") + "tap OnClickUndo\nwait 0.6\n" +
           shot("68c-studio-undo.png") + "tap OnClickRedo\nwait 0.6\n" +
           shot("68d-studio-redo.png") + "tap LockOUTFIT\nwait 0.3\n" +
           shot("68e-studio-lock.png") + "tap OnClickUseMix\nwait 0.6\n" +
           shot("68f-studio-lock-mix.png") + "tap OnClickUndo\nwait 0.6\n" +
           shot("68g-studio-mix-undone.png") + "tap LockOUTFIT\nwait 0.3\n" +
           "tap OnClickBackHomeDressUp\nwait 0.8\ntap OnClickYes\nwait 3.2\n";
}

std::string Application::ProgressionDemoSteps(const std::string& dir) {
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    // Back from dress-up with the day's reward unclaimed, home has opened the calendar.
    return "wait 0.6\n" + shot("18-daily.png") +
           "tap PopupDailyReward/Panel/OnClickClaim\nwait 0.8\n" + shot("19-daily-received.png") +
           "tap PopupGiftReceived/Panel/OnClickClose\nwait 0.6\n" +
           "tap OnClickClaimAds\nwait 2\n" + shot("19b-sponsor-break.png") + "wait 3.4\n" +
           "tap OnClickCloseAd\nwait 1.3\ntap PopupGiftReceived/Panel/OnClickClose\nwait 0.6\n" +
           shot("20-daily-countdown.png") + "tap PopupDailyReward/Panel/OnClickClose\nwait 0.6\n" +
           // Ten taps on the girl for the doll-tapping task, then the list and its claim.
           TapDollSteps() + "tap OnClickTask\nwait 0.8\n" + shot("21-tasks.png") +
           "tap OnClickClaim\nwait 0.5\n" + shot("22-task-claimed.png") + "wait 1.2\n" +
           "tap PopupTask/Panel/OnClickClose\nwait 0.6\n" + "tap OnClickBtnGiftDiamond\n" +
           WatchVideoSteps() + "wait 1\n" + shot("23-free-diamonds.png") +
           "tap PopupFreeDiamondReceived/Panel/OnClickClose\nwait 0.6\n" + shot("24-coin-fly.png") +
           "wait 1.5\n" + shot("25-diamonds-in.png") +
           "tap OnClickBtnProfile\nwait 0.8\ntap InputFieldPlayerName\ntype Mimi\nwait 0.4\n" +
           shot("26-profile-rename.png") +
           "tap OnClickBtnAvatar\nwait 0.8\ntap BtnAvatar4\nwait 0.4\n" + shot("27-avatar.png") +
           "tap PopupAvatar/Panel/OnClickClose\nwait 0.6\n" + shot("28-profile.png") +
           "tap PopupProfile/Panel/OnClickClose\nwait 0.6\n" +
           "tap OnClickBtnSetting\nwait 0.8\ntap OnClickMusic\nwait 0.4\n" +
           shot("29-settings.png") + "tap PopupSetting/Panel/OnClickClose\nwait 0.6\n" +
           shot("30-home-after.png");
}

std::string Application::WatchVideoSteps() {
    // The local sponsor break counts down five game seconds, then the player closes it.
    return "wait 5.4\ntap OnClickCloseAd\nwait 0.3\n";
}

std::string Application::TapDollSteps() {
    std::string steps;
    for (int i = 0; i < 10; ++i) steps += "tap-at 175 330\nwait 0.5\n";
    return steps;
}

std::string Application::PhotoDemoSteps(const std::string& dir) {
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    // A couple saved from the photo screen: a new one, mixed, photographed and saved.
    const std::string anotherCouple =
        "tap OnClickCreateNewAvatar\nwait 3\ntap OnClickUseMix\nwait 0.8\n"
        "tap OnClickCapture\nwait 1.2\ntap OnClickButtonSaveAvatar\nwait 2.5\n";
    // The slider of the 540 x 960 frame: a finger from its right end to a little past the middle.
    return "tap OnClickDressUp\nwait 3\ntap OnClickCapture\nwait 1.2\n" + shot("58-photo.png") +
           "tap FilterPurple\nwait 0.3\ndrag 428 770 300 770\nwait 0.3\n" + shot("59-filter.png") +
           "tap GirlScenery04\nwait 0.8\n" + shot("60-scenery.png") +
           "tap OnClickButtonFlip\nwait 0.2\ntap OnClickButtonCapture\nwait 0.4\n" +
           shot("61-exported.png") + "tap OnClickButtonSaveAvatar\nwait 2.5\n" +
           shot("62-gallery.png") + anotherCouple + anotherCouple + shot("63-gallery-three.png") +
           "tap ItemGallery1\nwait 1\n" + shot("64-gallery-popup.png") +
           "tap InputFieldDollName\ntype ♥Zoë\nwait 0.5\n" + shot("65-typing.png") +
           "tap-at 270 330\nwait 0.3\n" + "tap OnClickClose\nwait 0.8\n" + shot("66-renamed.png") +
           "tap ItemGallery0\nwait 1\ntap OnClickDelete\nwait 1.2\n" + shot("67-deleted.png");
}

int Application::RunLoop(const std::string& scriptText) {
    engine::Engine& e = *_engine;
    std::unique_ptr<ScriptRunner> runner;
    if (!scriptText.empty()) {
        ParsedScript parsed = ParseScript(scriptText);
        if (parsed.error) {
            std::fprintf(stderr, "%s:%d: %s\n",
                         _options.scriptFile.empty() ? "demo" : _options.scriptFile.c_str(),
                         parsed.error->line, parsed.error->message.c_str());
            return 2;
        }
        runner = std::make_unique<ScriptRunner>(std::move(parsed.steps));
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
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto seconds = [started](Clock::time_point t) {
        return std::chrono::duration<double>(t - started).count();
    };
    auto last = started;
    // A window draws a frame only when its picture changed, and sleeps until the next frame
    // anything asked for; logic still advances by the real time between frames.
    engine::FramePacer pacer(1.0 / std::max(1, e.TargetFrameRate()));
    auto* ui = engine::UiRenderSystem::Current();
    double nextFrameAt = 0;
    if (_window && ui) {
        ui->SetOnDemand(true);
        e.Demand().SetReducedRates(true);
        e.SetPostedWake([] { engine::Window::Wake(); });
    }
    for (;;) {
        float dt = kFrame;
        if (_window) {
            input.clear();
            const double wait = nextFrameAt - seconds(Clock::now());
            const int waitMs = wait > 0 ? static_cast<int>(std::ceil(wait * 1000)) : 0;
            const bool shownAnew = _window->WaitEvents(input, waitMs);
            for (auto& ev : input) {
                if (ev.type == engine::InputEvent::Type::Quit) {
                    remember();
                    return 0;
                }
                if (ev.type == engine::InputEvent::Type::FocusGained && UserData::Exists()) {
                    UserData::Instance()->OnApplicationFocus(true);
                }
                if (ev.type == engine::InputEvent::Type::FocusLost) remember();
                if (events) events->Enqueue(ev);
            }
            if (ui && (shownAnew || !input.empty())) ui->RequestFrame();
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        e.Tick(dt);
        if (e.QuitRequested()) {
            remember();
            return 0;
        }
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
            if (e.Time().unscaledTime >= headlessLimit) {
                engine::Log::Info("Headless run ended after " +
                                  std::to_string(static_cast<int>(headlessLimit)) + " s.");
                return 0;
            }
        }
        if (_window) {
            engine::FramePacer::Frame frame;
            // On the game's clock, where the announced times are; the wait is then measured
            // from the real time this frame started.
            frame.now = e.Time().unscaledTime;
            frame.input = !input.empty();
            frame.changed = !ui || ui->LastFrameChanged();
            frame.moving = e.Demand().IsMoving();
            frame.nextChange = e.Demand().NextChange();
            frame.nextPaced = e.Demand().NextPaced();
            nextFrameAt = seconds(last) + (pacer.NextFrameAt(frame) - frame.now);
        }
    }
}

}  // namespace app
