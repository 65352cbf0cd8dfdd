/*
 * Assembles small interface pieces for the mode screens from the UiParts primitives. Each builder
 * creates its object under the given parent, adjusts it and returns the part the caller needs
 * later, such as the balance text rather than its bar. Decorative pictures give up their raycasts
 * so that taps reach what lies beneath. The hand starts hidden and the burst starts idle, so
 * callers have to activate or play them.
 */
#include "game/modes/ModesUi.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/shell/ui/UiParts.h"

engine::Text* ModesUi::MakeCaption(engine::GameObject* parent, std::string name, std::string text,
                                   int fontSize, engine::Vec2 position, engine::Vec2 size) {
    engine::Text* caption = UiParts::MakeLabel(parent, std::move(name), std::move(text), fontSize,
                                               engine::Color::White(), position, size);
    caption->outline = true;
    caption->outlineColor = kLabelOutline;
    caption->outlineWidth = 4;
    return caption;
}

engine::Button* ModesUi::MakeIconButton(engine::GameObject* parent, std::string handlerName,
                                        std::string_view spritePath, std::string label,
                                        engine::Vec2 position, engine::Vec2 size) {
    engine::Button* button = UiParts::MakePictureButton(parent, std::move(handlerName), spritePath,
                                                        UiParts::kPink, position, size);
    // The button's own press transition is switched off, so pressing it does not change its look
    // by itself.
    button->transition = engine::Button::Transition::None;
    if (!label.empty()) {
        // The caption is centred 6 units below the button's lower edge and is 70 wider than the
        // button. At the default 156 by 168 that gives y = -84 - 6 = -90 and a width of 226.
        MakeCaption(&button->Object(), "Label", std::move(label), 34, {0, -size.y / 2 - 6},
                    {size.x + 70, 52});
    }
    return button;
}

engine::Text* ModesUi::MakeDiamondBar(engine::GameObject* parent, std::string name,
                                      engine::Vec2 position, float width) {
    engine::Image* bar = UiParts::MakeImage(parent, std::move(name), "Ui/Common/CurrencyBar",
                                            UiParts::kCream, position, {width, 84});
    bar->raycastTarget = false;
    // The icon's centre sits 20 units inside the bar's left end: a width of 300 puts it at x =
    // -130. At 96 units it is taller than the 84-unit bar and sticks out.
    engine::Image* icon = UiParts::MakeImage(&bar->Object(), "IconDiamond", "Ui/Icon/Diamond",
                                             UiParts::kLilac, {-width / 2 + 20, 4}, {96, 96});
    icon->raycastTarget = false;
    // The text is 150 narrower than the bar to leave room for the icon, so the bar must be wider
    // than 150. The 0 stands until the caller sets a balance.
    engine::Text* text = UiParts::MakeLabel(&bar->Object(), "TxtGem", "0", 46, UiParts::kPlum,
                                            {10, 2}, {width - 150, 70});
    return text;
}

engine::GameObject* ModesUi::MakeBadge(engine::GameObject* button, std::string name,
                                       std::string_view spritePath, engine::Vec2 offset) {
    engine::Image* badge =
        UiParts::MakeImage(button, std::move(name), spritePath,
                           engine::Color{0.95f, 0.25f, 0.35f, 1}, offset, {56, 58});
    badge->raycastTarget = false;
    return &badge->Object();
}

engine::GameObject* ModesUi::MakeHand(engine::GameObject* parent, std::string name,
                                      engine::Vec2 fingertip, float rotation) {
    engine::Image* hand = UiParts::MakeImage(parent, std::move(name), "Ui/Icon/Hand",
                                             engine::Color::White(), fingertip, {128, 128});
    hand->raycastTarget = false;
    // With a sprite, the native size replaces the 128 by 128 fallback, and the sprite's own pivot
    // becomes the point placed at fingertip and the centre of the rotation. A sprite pivot y of
    // 0.2 becomes 0.8 here.
    if (hand->sprite) {
        hand->SetNativeSize();
        // Sprite pivots count y downwards; rectangles count it upwards.
        hand->Transform().pivot = {hand->sprite->pivot.x, 1 - hand->sprite->pivot.y};
    }
    hand->Transform().localRotation = rotation;
    hand->Object().SetActive(false);
    return &hand->Object();
}

engine::ParticleSystem* ModesUi::MakeBurst(engine::GameObject* parent, std::string name,
                                           std::string_view sprite, engine::Vec2 position,
                                           int count) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->Transform().anchoredPosition = position;
    object->Transform().sizeDelta = {10, 10};
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 1.2f;
    particles->rateOverTime = 0;
    // With no steady rate, the particles come from this burst alone. The upper count is one and a
    // half times the lower, rounded down: 7 gives 7 and 10.
    particles->bursts = {{0, count, count + count / 2, 1, 0.1f}};
    particles->startLifetime = {0.9f, 1.5f};
    particles->startSpeed = {160, 380};
    particles->startSize = {44, 80};
    particles->startRotation = {-20, 20};
    particles->angularVelocity = {-40, 40};
    particles->direction = 90;
    particles->spread = 55;
    particles->radius = 40;
    particles->drag = 1.2f;
    particles->gravityModifier = -0.05f;
    particles->endSizeMultiplier = 0.6f;
    // White keeps the sprite's colours and only the alpha moves: in by 12% of the lifetime, nearly
    // full until 70%, then out. A particle living one second fades in over 0.12 seconds.
    particles->colorOverLifetime = {
        {0, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
    if (auto picture = UiParts::FindSprite(sprite)) {
        particles->sprites = {picture};
    }
    return particles;
}
