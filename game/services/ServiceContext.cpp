#include "game/services/ServiceContext.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/data/DataLinks.h"
#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Data.h"
#include "game/services/RemoteConfigFetcher.h"
#include "game/services/RewardedLink.h"
#include "game/services/ServiceSettings.h"
#include "game/services/SimulatedAdNetwork.h"

namespace QuillmereSDK::ServiceContext {
namespace {

// Points the engine's DataLinks at the remote values: the declarations of the remote config
// asset and the values the start-up copied into the preference store (QM_Data). Both ask the
// services of the engine that is current at the time of the read.
void LinkRemoteValues(engine::Engine& engine) {
    DataLinks& links = DataLinks::Of(engine);
    links.remoteDefault = [](std::string_view key) -> std::optional<std::string> {
        CloudServiceManager* cloud = CloudServiceManager::Instance();
        const RemoteConfigData* data = cloud ? cloud->GetRemoteConfigData(key) : nullptr;
        if (!data) {
            return std::nullopt;
        }
        return data->DefaultValue;
    };
    links.remoteJson = [](std::string_view key) { return QM_Data::GetJsonData(key); };
}

}  // namespace

GameContext& Install(engine::Engine& engine, const std::filesystem::path& dataDir) {
    GameContext& context = GameContext::Install(engine, dataDir);
    LinkRemoteValues(engine);
    // The services' own tables and back ends, before anything reads them.
    engine.Install<ServiceSettings>();
    engine.Install<RewardedLink>();
    engine.Install<SimulatedAdNetwork>();
    engine.Install<RemoteConfigFetcher>();
    return context;
}

}  // namespace QuillmereSDK::ServiceContext
