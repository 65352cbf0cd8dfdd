#pragma once
#include <string>
#include <string_view>

#include "game/data/PreferenceKeys.h"

namespace engine {
class PreferenceStore;
}

// The user data store's reads and writes of the run's preference store. Every read goes to the
// store (nothing is cached); without a store a read gives the default and a write is dropped.
namespace UserPrefs {

engine::PreferenceStore* Store();

bool GetBool(const PreferenceKeys::Key& key);
void SetBool(const PreferenceKeys::Key& key, bool value);
int GetInt(const PreferenceKeys::Key& key);
void SetInt(const PreferenceKeys::Key& key, int value);
float GetFloat(const PreferenceKeys::Key& key);
void SetFloat(const PreferenceKeys::Key& key, float value);
std::string GetText(const PreferenceKeys::Key& key);
void SetText(const PreferenceKeys::Key& key, std::string_view value);

// Keys outside the property table (task slots, full dates).
int ReadInt(std::string_view key, int fallback);
void WriteInt(std::string_view key, int value);
void DeleteKey(std::string_view key);

}  // namespace UserPrefs
