#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Configs.h"

class DollController;

// One doll's look as the history keeps it: its 23 links packed into one string, each ended by
// a line break (half a kilobyte rather than 23 separate strings), and whether it was the
// default outfit, which the reset button reads.
struct DollLook {
    std::string links;
    bool isDefault = false;

    static DollLook Of(DollController& doll);
    // The 23 links again, in ITEM_TYPE order.
    std::vector<std::string> Links() const;
    bool operator==(const DollLook&) const = default;
};

// The photo settings a change may carry with it (a pasted code brings its filter and mirror).
struct PhotoLook {
    FilterColor filter = FilterColor::None;
    float filterAlpha = 0;
    float flip = 1;
    bool operator==(const PhotoLook&) const = default;
};

// One undoable change: both dolls' looks before and after it, and the doll it was made on
// (undo and redo switch to that doll). Whatever else a change may come to touch later is
// recorded beside the looks.
struct DressingStep {
    DollType doll = DollType::GIRL;
    // [0] the girl, [1] the boy.
    std::array<DollLook, 2> before;
    std::array<DollLook, 2> after;
    // Only for a change of the photo settings.
    std::optional<PhotoLook> photoBefore;
    std::optional<PhotoLook> photoAfter;

    // The memory the step holds, itself included.
    size_t Bytes() const;
};

// The undo history of one dress-up session: every dressing change the player makes (an item,
// Mix, the reset button, a background layer) is one step; the session clears it when it ends.
// Bounded: past kCapacity steps the oldest is dropped. A new step after an undo drops the
// steps that could have been redone.
class DressingHistory {
  public:
    static constexpr size_t kCapacity = 200;
    // Said when a step would put on an item the player has not unlocked: it stays off.
    static constexpr const char* kToastLockedSkipped =
        "A locked item was left off: Unlock at Daily Reward";

    // The history of the running dress-up session, or null.
    static DressingHistory* Current();

    // The couple whose looks the steps record.
    void SetCouple(DollController* girl, DollController* boy);
    DollController* Girl() const;
    DollController* Boy() const;
    DollController* DollOf(DollType type) const;

    void Clear();
    bool CanUndo() const { return _cursor > 0; }
    bool CanRedo() const { return _cursor < _steps.size(); }
    size_t Size() const { return _steps.size(); }
    // How many steps are done (the rest can be redone).
    size_t Cursor() const { return _cursor; }
    const DressingStep& StepAt(size_t index) const { return _steps[index]; }

    // Records a change; one that changed nothing is ignored.
    void Push(DressingStep step);
    // The step to take back (its before looks are wanted) and the step to make again (its
    // after looks); null when there is none. The cursor moves.
    const DressingStep* TakeUndo();
    const DressingStep* TakeRedo();

    // While a step is being put back, changes are not recorded as new steps.
    bool IsRestoring() const { return _restoring; }
    void SetRestoring(bool restoring) { _restoring = restoring; }

    // The wanted look of one doll with every item the player has not unlocked (daily-locked)
    // replaced by what the doll wears now; skipped counts those.
    static std::vector<std::string> WithoutLockedItems(const std::vector<std::string>& wanted,
                                                       const std::vector<std::string>& worn,
                                                       DollType doll, int& skipped);

    // Told whenever what can be undone or redone changes.
    std::function<void()> onChanged;

    // Records the change made while it lives: both looks when made, both again when it goes.
    // Records nothing without a session's history or while a step is being put back.
    class Record {
      public:
        Record();
        ~Record();
        Record(const Record&) = delete;
        Record& operator=(const Record&) = delete;

        // The change also took the photo settings from `before` to `after`.
        void SetPhoto(const PhotoLook& before, const PhotoLook& after);

      private:
        DressingHistory* _history = nullptr;
        DressingStep _step;
    };

  private:
    void Changed();

    engine::Ref<DollController> _girl;
    engine::Ref<DollController> _boy;
    std::deque<DressingStep> _steps;
    size_t _cursor = 0;
    bool _restoring = false;
};
