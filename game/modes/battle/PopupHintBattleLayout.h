#pragma once
#include "engine/core/ObjectPool.h"

// The battle theme's hint popup ("PopupHintBattle").
struct PopupHintBattleLayout {
    static engine::ObjectTemplate Template();
};
