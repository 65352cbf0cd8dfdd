#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class Image;
class SkeletonData;
struct Sprite;
}  // namespace engine

class CoupleDollController;
class DollController;

// Building blocks of the start-up scenes: the dolls and couples, the full-screen pictures, the
// game's logo and the baked sprites of stretched bars.
class StartupParts {
  public:
    static constexpr const char* kLogo = "Ui/Loading/Logo";

    // The skeleton of a doll type, read once per run and shared by every doll of that type;
    // null (logged) when the content lacks it.
    static std::shared_ptr<const engine::SkeletonData> DollSkeleton(DollType type);

    // A doll standing with its feet at `feet` (parent space), drawn at `scale`, idling. Its
    // rectangle (pivot between the feet) covers the doll for taps.
    static DollController* MakeDoll(engine::GameObject* parent, DollType type, std::string name,
                                    engine::Vec2 feet, float scale);
    // "name" holding the girl (left) and the boy (right), `spacing` apart, and their controller.
    static CoupleDollController* MakeCouple(engine::GameObject* parent, std::string name,
                                            engine::Vec2 feet, float scale, float spacing);

    // A picture covering the whole parent, or a plain rectangle of the fallback colour.
    static engine::Image* MakeBackground(engine::GameObject* parent, std::string name,
                                         std::string_view picture, engine::Color fallback);
    // The game's title: the logo picture at that scale, or the name in lettering.
    static engine::GameObject* MakeLogo(engine::GameObject* parent, engine::Vec2 position,
                                        float scale);

    // Draws the subtree of `stage` inside `area` (canvas units, y up) once into a texture of
    // width x height pixels and returns it as a sprite; null without a renderer. The stage is
    // destroyed. `clear` is the colour transparent parts blend into.
    static std::shared_ptr<engine::Sprite> Bake(engine::GameObject* stage, engine::Rect area,
                                                int width, int height, engine::Color clear);
    // The nine-sliced sprite drawn once at `size` canvas units into a texture of its own, so it
    // can be filled or stretched without distorting its ends. Without a renderer, the sprite
    // itself; null when the content lacks it. `edge` is the colour its transparent border
    // blends into.
    static std::shared_ptr<engine::Sprite> BakeSliced(std::string_view path, engine::Vec2 size,
                                                      engine::Color edge);
};
