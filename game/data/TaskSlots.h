#pragma once
#include <utility>
#include <vector>

// The daily task slots in the preference store: "item_task_count", and per slot i
// "item_task_id_<i>", "item_task_progress_<i>" and "item_task_done_<i>".
namespace TaskSlots {

inline constexpr const char* kCount = "item_task_count";
inline constexpr const char* kId = "item_task_id_";
inline constexpr const char* kProgress = "item_task_progress_";
inline constexpr const char* kDone = "item_task_done_";
// Task types are 0-6, so a day never has more slots than that.
inline constexpr int kMaxSlots = 7;

// Task slots in slot order: (task id, progress).
using Progress = std::vector<std::pair<int, int>>;
// One stored task slot with its position, so that its claimed mark stays with it when slots
// before it are skipped.
struct Slot {
    int slot = 0;
    int id = 0;
    int progress = 0;
    int done = 0;
};

void Save(const Progress& listTask, const std::vector<int>& listDone);
// The slots Load keeps (unknown and repeated ids skipped, logged), each with its done mark.
std::vector<Slot> LoadSlots();
Progress Load();

}  // namespace TaskSlots
