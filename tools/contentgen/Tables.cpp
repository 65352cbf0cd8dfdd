#include <string>

#include "tools/contentgen/Context.h"
#include "tools/contentgen/LeaderboardGenerator.h"
#include "tools/contentgen/TableFiles.h"

// The hand-written tables are copied as they are; the leaderboard is the one generated table,
// built from the copied name and avatar lists so the three always agree.
void contentgen::GenerateTables(const Context& ctx) {
    CopyTables(ctx.tablesDir, ctx.outDir);
    const std::vector<std::string> names =
        ReadNameList(ReadJsonFile(ctx.tablesDir / "Json" / "ListName.json"));
    const int avatarCount =
        ReadAvatarCount(ReadJsonFile(ctx.tablesDir / "Json" / "ListAvatar.json"));
    const auto rows = LeaderboardGenerator::Generate(names, avatarCount);
    WriteTextFile(ctx.outDir / "Json" / "DataLeaderBoard.json",
                  LeaderboardGenerator::ToJson(rows).dump(2) + "\n");
}
