/*
 * Keeps the daily tasks as numbered groups of integers in the preference store. Save writes the
 * count and then each slot; LoadSlots reads them back and drops entries it can't use, and Load
 * reduces its result to pairs of id and progress.
 */
#include "game/data/TaskSlots.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/data/UserPrefs.h"

namespace TaskSlots {

using UserPrefs::ReadInt;
using UserPrefs::WriteInt;

void Save(const Progress& listTask, const std::vector<int>& listDone) {
    // Slots beyond a smaller new count are not erased; LoadSlots ignores them because it stops at
    // the count.
    WriteInt(kCount, static_cast<int>(listTask.size()));
    for (size_t i = 0; i < listTask.size(); ++i) {
        const std::string slot = std::to_string(i);
        WriteInt(kId + slot, listTask[i].first);
        WriteInt(kProgress + slot, listTask[i].second);
        int done = 0;
        if (i < listDone.size()) {
            done = listDone[i];
        } else {
            engine::Log::Warning("SaveItemTaskProgress: task slot " + slot +
                                 " has no done mark; 0 is written.");
        }
        WriteInt(kDone + slot, done);
    }
}

Progress Load() {
    Progress tasks;
    for (const Slot& slot : LoadSlots()) {
        tasks.emplace_back(slot.id, slot.progress);
    }
    return tasks;
}

std::vector<Slot> LoadSlots() {
    int count = ReadInt(kCount, 5);
    if (count < 0 || count > kMaxSlots) {
        engine::Log::Warning("The stored task count " + std::to_string(count) + " is not 0-" +
                             std::to_string(kMaxSlots) + "; it is limited to that range.");
        count = std::clamp(count, 0, kMaxSlots);
    }
    std::vector<Slot> tasks;
    for (int i = 0; i < count; ++i) {
        const std::string slot = std::to_string(i);
        const int id = ReadInt(kId + slot, 0);
        const int progress = ReadInt(kProgress + slot, 0);
        const bool known = id >= 0 && id < kMaxSlots;
        // Of several slots with the same id the first is kept.
        const bool repeated = std::any_of(tasks.begin(), tasks.end(),
                                          [id](const Slot& task) { return task.id == id; });
        if (!known || repeated) {
            engine::Log::Warning("Task slot " + slot + " holds " +
                                 (known ? "the repeated" : "the unknown") + " task " +
                                 std::to_string(id) + "; skipped.");
            continue;
        }
        // The stored position i is recorded, not the position in the result: ids 2, 9, 4 give
        // slots 0 and 2. A done value other than 1 becomes 0.
        tasks.push_back({i, id, progress, ReadInt(kDone + slot, 0) == 1 ? 1 : 0});
    }
    return tasks;
}

}  // namespace TaskSlots
