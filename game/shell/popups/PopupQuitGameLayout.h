#pragma once
#include "engine/core/ObjectPool.h"

// The leave-the-game question: the no (OnClickClose) and yes (OnClickYes) buttons.
engine::ObjectTemplate PopupQuitGameTemplate();
