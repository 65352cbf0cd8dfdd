#pragma once
#include <optional>

#include "game/data/Configs.h"

class DollController;
class DressingHistory;

// What the couple controls need of the running dress-up session (GamePlay): its mode, the
// dressed doll, the swap, the rebuild of the catalogue tabs and the selection mark of the
// open tab's item list. The session registers itself while it exists; without one the
// controls act on what they hold themselves.
class DressUpSession {
  public:
    virtual ~DressUpSession();

    // The session of this run, or null.
    static DressUpSession* Current();
    static void SetCurrent(DressUpSession* session);

    virtual Configs::GAME_MODE GameMode() const = 0;
    virtual DollController* GetDoll() = 0;
    virtual void SwapDoll() = 0;
    virtual void InitListCatalouge() = 0;
    virtual void UpdateSelectItemPreview(int index) = 0;
    // The category of the open catalogue tab; nothing when no tab is open.
    virtual std::optional<Configs::ITEM_TYPE> CurrentCatalogueType() const = 0;
    // The session's undo history; null where there is none.
    virtual DressingHistory* History() { return nullptr; }
};
