/*
 * Forwards calls to the installed home links; an absent system or link means nothing happens, or
 * null from DiamondCounter.
 */
#include "game/shell/links/HomeLinks.h"

#include <memory>

#include "engine/core/Engine.h"

HomeLinks* HomeLinks::Get() {
    return engine::SystemOf<HomeLinks>();
}

// Taking a pointer to member lets one check serve every argument-free link, as in
// Call(&HomeLinks::offHand).
void HomeLinks::Call(std::function<void()> HomeLinks::*link) {
    HomeLinks* links = Get();
    if (links && links->*link) {
        (links->*link)();
    }
}

engine::GameObject* HomeLinks::DiamondCounter() {
    HomeLinks* links = Get();
    return links && links->diamondCounter ? links->diamondCounter() : nullptr;
}

void HomeLinks::RefreshItemButton(const ItemData& item) {
    HomeLinks* links = Get();
    if (links && links->refreshItemButton) {
        links->refreshItemButton(item);
    }
}
