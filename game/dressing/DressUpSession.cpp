#include "game/dressing/DressUpSession.h"

#include "engine/core/PerRun.h"

namespace {
PerRun<DressUpSession*> gCurrent{nullptr};
}

DressUpSession::~DressUpSession() {
    if (gCurrent.Get() == this) {
        gCurrent.Set(nullptr);
    }
}

DressUpSession* DressUpSession::Current() {
    return gCurrent.Get();
}

void DressUpSession::SetCurrent(DressUpSession* session) {
    gCurrent.Set(session);
}
