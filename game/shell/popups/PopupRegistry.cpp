/*
 * Keeps popup templates in a map owned by an engine system and looks them up by exact path,
 * without building a string for each lookup.
 */
#include "game/shell/popups/PopupRegistry.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"

PopupRegistry* PopupRegistry::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<PopupRegistry>() : nullptr;
}

void PopupRegistry::Register(std::string resourcePath, engine::ObjectTemplate objectTemplate) {
    _templates[std::move(resourcePath)] = std::move(objectTemplate);
}

bool PopupRegistry::Has(std::string_view resourcePath) const {
    return _templates.find(resourcePath) != _templates.end();
}

// The pointer stays valid while other paths are registered, since map entries do not move.
const engine::ObjectTemplate* PopupRegistry::Find(std::string_view resourcePath) const {
    auto it = _templates.find(resourcePath);
    return it == _templates.end() ? nullptr : &it->second;
}
