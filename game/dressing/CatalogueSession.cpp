/*
 * Publishes the running session through the engine's service registry, and withdraws it on
 * destruction if the registry still exists, so Current does not return a destroyed session.
 */
#include "game/dressing/CatalogueSession.h"

#include "engine/core/Services.h"

CatalogueSession::~CatalogueSession() {
    if (engine::Services* services = engine::Services::Current()) {
        services->Withdraw<CatalogueSession>(this);
    }
}

CatalogueSession* CatalogueSession::Current() {
    return engine::Services::FindCurrent<CatalogueSession>();
}

void CatalogueSession::SetCurrent(CatalogueSession* session) {
    engine::Services::SetCurrent<CatalogueSession>(session);
}
