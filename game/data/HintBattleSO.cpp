/*
 * Turns the hint document into a list whose positions match those of its entries. A document that
 * cannot be read, or that has no list, gives no hints at all; a flawed entry is still appended,
 * because dropping it would shift the ones after it. Each sprite path is resolved through the
 * content installed at the time of parsing.
 */
#include "game/data/HintBattleSO.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/JsonFields.h"

HintBattleSO HintBattleSO::Parse(std::string_view text, std::string_view where) {
    HintBattleSO result;
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    if (!doc) {
        return result;
    }
    const JsonFields::Json* list = JsonFields::Member(*doc, "ListHintBattle");
    if (!list || !list->is_array()) {
        engine::Log::Warning(std::string(where) + " has no ListHintBattle array; no hints.");
        return result;
    }
    // Fetched once for all entries. Without content the sprites stay null, but scenarios and texts
    // are still read.
    engine::Resources* resources = engine::Resources::Current();
    static constexpr const char* kSpriteMembers[] = {"spriteItem1", "spriteItem2", "spriteItem3",
                                                     "spriteItem4", "spriteItem5", "spriteItem6"};
    for (size_t i = 0; i < list->size(); ++i) {
        const JsonFields::Json& entry = (*list)[i];
        const std::string at = "hint " + std::to_string(i) + " of " + std::string(where);
        HintBattleConfig config;
        // An entry that is not an object needs no check of its own: the field readers return empty
        // text for it, and it keeps its place in the list.
        const std::string scenario = JsonFields::String(entry, "scenario", at);
        if (std::optional<Scenario> parsed = ParseScenario(scenario)) {
            config.scenario = *parsed;
        } else {
            std::string line = "The " + at;
            line.append(" names the unknown scenario \"").append(scenario).append("\".");
            engine::Log::Warning(line);
        }
        config.textHint = JsonFields::String(entry, "textHint", at);
        // Must list the members in the same order as kSpriteMembers, since k picks the JSON name
        // from one array and its target from the other.
        std::shared_ptr<engine::Sprite>* sprites[] = {&config.spriteItem1, &config.spriteItem2,
                                                      &config.spriteItem3, &config.spriteItem4,
                                                      &config.spriteItem5, &config.spriteItem6};
        for (size_t k = 0; k < 6; ++k) {
            const std::string path = JsonFields::String(entry, kSpriteMembers[k], at);
            // An absent member reads as an empty path without a log line, which is how the
            // optional items are left out.
            if (!path.empty() && resources) {
                *sprites[k] = resources->LoadSprite(path);
            }
        }
        result.ListHintBattle.push_back(std::move(config));
    }
    return result;
}
