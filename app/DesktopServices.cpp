#include "app/DesktopServices.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/core/Routine.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_RemoteConfig.h"
#include "game/services/RewardedLink.h"

namespace app {
namespace {

using QuillmereSDK::CloudServiceManager;

engine::Routine AnswerRemote(std::optional<nlohmann::json> values) {
    co_await engine::Delay(DesktopServices::kRemoteAnswerMs);
    CloudServiceManager::OnAnalyticsReady();
    if (values) {
        const int stored = DesktopServices::StoreRemoteValues(*values);
        engine::Log::Info("Remote configuration: " + std::to_string(stored) +
                          " served values stored.");
    } else {
        engine::Log::Info("Remote configuration unreachable; the stored and declared values stay.");
    }
    CloudServiceManager::SetIsDoneRemote(true);
    // A desktop run has no consent form: consent is settled as soon as the values are in.
    QuillmereSDK::ConsentManager::SetIsDoneConsent(true);
}

engine::Routine PlayVideo(AdsMode ads, std::function<void(bool)> callback) {
    if (ads == AdsMode::Unavailable) {
        engine::Log::Info("Simulated rewarded video: none is available.");
        if (callback) {
            callback(false);
        }
        co_return;
    }
    engine::Log::Info("Simulated rewarded video: playing.");
    co_await engine::Delay(DesktopServices::kVideoMs);
    const bool earned = ads == AdsMode::Reward || ads == AdsMode::Ask;
    engine::Log::Info(earned                 ? "Simulated rewarded video: watched to the end."
                      : ads == AdsMode::Skip ? "Simulated rewarded video: skipped."
                                             : "Simulated rewarded video: failed to play.");
    if (callback) {
        callback(earned);
    }
}

}  // namespace

std::optional<nlohmann::json> DesktopServices::ReadRemoteValues(const std::string& path,
                                                                std::string& error) {
    std::string text;
    if (!engine::ReadFile(path, text)) {
        error = "Cannot read the remote values " + path;
        return std::nullopt;
    }
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        error = "The remote values " + path + " are not a JSON object of key to value";
        return std::nullopt;
    }
    return values;
}

int DesktopServices::StoreRemoteValues(const nlohmann::json& values) {
    CloudServiceManager* cloud = CloudServiceManager::Instance();
    const QuillmereSDK::QM_RemoteConfig* config = cloud ? cloud->RemoteConfig() : nullptr;
    if (!config) {
        engine::Log::Warning("Remote configuration: there are no key declarations to store by.");
        return 0;
    }
    for (const auto& [key, value] : values.items()) {
        if (!config->Find(key)) {
            engine::Log::Warning("Remote configuration: the served key " + key +
                                 " is not declared; skipped.");
        }
    }
    int stored = 0;
    for (const auto& declaration : config->Data) {
        auto it = values.find(declaration.VariableName);
        if (it != values.end() && CloudServiceManager::StoreFetchedValue(declaration, *it)) {
            ++stored;
        }
    }
    return stored;
}

void DesktopServices::Start(engine::Engine& engine, std::optional<nlohmann::json> remoteValues,
                            AdsMode ads) {
    engine.Routines().RunAsync(AnswerRemote(std::move(remoteValues)));
    if (QuillmereSDK::RewardedLink* links = QuillmereSDK::RewardedLink::Get()) {
        links->showRewarded = [ads](std::function<void(bool)> callback) {
            if (engine::Engine* current = engine::Engine::Current()) {
                current->Routines().RunAsync(PlayVideo(ads, std::move(callback)));
            }
        };
    }
}

}  // namespace app
