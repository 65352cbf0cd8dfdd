/*
 * Loads doll skeletons from the content and builds the objects that show them. Skeleton results
 * are kept in a per-run cache shared by its callers, while Make uses whatever skeleton it is
 * handed and does not consult that cache itself.
 */
#include "game/dressing/DollFactory.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/Slave.h"
#include "game/dressing/DollController.h"

namespace {
PerRun<std::map<DollType, std::shared_ptr<const engine::SkeletonData>>> gSkeletons;
}  // namespace

std::shared_ptr<const engine::SkeletonData> DollFactory::Skeleton(DollType type) {
    auto& cache = gSkeletons.Get();
    // A stored null counts as a hit, so a skeleton that could not be loaded is not looked up again
    // in the same run.
    if (auto it = cache.find(type); it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<const engine::SkeletonData> data;
    engine::Resources* resources = engine::Resources::Current();
    const std::string name(Slave::DollWord(type));
    if (!resources) {
        engine::Log::Error("There is no content to read the " + name + " skeleton from.");
    } else if (const auto path = resources->SkeletonPath(name); !path.empty()) {
        data = engine::SkeletonData::LoadFromFile(path);
    }
    cache[type] = data;
    return data;
}

DollController* DollFactory::Make(engine::GameObject* parent, DollType type, std::string name,
                                  std::shared_ptr<const engine::SkeletonData> skeleton,
                                  float skeletonScale, const std::string& startingAnimation) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    auto* anim = object->AddComponent<engine::SkeletonGraphic>();
    anim->skeletonScale = skeletonScale;
    anim->startingAnimation = startingAnimation;
    // The skeleton data goes in after the scale and starting animation, and the controller
    // receives the graphic only once all three are set.
    anim->SetSkeletonData(std::move(skeleton));
    auto* doll = object->AddComponent<DollController>();
    doll->dollType = type;
    doll->SetAnim(anim);
    return doll;
}
