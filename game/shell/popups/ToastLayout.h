#pragma once
#include "engine/core/ObjectPool.h"

// The toast message template: a rounded plum box with a white text, built at its natural size.
engine::ObjectTemplate ToastTemplate();
