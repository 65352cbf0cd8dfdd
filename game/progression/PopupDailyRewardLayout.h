#pragma once
#include "engine/core/ObjectPool.h"

// The calendar: four cards over three (the seventh twice as wide), the two claim buttons, the
// countdown and the out-of-stock line.
engine::ObjectTemplate PopupDailyRewardTemplate();
