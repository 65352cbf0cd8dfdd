/*
 * Makes the dolls, backgrounds and logo that start-up scenes are put together from, and draws UI
 * subtrees into textures. MakeCouple calls MakeDoll twice, and both derive their rectangles from
 * one unscaled doll size, so the couple's width follows the dolls' scale. A missing background
 * picture becomes a plain colour and a missing logo becomes lettering. Bake needs a current
 * UiRenderSystem and uses up its stage whether or not it succeeds; BakeSliced wraps it and falls
 * back to the unbaked sprite.
 */
#include "game/dressing/startup/StartupParts.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Slave.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DollFactory.h"
#include "game/shell/ui/CoverFit.h"
#include "game/shell/ui/UiParts.h"

namespace {
// Where a doll's feet sit in its own picture, and how big it is: the skeleton's bounds.
constexpr engine::Vec2 kDollSize{480, 1720};
}  // namespace

// Nothing is cached here: the lookup is left entirely to the factory.
std::shared_ptr<const engine::SkeletonData> StartupParts::DollSkeleton(DollType type) {
    return DollFactory::Skeleton(type);
}

DollController* StartupParts::MakeDoll(engine::GameObject* parent, DollType type, std::string name,
                                       engine::Vec2 feet, float scale) {
    DollController* doll =
        DollFactory::Make(parent, type, std::move(name), DollSkeleton(type), scale, "Idle");
    // With the pivot at the bottom centre, the position is where the feet stand. At scale 0.68 the
    // rectangle is 326.4 by 1169.6 units.
    engine::RectTransform& rt = doll->Transform();
    rt.pivot = {0.5f, 0};
    rt.anchoredPosition = feet;
    rt.sizeDelta = kDollSize * scale;
    return doll;
}

CoupleDollController* StartupParts::MakeCouple(engine::GameObject* parent, std::string name,
                                               engine::Vec2 feet, float scale, float spacing) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    // The pivot makes `feet` the point midway between the two dolls.
    object->Transform().pivot = {0.5f, 0};
    object->Transform().anchoredPosition = feet;
    // The dolls' centres are `spacing` apart and half a doll sticks out on each side, hence one
    // full doll width on top: 480 + 480 * 0.68 = 806.4.
    object->Transform().sizeDelta = {spacing + kDollSize.x * scale, kDollSize.y * scale};
    DollController* girl = MakeDoll(object, DollType::GIRL, "DollGirl", {-spacing / 2, 0}, scale);
    DollController* boy = MakeDoll(object, DollType::BOY, "DollBoy", {spacing / 2, 0}, scale);
    // Both dolls stand on the couple's bottom edge.
    for (DollController* doll : {girl, boy}) {
        doll->Transform().SetAnchor({0.5f, 0});
    }
    // Added last because the controller is constructed from both dolls.
    return object->AddComponent<CoupleDollController>(girl, boy);
}

engine::Image* StartupParts::MakeBackground(engine::GameObject* parent, std::string name,
                                            std::string_view picture, engine::Color fallback) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->Transform().StretchToParent();
    engine::Image* image = UiParts::AddImage(object, picture, fallback);
    // CoverFit is added just for a real picture; the fallback colour simply fills the stretched
    // rectangle.
    if (image->sprite) {
        image->type = engine::Image::Type::Simple;
        object->AddComponent<CoverFit>();
    }
    return image;
}

engine::GameObject* StartupParts::MakeLogo(engine::GameObject* parent, engine::Vec2 position,
                                           float scale) {
    if (std::shared_ptr<engine::Sprite> logo = UiParts::FindSprite(kLogo)) {
        engine::GameObject* object = engine::GameObject::Create("Logo", parent);
        object->Transform().anchoredPosition = position;
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = logo;
        // Taps go through the logo to whatever lies behind it.
        image->raycastTarget = false;
        // The native size comes from the sprite, so the sprite has to be set first. Scale then
        // goes into localScale, leaving sizeDelta at the picture's own size.
        image->SetNativeSize();
        object->Transform().localScale = {scale, scale, 1};
        return object;
    }
    // The lettering scales its rectangle and font instead of localScale: at 0.85 the box is 765 by
    // 221 units.
    engine::Text* title = UiParts::MakeLabel(parent, "Logo", "Sweet Duo", 150, UiParts::kHotPink,
                                             position, engine::Vec2{900, 260} * scale);
    title->bold = true;
    title->outline = true;
    title->outlineColor = engine::Color::White();
    title->outlineWidth = 10;
    // Replaces the 150 passed above; the cast drops the fraction, so 0.85 gives 127.
    title->fontSize = static_cast<int>(150 * scale);
    return &title->Object();
}

std::shared_ptr<engine::Sprite> StartupParts::Bake(engine::GameObject* stage, engine::Rect area,
                                                   int width, int height, engine::Color clear) {
    if (!stage) {
        return nullptr;
    }
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    // Without a renderer, or with a width or height of 0 or less, nothing is drawn, but the stage
    // is still removed below.
    std::shared_ptr<engine::Texture> texture =
        ui && width > 0 && height > 0 ? ui->RenderArea(area, width, height, stage, clear) : nullptr;
    stage->SetActive(false);
    engine::GameObject::Destroy(stage);
    if (!texture) {
        return nullptr;
    }
    auto baked = std::make_shared<engine::Sprite>();
    baked->name = stage->Name();
    baked->path = stage->Name();
    baked->texture = std::move(texture);
    // The sprite spans the whole texture, in pixels.
    baked->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return baked;
}

std::shared_ptr<engine::Sprite> StartupParts::BakeSliced(std::string_view path, engine::Vec2 size,
                                                         engine::Color edge) {
    std::shared_ptr<engine::Sprite> sliced = UiParts::FindSprite(path);
    // Returns the plain sprite, or null if it was not found. Sizes under 1 stop here, so the
    // rounded pixel sizes below are at least 1.
    if (!sliced || !engine::UiRenderSystem::Current() || size.x < 1 || size.y < 1) {
        return sliced;
    }
    engine::GameObject* stage = engine::GameObject::Create("BakeSliced");
    if (!stage) {
        return sliced;
    }
    stage->Transform().sizeDelta = size;
    auto* image = stage->AddComponent<engine::Image>();
    image->sprite = sliced;
    image->type = engine::Image::Type::Sliced;
    // One pixel per canvas unit, rounded to the nearest: 300.4 becomes 300 and 300.5 becomes 301.
    const int width = static_cast<int>(std::lround(size.x));
    const int height = static_cast<int>(std::lround(size.y));
    // The area is centred on the origin: a 400 by 40 bar spans -200 to 200 and -20 to 20.
    std::shared_ptr<engine::Sprite> baked =
        Bake(stage, {-size.x / 2, -size.y / 2, size.x, size.y}, width, height, edge);
    if (!baked) {
        return sliced;
    }
    // Bake names its result after the stage, so the source sprite's name and path are put back.
    baked->name = sliced->name;
    baked->path = sliced->path;
    return baked;
}
