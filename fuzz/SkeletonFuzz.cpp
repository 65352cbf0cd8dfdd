// Skeleton JSON as the content folder holds it, then a pose and a few animation steps on it.
#include <cstdint>
#include <string_view>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto skeletonData = engine::SkeletonData::LoadFromJson(text, "fuzz");
    if (!skeletonData) return 0;
    engine::Skeleton skeleton(skeletonData);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    return 0;
}
