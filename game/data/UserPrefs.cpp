/*
 * Reads and writes player settings in the preference store of the current game context, which is
 * looked up again on each call. The typed functions take a table key that carries its own default;
 * bools and ints pass through the raw-key functions, while floats and texts go to the store
 * directly. Writes run inside Kept, which turns the store's failure count into a success flag for
 * SaveFailureNotice.
 */
#include "game/data/UserPrefs.h"

#include "engine/storage/PreferenceStore.h"
#include "game/data/GameContext.h"
#include "game/data/SaveFailureNotice.h"

namespace UserPrefs {
namespace {

// Runs one write and tells the player when the store could not keep it.
template <class Write>
void Kept(engine::PreferenceStore& prefs, Write&& write) {
    // The count must be taken before the write: 3 before and 3 after reports true, 3 before and 4
    // after reports false.
    const size_t failed = prefs.WritesFailed();
    write();
    SaveFailureNotice::Note(prefs.WritesFailed() == failed);
}

}  // namespace

engine::PreferenceStore* Store() {
    GameContext* context = GameContext::Current();
    return context ? &context->Prefs() : nullptr;
}

int ReadInt(std::string_view key, int fallback) {
    engine::PreferenceStore* prefs = Store();
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}

void WriteInt(std::string_view key, int value) {
    if (engine::PreferenceStore* prefs = Store()) {
        Kept(*prefs, [&] { prefs->SetInt(key, value); });
    }
}

void DeleteKey(std::string_view key) {
    if (engine::PreferenceStore* prefs = Store()) {
        Kept(*prefs, [&] { prefs->DeleteKey(key); });
    }
}

bool GetBool(const PreferenceKeys::Key& key) {
    // Only the exact value 1 is true, so a stored 2 or -1 reads as false, matching the 1 or 0 that
    // SetBool writes.
    return ReadInt(key.key, key.intDefault) == 1;
}

void SetBool(const PreferenceKeys::Key& key, bool value) {
    WriteInt(key.key, value ? 1 : 0);
}

int GetInt(const PreferenceKeys::Key& key) {
    return ReadInt(key.key, key.intDefault);
}

void SetInt(const PreferenceKeys::Key& key, int value) {
    WriteInt(key.key, value);
}

float GetFloat(const PreferenceKeys::Key& key) {
    engine::PreferenceStore* prefs = Store();
    return prefs ? prefs->GetFloat(key.key, key.floatDefault) : key.floatDefault;
}

void SetFloat(const PreferenceKeys::Key& key, float value) {
    if (engine::PreferenceStore* prefs = Store()) {
        Kept(*prefs, [&] { prefs->SetFloat(key.key, value); });
    }
}

std::string GetText(const PreferenceKeys::Key& key) {
    engine::PreferenceStore* prefs = Store();
    return prefs ? prefs->GetString(key.key, key.textDefault) : std::string(key.textDefault);
}

void SetText(const PreferenceKeys::Key& key, std::string_view value) {
    if (engine::PreferenceStore* prefs = Store()) {
        Kept(*prefs, [&] { prefs->SetString(key.key, value); });
    }
}

}  // namespace UserPrefs
