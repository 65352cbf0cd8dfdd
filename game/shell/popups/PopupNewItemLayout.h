#pragma once
#include "engine/core/ObjectPool.h"

// The new-item announcement: the item's picture over a burst of rays in an inset, and a
// collect button (OnClickClose).
engine::ObjectTemplate PopupNewItemTemplate();
