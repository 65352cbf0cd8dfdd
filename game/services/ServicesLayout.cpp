#include "game/services/ServicesLayout.h"

#include "engine/core/GameObject.h"
#include "game/services/CheckQC.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/services/Rewarded.h"
#include "game/services/SDKManager.h"

namespace QuillmereSDK {

CheckQC* ServicesLayout::Build(engine::GameObject* parent) {
    using engine::GameObject;
    // An event logged while the scene was being built may have made the analytics service
    // already; it is the one every caller reaches, so it is the one that starts up.
    if (CloudServiceManager::Exists()) {
        CloudServiceManager::Instance()->EnableStartup();
    } else {
        GameObject::Create("CloudServiceManager", parent)
            ->AddComponent<CloudServiceManager>()
            ->EnableStartup();
    }
    GameObject::Create("SDKManager", parent)->AddComponent<SDKManager>();
    GameObject* mediation = GameObject::Create("MediationManager", parent);
    // The facade finds its rewarded video on its own object when it is created.
    mediation->AddComponent<Rewarded>();
    mediation->AddComponent<MediationManager>();
    GameObject::Create("ConsentManager", parent)->AddComponent<ConsentManager>();
    return GameObject::Create("CheckQC", parent)->AddComponent<CheckQC>();
}

}  // namespace QuillmereSDK
