#include "game/dressing/DressUpSession.h"

#include "engine/core/Component.h"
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
    engine::Services* services = engine::Services::Current();
    if (!services) {
        return;
    }
    if (!session) {
        if (DressUpSession* current = services->Find<DressUpSession>()) services->Withdraw<DressUpSession>(current);
        return;
    }
    // A screen that is the session goes with its object; any other session withdraws itself
    // when it is destroyed.
    services->Put<DressUpSession>(session, dynamic_cast<engine::Component*>(session));
}
