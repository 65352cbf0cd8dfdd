/*
 * Keeps two tables, object templates by resource path and popup entries by id. Registering an
 * entry can also fill the template table, under the path made from the entry's name. Lookups
 * change neither table and answer null or nullopt for what is not there.
 */
#include "game/shell/popups/PopupRegistry.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"

PopupRegistry* PopupRegistry::Get() {
    return engine::SystemOf<PopupRegistry>();
}

void PopupRegistry::Register(std::string resourcePath, engine::ObjectTemplate objectTemplate) {
    _templates[std::move(resourcePath)] = std::move(objectTemplate);
}

bool PopupRegistry::Has(std::string_view resourcePath) const {
    return _templates.find(resourcePath) != _templates.end();
}

// The pointer leads into the map: registering other paths leaves it valid, while registering the
// same path again changes the template it points to.
const engine::ObjectTemplate* PopupRegistry::Find(std::string_view resourcePath) const {
    auto it = _templates.find(resourcePath);
    return it == _templates.end() ? nullptr : &it->second;
}

void PopupRegistry::Register(PopupId id, PopupEntry entry, bool replaceTemplate) {
    // A negative id becomes a huge index in this cast, so the one check below turns away both ends
    // of the range, Count included.
    const auto index = static_cast<size_t>(id);
    if (index >= _entries.size()) {
        return;
    }
    std::string path = "Popups\\" + entry.name;
    if (entry.factory.build && (replaceTemplate || !Has(path))) {
        // The factory is copied, not moved, because the whole entry still goes into its slot
        // below.
        Register(std::move(path), entry.factory);
    }
    _entries[index] = std::move(entry);
}

const PopupEntry* PopupRegistry::Find(PopupId id) const {
    const auto index = static_cast<size_t>(id);
    return index < _entries.size() && _entries[index] ? &*_entries[index] : nullptr;
}

std::optional<PopupId> PopupRegistry::IdOf(std::string_view name) const {
    // If two ids share a name, the lower id is the answer.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i] && _entries[i]->name == name) {
            return static_cast<PopupId>(i);
        }
    }
    return std::nullopt;
}
