/*
 * Turns the JSON text of the daily tasks into a list, with Load fetching the text and handing it
 * to Parse. Text that is no object, or has no itemTaskList array, gives an empty catalogue.
 */
#include "game/data/TaskSO.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/JsonFields.h"

TaskSO TaskSO::Parse(std::string_view text, std::string_view where) {
    TaskSO result;
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    if (!doc) {
        return result;
    }
    const JsonFields::Json* list = JsonFields::Member(*doc, "itemTaskList");
    if (!list || !list->is_array()) {
        engine::Log::Warning(std::string(where) + " has no itemTaskList array; no tasks.");
        return result;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // Names the entry by its position, counted from 0, for the field readers.
        const std::string at = "task " + std::to_string(i) + " of " + std::string(where);
        const JsonFields::Json& entry = (*list)[i];
        result.itemTaskList.push_back({JsonFields::Int(entry, "taskId", at),
                                       JsonFields::String(entry, "taskName", at),
                                       JsonFields::Int(entry, "taskMaxProgress", at)});
    }
    return result;
}

TaskSO TaskSO::Load() {
    engine::Resources* resources = engine::Resources::Current();
    // Without a resource system there is no text, and the result is an empty catalogue.
    std::optional<std::string> text = resources ? resources->LoadText(kResourcePath) : std::nullopt;
    return text ? Parse(*text, kResourcePath) : TaskSO{};
}
