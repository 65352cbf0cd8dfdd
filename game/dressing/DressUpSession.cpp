/*
 * Keeps the current session in the engine's service registry; the destructor withdraws it,
 * provided a registry still exists by then.
 */
#include "game/dressing/DressUpSession.h"

#include "engine/core/Services.h"

DressUpSession::~DressUpSession() {
    if (engine::Services* services = engine::Services::Current()) {
        services->Withdraw<DressUpSession>(this);
    }
}

DressUpSession* DressUpSession::Current() {
    return engine::Services::FindCurrent<DressUpSession>();
}

void DressUpSession::SetCurrent(DressUpSession* session) {
    engine::Services::SetCurrent<DressUpSession>(session);
}
