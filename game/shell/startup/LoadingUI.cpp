/*
 * Runs the loading screen from arming to its own destruction. LoadingScreen sets _isStart, without
 * which Update does nothing. CoverRoutine and Update's own one-second limit then race to set
 * _isLoadThemeConfigDone, and only after that does the bar's clock _loadingTimeTracking advance
 * towards _loadingTime. DecreaseTimeLoading and EndWithin move that end while the clock runs, and
 * they share a once-only flag kept in MediationManager.
 */
#include "game/shell/startup/LoadingUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/MediationManager.h"

namespace {
float FrameTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Time().deltaTime : 0.0f;
}

bool NetworkNotReachable() {
    const engine::Platform* platform = engine::Platform::Get();
    return platform && platform->network &&
           platform->network->Reachability() == engine::NetworkReachability::NotReachable;
}
}  // namespace

LoadingUI* LoadingUI::Instance() {
    return engine::Services::FindCurrent<LoadingUI>();
}

void LoadingUI::Awake() {
    engine::Services::PutCurrent<LoadingUI>(this);
}

void LoadingUI::LoadingScreen() {
    if (engine::Image* progress = _loadingProgress.Get()) {
        progress->fillAmount = 0;
    }
    _isStart = true;
    ShowProgress();
    if (DataCenter* dataCenter = DataCenter::Instance()) {
        dataCenter->LoadFixedDataCosplay();
    }
    // Offline, the bar ends 3 seconds after the time already run instead of at the default 10,
    // unless the unforced shortening has been spent.
    if (NetworkNotReachable()) {
        DecreaseTimeLoading(kTimeLoadingOffline, false);
    }
}

void LoadingUI::DecreaseTimeLoading(float timeAdd, bool ignoreCheck) {
    if (!ignoreCheck) {
        // The flag works as a one-shot latch: the first unforced call sets it, and later ones
        // return before touching the end. Forced calls neither read nor set it.
        if (QuillmereSDK::MediationManager::IsLoadingComplete()) {
            return;
        }
        QuillmereSDK::MediationManager::SetIsLoadingComplete(true);
    }
    _isStart = true;
    // The end is measured from the time already run: at 2 seconds, a timeAdd of 3 puts it at 5. A
    // limit of 4 left by EndWithin would pull it back to 4.
    _loadingTime = _loadingTimeTracking + timeAdd;
    if (_loadingTimeLimit) {
        _loadingTime = std::min(_loadingTime, *_loadingTimeLimit);
    }
}

void LoadingUI::EndWithin(float seconds) {
    QuillmereSDK::MediationManager::SetIsLoadingComplete(true);
    const float limit = _loadingTimeTracking + seconds;
    // Repeated calls keep the earliest limit. At 4 seconds, EndWithin(1) sets 5, and a forced ten
    // seconds added later gives 14, which is cut back to 5.
    _loadingTimeLimit = _loadingTimeLimit ? std::min(*_loadingTimeLimit, limit) : limit;
    _loadingTime = std::min(_loadingTime, *_loadingTimeLimit);
}

void LoadingUI::Start() {
    StartRoutine(CoverRoutine());
}

engine::Routine LoadingUI::CoverRoutine() {
    if (engine::Image* cover = _fadeAwayBackground.Get()) {
        cover->Object().SetActive(true);
    }
    co_await engine::WaitUntil([] { return QuillmereSDK::CloudServiceManager::IsDoneRemote(); });
    if (dressCoupleForHome) {
        dressCoupleForHome();
    }
    co_await engine::WaitSeconds(kCoverHold);
    float t = 0;
    while (true) {
        t += FrameTime();
        if (engine::Image* cover = _fadeAwayBackground.Get()) {
            cover->color = engine::Color{1, 1, 1, 1 - std::min(t / kCoverFade, 1.0f)};
        }
        // Tested after the colour is set, so the last pass leaves the alpha at exactly 0 before
        // the cover is hidden.
        if (t >= kCoverFade) {
            break;
        }
        co_await engine::NextFrame();
    }
    if (engine::Image* cover = _fadeAwayBackground.Get()) {
        cover->Object().SetActive(false);
    }
    _isLoadThemeConfigDone = true;
}

void LoadingUI::Update() {
    if (!_isStart) {
        return;
    }
    const float dt = FrameTime();
    _loadingThemeConfigTracking += dt;
    // Fallback when the remote values are slow: once the limit has passed, the bar starts in this
    // same frame while a tween fades the cover above it.
    if (_loadingThemeConfigTracking >= _loadingThemeConfigMaxTime && !_isLoadThemeConfigDone) {
        _isLoadThemeConfigDone = true;
        if (engine::Image* cover = _fadeAwayBackground.Get()) {
            // The callback runs after the fade, when the cover may be gone, so it holds a Ref and
            // looks the object up again.
            engine::Ref<engine::GameObject> coverObject = &cover->Object();
            engine::tweens::DOFade(cover, 0, kCoverFade).OnComplete([coverObject] {
                if (engine::GameObject* object = coverObject.Get()) {
                    object->SetActive(false);
                }
            });
        }
    }
    if (!_isLoadThemeConfigDone) {
        return;
    }

    _loadingTimeTracking += dt;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || engine->Demand().PacedStep(_nextProgressShow, engine->Time().unscaledTime,
                                              kProgressFramesPerSecond)) {
        ShowProgress();
    }
    // With an end of 10 the tables are read at 7.5 seconds. If a shortened end makes both
    // thresholds pass in one frame, this still runs before FinishLoading because it is tested
    // first.
    if (!_isLoadDataDone && _loadingTimeTracking >= kDataLoadAt * _loadingTime) {
        _isLoadDataDone = true;
        if (UserData* userData = UserData::Instance()) {
            userData->LoadDataCatalouge();
            userData->CheckData();
            userData->LoadDataCosplay();
        }
    }
    if (_loadingTimeTracking >= _loadingTime) {
        _isStart = false;
        FinishLoading();
    }
}

void LoadingUI::ShowProgress() {
    // At 4.25 of 10 seconds the fill is 0.425 and the text says 42%. A zero _loadingTime counts as
    // full, which avoids dividing by zero.
    const float fill = _loadingTime > 0 ? _loadingTimeTracking / _loadingTime : 1.0f;
    if (engine::Image* progress = _loadingProgress.Get()) {
        progress->fillAmount = fill;
    }
    if (engine::Text* text = _loadingText.Get()) {
        const int percent = static_cast<int>(std::floor(std::clamp(fill, 0.0f, 1.0f) * 100));
        text->SetText("Loading... " + std::to_string(percent) + "%");
    }
}

void LoadingUI::FinishLoading() {
    QuillmereSDK::MediationManager::SetIsLoadingComplete(true);
    QuillmereSDK::MediationManager::SetIsNewUserAOA(false);
    IsLoadingComplete = true;
    engine::GameObject::Destroy(&Object());
}
