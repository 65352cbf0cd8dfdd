#pragma once
#include "engine/core/ObjectPool.h"

// The offered gift ("PopupGift": items, 200 diamonds, the watch button) and the received gift
// ("PopupGiftReceived": what arrived, the set picture, the diamond box, a collect button).
engine::ObjectTemplate PopupGiftTemplate();
engine::ObjectTemplate PopupGiftReceivedTemplate();
