#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/data/JsonFields.h"

namespace engine {
class SaveFileStore;
}

// The user data store's reads and writes of the run's save files. A write reports whether it
// happened, so that the store can tell the player once that progress is not being kept.
namespace UserSaveFiles {

using Json = JsonFields::Json;

engine::SaveFileStore* Store();

// A text of only white space: a file that holds nothing.
bool IsBlank(std::string_view text);
// Reads a save file keeping its text; a text that is not JSON is read again through the
// store, which keeps the file aside for recovery. A file that holds nothing is not JSON but
// is not kept aside either.
std::optional<Json> ReadText(engine::SaveFileStore& saves, const char* identifier,
                             std::optional<std::string>& text);
// A save file's JSON; nothing when it does not exist, holds nothing or can't be read.
std::optional<Json> Read(const char* identifier);
// Whether the file was written; nothing when the run has no save files.
std::optional<bool> Write(const char* identifier, const Json& json);
// Writes the file unless `current` already holds these bytes; afterwards `current` is what
// the file holds (unchanged when the write failed). Nothing when no write was tried.
std::optional<bool> WriteUnlessSame(const char* identifier, const Json& json,
                                    std::optional<std::string>& current);

}  // namespace UserSaveFiles
