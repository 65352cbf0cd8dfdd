#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "tests/support/GameWorld.h"

// One game world for the whole fuzzing process (a new one per input would cost more than the
// input), with the remote key declarations the readers need and the logs dropped after each
// input so that memory stays flat over millions of runs.
namespace fuzz_support {

constexpr const char* kDeclarations = R"({"Data":[
  {"VariableName":"tutorial_mode","Type":"NUMBER","DefaultValue":"1"},
  {"VariableName":"ui_theme_christmas","Type":"BOOLEAN","DefaultValue":"false"},
  {"VariableName":"rating_popup","Type":"BOOLEAN","DefaultValue":"true"},
  {"VariableName":"list_tab_show","Type":"JSON","DefaultValue":"{\"listTabShowDollGirl\":[1,2,3]}"},
  {"VariableName":"list_item_lock","Type":"JSON","DefaultValue":"{}"},
  {"VariableName":"list_item_cosplay","Type":"JSON","DefaultValue":"{\"listItemCosplay\":[]}"},
  {"VariableName":"hien_qc","Type":"BOOLEAN","DefaultValue":"true"}
]})";

inline testing_support::GameWorld& Game() {
    static testing_support::GameWorld* game = [] {
        auto* world = new testing_support::GameWorld();
        world->Content().WriteText("RemoteConfig/RemoteConfigData.json", kDeclarations);
        world->Content().AddPreviews(DollType::GIRL, Configs::ITEM_TYPE::CHOKER, {0, 1, 2, 3, 14});
        world->Content().AddPreviews(DollType::BOY, Configs::ITEM_TYPE::EYE, {0, 5, 6});
        world->Start();
        DataCenter::Instance();
        world->World().Frames(1);
        return world;
    }();
    return *game;
}

// Files the stores kept aside for recovery would pile up; each input starts from a clean folder.
inline void RemoveKeptAside(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

}  // namespace fuzz_support
