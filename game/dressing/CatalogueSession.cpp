#include "game/dressing/CatalogueSession.h"

#include "engine/core/Component.h"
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
    engine::Services* services = engine::Services::Current();
    if (!services) {
        return;
    }
    if (!session) {
        if (CatalogueSession* current = services->Find<CatalogueSession>()) services->Withdraw<CatalogueSession>(current);
        return;
    }
    // A screen that is the session goes with its object; any other session withdraws itself
    // when it is destroyed.
    services->Put<CatalogueSession>(session, dynamic_cast<engine::Component*>(session));
}
