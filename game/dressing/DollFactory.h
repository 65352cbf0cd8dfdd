#pragma once
#include <memory>
#include <string>

#include "game/data/Configs.h"

namespace engine {
class GameObject;
class SkeletonData;
}  // namespace engine

class DollController;

// Puts a doll together: an object with the skeleton graphic that draws it and the
// DollController that dresses it, wired to each other. Every doll of the game, of the tests
// and of the benchmarks is made here, so a new part of a doll is added once.
struct DollFactory {
    // The content's skeleton of that doll ("Girl", "Boy"), read once per run; null (logged)
    // when the content lacks it.
    static std::shared_ptr<const engine::SkeletonData> Skeleton(DollType type);

    // A doll named `name` under parent (a root object without one). skeletonScale is the
    // canvas size of one skeleton unit; startingAnimation (when given) plays from the start.
    static DollController* Make(engine::GameObject* parent, DollType type, std::string name,
                                std::shared_ptr<const engine::SkeletonData> skeleton,
                                float skeletonScale = 1, const std::string& startingAnimation = {});
};
