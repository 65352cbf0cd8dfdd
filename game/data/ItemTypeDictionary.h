#pragma once
#include <utility>
#include <vector>

#include "game/data/Configs.h"

// A dictionary keyed by category that keeps its entries in the order they were first added
// (replacing a value keeps its place), which is the order its save file lists them in.
template <class V>
class ItemTypeDictionary {
  public:
    using Entry = std::pair<Configs::ITEM_TYPE, V>;

    V* Find(Configs::ITEM_TYPE key) {
        for (Entry& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    const V* Find(Configs::ITEM_TYPE key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    bool Contains(Configs::ITEM_TYPE key) const { return Find(key) != nullptr; }
    // Replaces the value in its place, or appends a new entry.
    void Set(Configs::ITEM_TYPE key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            _entries.emplace_back(key, std::move(value));
        }
    }
    // The value, appended as an empty one when absent.
    V& operator[](Configs::ITEM_TYPE key) {
        if (V* existing = Find(key)) {
            return *existing;
        }
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};
