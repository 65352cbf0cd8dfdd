#pragma once
#include "game/data/Configs.h"

// One value for each doll of the couple, where the game keeps a girl's and a boy's copy of the
// same thing.
template <class T>
struct PerDoll {
    T girl{};
    T boy{};

    // Null for a doll type other than GIRL or BOY.
    T* Find(DollType dollType) {
        if (dollType == DollType::GIRL) return &girl;
        if (dollType == DollType::BOY) return &boy;
        return nullptr;
    }
    const T* Find(DollType dollType) const { return const_cast<PerDoll*>(this)->Find(dollType); }
};
