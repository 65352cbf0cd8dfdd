/*
 * Reads the leaderboard table from JSON text into rows of rising hearts. Load fetches the text and
 * hands it to Parse, which drops bad rows one by one; a missing resource or unusable document
 * gives an empty list, so callers need no separate error path.
 */
#include "game/progression/leaderboard/ListUserLeaderBoardData.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/JsonFields.h"

ListUserLeaderBoardData ListUserLeaderBoardData::Parse(std::string_view text,
                                                       std::string_view where) {
    ListUserLeaderBoardData result;
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    if (!doc) {
        return result;
    }
    const JsonFields::Json* list = JsonFields::Member(*doc, "ListData");
    if (!list || !list->is_array()) {
        engine::Log::Warning(std::string(where) +
                             " has no ListData array; the leaderboard is empty.");
        return result;
    }
    result.ListData.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const JsonFields::Json& row = (*list)[i];
        // Names the row in warnings, counted from 0 in the source array, so the number still
        // matches the file after earlier rows were skipped.
        const std::string at = "row " + std::to_string(i) + " of " + std::string(where);
        if (!row.is_object()) {
            engine::Log::Warning(at + " is not an object; skipped.");
            continue;
        }
        UserLeaderBoardData data;
        // LeaderboardWindow replaces this rank with one worked out from the row's index.
        data.userRank = JsonFields::Int(row, "userRank", at);
        data.userAvatar = JsonFields::Int(row, "userAvatar", at);
        data.userName = JsonFields::String(row, "userName", at);
        data.numHeart = JsonFields::Int(row, "numHeart", at);
        // Compares with the last row kept, not the last one read: for hearts 5, 9, 7, 8 both 7 and
        // 8 are dropped, since each is below 9. Equal hearts pass.
        if (!result.ListData.empty() && data.numHeart < result.ListData.back().numHeart) {
            engine::Log::Warning(at + " has fewer hearts than the row before; skipped.");
            continue;
        }
        result.ListData.push_back(std::move(data));
    }
    return result;
}

ListUserLeaderBoardData ListUserLeaderBoardData::Load() {
    engine::Resources* resources = engine::Resources::Current();
    std::optional<std::string> text = resources ? resources->LoadText(kResourcePath) : std::nullopt;
    if (!text) {
        engine::Log::Warning(std::string(kResourcePath) + " is missing; the leaderboard is empty.");
        return {};
    }
    return Parse(*text, kResourcePath);
}
