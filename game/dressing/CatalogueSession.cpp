#include "game/dressing/CatalogueSession.h"

#include "engine/core/PerRun.h"

namespace {
PerRun<CatalogueSession*> gCurrent{nullptr};
}

CatalogueSession::~CatalogueSession() {
    if (gCurrent.Get() == this) {
        gCurrent.Set(nullptr);
    }
}

CatalogueSession* CatalogueSession::Current() {
    return gCurrent.Get();
}

void CatalogueSession::SetCurrent(CatalogueSession* session) {
    gCurrent.Set(session);
}
