#pragma once
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

// The item button's template (GamePlay._itemBtn_Pref): the item frame (Ui/Item/Frame) with the
// preview in its middle, the chosen border over it, the daily-lock mark, the "new" mark and the
// battle-hint mark; everything but the tap area sits under the button's "Mask" content. Its tap
// calls ItemBtn.OnClickBtn.
struct ItemBtnLayout {
    static constexpr engine::Vec2 kSize{180, 180};
    // The tag the scroll view's visibility watch goes by.
    static constexpr const char* kEntryTag = "ItemDress";
    static constexpr const char* kTemplateName = "ItemBtn";

    static engine::ObjectTemplate Template();
};
