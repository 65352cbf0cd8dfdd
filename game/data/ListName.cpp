/*
 * Reads the list of names from content text into Name values, in the order of the array. Load
 * fetches the text from the current Resources and hands it to Parse; with no Resources or no text
 * it returns an empty list.
 */
#include "game/data/ListName.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/JsonFields.h"

ListName ListName::Parse(std::string_view text, std::string_view where) {
    ListName result;
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    if (!doc) {
        return result;
    }
    const JsonFields::Json* list = JsonFields::Member(*doc, "listName");
    if (!list || !list->is_array()) {
        engine::Log::Warning(std::string(where) + " has no listName array; no names.");
        return result;
    }
    result.listName.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = "name " + std::to_string(i) + " of " + std::string(where);
        // A missing or wrongly typed name adds an empty one, so positions match the array.
        result.listName.push_back({JsonFields::String((*list)[i], "name", at)});
    }
    return result;
}

ListName ListName::Load() {
    engine::Resources* resources = engine::Resources::Current();
    std::optional<std::string> text = resources ? resources->LoadText(kResourcePath) : std::nullopt;
    return text ? Parse(*text, kResourcePath) : ListName{};
}
