#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/data/Configs.h"

class DollController;

// The dress-up screen's redo button: puts the dressed doll back in its default outfit and
// marks, in the open tab, the item the doll then wears.
class ButtonReset : public engine::Component {
  public:
    void OnClickUseReset();

    // The catalogue position of the item the doll wears in that tab's category; 0 when no tab
    // is open or the doll wears nothing listed there.
    static int WornPosition(const DollController& doll, std::optional<Configs::ITEM_TYPE> tab);
};
