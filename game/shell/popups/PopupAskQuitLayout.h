#pragma once
#include "engine/core/ObjectPool.h"

// The quit confirmation: a home icon, the question, and the no (OnClickClose) and yes
// (OnClickYes) buttons.
engine::ObjectTemplate PopupAskQuitTemplate();
