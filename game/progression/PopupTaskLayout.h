#pragma once
#include "engine/core/ObjectPool.h"

// The daily task list: the diamond counter, the claimed bar with its gift, and five rows built
// on the first opening.
engine::ObjectTemplate PopupTaskTemplate();
