/*
 * Starts the run and holds the root canvas, the screen-change cover and the main camera for others
 * to fetch. Awake sets the frame rate, sends the opening events, begins the main scene's load and
 * gets the loading UI going; Start begins the wait for remote settings and consent. Both the load
 * and the wait are routines that go on over later frames, independent of each other. The first
 * ends by storing the new scene's camera, the second by shortening the loading bar when no
 * app-open ad is due.
 */
#include "game/shell/startup/GameManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "game/data/UserData.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_Data.h"
#include "game/services/SDKManager.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/screens/Transition.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/ui/TextSize.h"

namespace {

std::string RunningVersion() {
    if (const engine::Platform* platform = engine::Platform::Get()) {
        return platform->info.version;
    }
    return SWEET_VERSION;
}

// Dotted numbers; a part that is not a number reads as 0 (logged), so a damaged stored
// version compares as the lowest.
std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> parts;
    size_t start = 0;
    // The test includes text.size(), so an empty text still gives one part and a trailing dot a
    // last empty one, both read as 0. "1.2.10" becomes 1, 2, 10, and "" becomes a single 0.
    while (start <= text.size()) {
        // Past the last dot find returns npos, the largest size_t, and the minimum turns that into
        // the end of the text.
        const size_t dot = std::min(text.find('.', start), text.size());
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + dot;
        const auto result = std::from_chars(first, last, value);
        // The error code covers an empty part and a number too large for int; the pointer test
        // catches a tail, as in "3b", where parsing stops after the 3.
        if (result.ec != std::errc() || result.ptr != last || value < 0) {
            engine::Log::Warning("Version \"" + text + "\" has a part that is not a number.");
            value = 0;
        }
        parts.push_back(value);
        start = dot + 1;
    }
    return parts;
}

}  // namespace

GameManager::GameManager(engine::Canvas* canvas, Transition* transition, LoadingUI* loadingUI)
    : _canvas(canvas), _transition(transition), _loadingUI(loadingUI) {}

void GameManager::Awake() {
    engine::Engine* engine = engine::Engine::Current();
    // The loop never waits for the display's refresh, and the UI has one pointer only.
    if (engine) {
        engine->SetTargetFrameRate(60);
    }

    UserData* userData = UserData::Instance();
    if (userData && userData->IsNewUser()) {
        // The flag is cleared at once, so first_open and the stored version belong to the first
        // run, while session_start below is sent on each.
        userData->SetIsNewUser(false);
        QuillmereSDK::SDKManager::AddTrackingEvent("first_open");
        userData->SetCurrentVersion(RunningVersion());
    }
    QuillmereSDK::SDKManager::AddTrackingEvent("session_start");
    TextSize::Apply();

    // The load routine runs on this object, which has to outlive the change of scene for the
    // routine to reach SetCamera.
    Object().MarkPersistent();
    // This only starts the routine. The scene is requested after kSceneLoadDelay, so the rest of
    // Awake runs before the main scene is there.
    LoadScene(Configs::SCENE_INDEX::MAIN);
    if (userData) {
        userData->CheckCanReceiveDailyReward();
    }
    if (LoadingUI* loading = _loadingUI.Get()) {
        loading->LoadingScreen();
    }
    if (userData) {
        userData->CheckNewDay();
    }
    // Holds the width as it is now; GetCanvasWidth reads the current one instead.
    _widthScreen = Transform().Size().x;
}

void GameManager::Start() {
    StartRoutine(WaitForRemoteAndConsent());
}

void GameManager::LoadScene(Configs::SCENE_INDEX scene) {
    StartRoutine(LoadAsynch(static_cast<int>(scene)));
}

engine::Routine GameManager::LoadAsynch(int sceneIndex) {
    co_await engine::WaitSeconds(kSceneLoadDelay);
    // Looked up after the delay, not before it, since the engine may have gone in the meantime.
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        co_return;
    }
    std::shared_ptr<engine::SceneLoadOperation> operation =
        engine->Scenes().LoadSceneAsync(sceneIndex);
    operation->allowSceneActivation = true;
    // Made outside the co_await: GCC 12 mishandles temporaries that own resources inside one.
    engine::detail::WaitAwaiter loaded =
        engine::WaitUntil([operation] { return operation->isDone; });
    co_await loaded;
    // The camera belongs to the scene just loaded, so it can be looked up only now. Without a main
    // camera this stores null.
    SetCamera(SceneCamera::Main());
}

void GameManager::SetCamera(SceneCamera* cam) {
    _canvasCamera = cam;
}

SceneCamera* GameManager::CanvasCamera() const {
    return _canvasCamera.Get();
}

Transition* GameManager::TransitionEffect() const {
    return _transition.Get();
}

engine::Canvas* GameManager::RootCanvas() const {
    return _canvas.Get();
}

float GameManager::GetCanvasHeight() const {
    return Transform().Size().y;
}

float GameManager::GetCanvasWidth() const {
    return Transform().Size().x;
}

bool GameManager::IsDeviceTablet(int screenWidth, int screenHeight) {
    // Without a UI renderer the width is 0; the answer is then false and nothing is divided by
    // zero.
    if (screenWidth <= 0) {
        return false;
    }
    // A squarer portrait screen has the smaller ratio: 1536 by 2048 gives about 1.33, 1080 by 1920
    // about 1.78. The limit itself counts as a tablet.
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) <= kTabletMaxRatio;
}

bool GameManager::IsDeviceTablet() const {
    return IsDeviceTablet(Screen::Width(), Screen::Height());
}

const char* GameManager::CompareVersionText(const std::string& version1,
                                            const std::string& version2) {
    std::vector<int> a = ParseVersion(version1);
    std::vector<int> b = ParseVersion(version2);
    const size_t n = std::max(a.size(), b.size());
    // The shorter version is filled up with zeros, so "1.2" equals "1.2.0" and the loop can index
    // both lists up to n.
    a.resize(n, 0);
    b.resize(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // The first part that differs decides, compared as a number: "1.10" is greater than "1.9"
        // because 10 is more than 9.
        if (a[i] > b[i]) {
            return "version1 is greater";
        }
        if (a[i] < b[i]) {
            return "version2 is greater";
        }
    }
    return "versions are equal";
}

void GameManager::CompareVersion() {
    UserData* userData = UserData::Instance();
    // Without user data the stored version is empty, which parses as a single 0.
    const std::string stored = userData ? userData->CurrentVersion() : std::string();
    engine::Log::Info(CompareVersionText(stored, RunningVersion()));
}

bool GameManager::ServicesSettled() {
    using QuillmereSDK::ConsentManager;
    // Remote settings must be done in any case; for consent either of the two answers is enough.
    return QuillmereSDK::CloudServiceManager::IsDoneRemote() &&
           (ConsentManager::IsDoneConsent() || ConsentManager::IsConsentSettled());
}

engine::Routine GameManager::WaitForRemoteAndConsent() {
    // Game time the services have been up without settling: a fetch or consent answer that
    // takes longer no longer holds the start (its values apply when they come, or next run).
    // Services that never came up keep the wait open, and the bar runs its whole length.
    float waitedOnServices = 0;
    // Capturing the counter by reference works because it lives in the routine's frame, which
    // lasts through the co_await. Each check adds a whole deltaTime, so the sum is right only with
    // one check a frame: at 60 frames a second about 0.017 s each.
    engine::detail::WaitAwaiter settled = engine::WaitUntil([&waitedOnServices] {
        if (ServicesSettled()) {
            return true;
        }
        if (QuillmereSDK::CloudServiceManager::IsReady()) {
            engine::Engine* engine = engine::Engine::Current();
            waitedOnServices += engine ? engine->Time().deltaTime : 0.0f;
        }
        return waitedOnServices >= kServicesWaitSeconds;
    });
    co_await settled;
    LoadingUI* loading = LoadingUI::Instance();
    if (!loading) {
        co_return;
    }
    // Read after the wait, so that values fetched in that time can count; when the wait ran out,
    // whatever is stored by then decides.
    const bool showOpenAds = QuillmereSDK::QM_Data::GetBoolData("show_open_ads");
    const bool showOpenAdsFirstOpen =
        QuillmereSDK::QM_Data::GetBoolData("show_open_ads_first_open");
    // With show_open_ads on, the bar is still shortened for a new user unless
    // show_open_ads_first_open is on too. In the other cases it is left as it is, which gives the
    // ad time to come.
    if (!showOpenAds || (QuillmereSDK::MediationManager::IsNewUserAOA() && !showOpenAdsFirstOpen)) {
        // No app-open ad to wait for: whatever shortening or consent resume came before, the
        // bar ends within the short time from here.
        loading->EndWithin(kTimeLoadingShortened);
    }
}
