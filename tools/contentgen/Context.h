#pragma once
#include <filesystem>
#include <string>

namespace contentgen {

// What every generator needs: where to write and where the hand-written tables are.
struct Context {
    std::filesystem::path outDir;     // the content folder of the build
    std::filesystem::path tablesDir;  // content/ of the source tree
    std::filesystem::path reviewDir;  // contact sheets for people; not shipped with the game
};

// Each generator writes its part of the content folder; all output is deterministic.
void GenerateDolls(const Context& ctx);        // skeletons, atlases, item previews, contact sheet
void GenerateBackgrounds(const Context& ctx);  // background pictures and their previews
void GenerateInterface(const Context& ctx);  // interface kit, icons, avatars, particles, battle art
void GenerateAudio(const Context& ctx);      // sound effects and music loops
void GenerateTables(const Context& ctx);     // copies content/ tables, writes generated tables

}  // namespace contentgen
