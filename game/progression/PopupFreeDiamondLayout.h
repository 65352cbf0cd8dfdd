/*
 * Declares the template that builds the free diamonds offer popup.
 */
#pragma once
#include "engine/core/ObjectPool.h"

engine::ObjectTemplate PopupFreeDiamondTemplate();
