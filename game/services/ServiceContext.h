#pragma once
#include <filesystem>

namespace engine {
class Engine;
}

class GameContext;

namespace QuillmereSDK {

// The game's context as every run gets it: GameContext::Install (the preference store and save
// files in dataDir) with the remote values linked into the data layer, which reads the remote
// tables through DataLinks. The executable's run set-up, the test worlds and the benchmarks
// install their context here, so none of them can leave the data layer without remote values.
namespace ServiceContext {

GameContext& Install(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace ServiceContext
}  // namespace QuillmereSDK
