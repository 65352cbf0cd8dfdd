/*
 * Moves JSON between callers and the save file store of the current GameContext. Read checks that
 * the file exists, then leaves the parsing to ReadText; WriteUnlessSame serialises first, to
 * compare with the text its caller keeps. An empty result from a write means no attempt, false
 * means a failed one.
 */
#include "game/data/UserSaveFiles.h"

#include <utility>

#include "engine/storage/SaveFileStore.h"
#include "engine/storage/SaveJson.h"
#include "game/data/GameContext.h"

namespace UserSaveFiles {

engine::SaveFileStore* Store() {
    GameContext* context = GameContext::Current();
    return context ? &context->Saves() : nullptr;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<Json> ReadText(engine::SaveFileStore& saves, const char* identifier,
                             std::optional<std::string>& text) {
    text = saves.Read(identifier);
    if (!text || IsBlank(*text)) {
        return std::nullopt;
    }
    std::optional<Json> json = engine::SaveJson::Parse(*text);
    if (!json) {
        // With no text remembered, a later WriteUnlessSame on this variable cannot skip its write.
        text.reset();
        return saves.ReadJson(identifier);
    }
    return json;
}

std::optional<Json> Read(const char* identifier) {
    engine::SaveFileStore* saves = Store();
    if (!saves || !saves->Exists(identifier)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    return ReadText(*saves, identifier, text);
}

std::optional<bool> Write(const char* identifier, const Json& json) {
    engine::SaveFileStore* saves = Store();
    if (!saves) {
        return std::nullopt;
    }
    return saves->WriteJson(identifier, json);
}

std::optional<bool> WriteUnlessSame(const char* identifier, const Json& json,
                                    std::optional<std::string>& current) {
    engine::SaveFileStore* saves = Store();
    if (!saves) {
        return std::nullopt;
    }
    std::string text = engine::SaveJson::Write(json);
    // Bytes are compared, not values, so a file that differs only in spacing is written again.
    if (current && *current == text) {
        return std::nullopt;
    }
    const bool written = saves->Write(identifier, text);
    // Remembering the text after a failed write would make the next identical save be skipped
    // instead of retried.
    if (written) {
        current = std::move(text);
    }
    return written;
}

}  // namespace UserSaveFiles
