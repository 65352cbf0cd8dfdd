/*
 * Makes the images, labels and buttons of the layouts, each larger part from the smaller ones: a
 * pill button is a MakeImage face with a MakeLabel text on it, and every image gets its picture
 * through FindSprite. A missing picture travels up as a null sprite, which AddImage turns into a
 * fallback colour, so callers need no check of their own.
 */
#include "game/shell/ui/UiParts.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::shared_ptr<engine::Sprite> UiParts::FindSprite(std::string_view path) {
    engine::Resources* resources = engine::Resources::Current();
    // HasSprite is asked before loading, so a missing picture gives null here instead of reaching
    // LoadSprite.
    if (!resources || path.empty() || !resources->HasSprite(path)) {
        return nullptr;
    }
    return resources->LoadSprite(path);
}

engine::Image* UiParts::AddImage(engine::GameObject* object, std::string_view spritePath,
                                 engine::Color fallback) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = FindSprite(spritePath);
    if (image->sprite) {
        // White leaves the picture's own colours as drawn; the fallback would tint it.
        image->color = engine::Color::White();
        if (image->sprite->HasBorder()) {
            image->type = engine::Image::Type::Sliced;
        }
    } else {
        image->color = fallback;
    }
    return image;
}

engine::Image* UiParts::MakeImage(engine::GameObject* parent, std::string name,
                                  std::string_view spritePath, engine::Color fallback,
                                  engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->Transform().anchoredPosition = position;
    object->Transform().sizeDelta = size;
    return AddImage(object, spritePath, fallback);
}

engine::Text* UiParts::MakeLabel(engine::GameObject* parent, std::string name, std::string text,
                                 int fontSize, engine::Color color, engine::Vec2 position,
                                 engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->Transform().anchoredPosition = position;
    object->Transform().sizeDelta = size;
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    // A label asked at 30 is made at 42, while one asked at 54 keeps its size.
    label->fontSize = std::max(fontSize, kMinFontSize);
    label->color = color;
    label->bold = true;
    label->bestFit = true;
    // Best fit may shrink a text to half its size but not below the minimum: 100 can go down to
    // 50, but 54 stops at 42 and not at 27. A label of 42 or less cannot shrink at all.
    label->bestFitMinSize = std::max(fontSize / 2, kMinFontSize);
    return label;
}

engine::Button* UiParts::MakePillButton(engine::GameObject* parent, std::string handlerName,
                                        std::string label, std::string_view tint,
                                        engine::Color fallback, engine::Vec2 position,
                                        engine::Vec2 size) {
    // The tint only completes the sprite path, so a tint without a picture gives a plain rectangle
    // of the fallback colour.
    engine::Image* face = MakeImage(parent, std::move(handlerName),
                                    "Ui/Button/Pill" + std::string(tint), fallback, position, size);
    auto* button = face->Object().AddComponent<engine::Button>();
    // The label's box is smaller than the face, so the text keeps clear of the rounded ends: a
    // pill of 400 x 120 leaves it 340 x 90.
    engine::Text* text = MakeLabel(&face->Object(), "Label", std::move(label), 54,
                                   engine::Color::White(), {0, 6}, {size.x - 60, size.y - 30});
    text->outline = true;
    // The outline is the fallback at 60 percent, even when the picture was found, so the fallback
    // should match the tint. Pink (1, 0.55, 0.75) gives (0.6, 0.33, 0.45).
    text->outlineColor = {fallback.r * 0.6f, fallback.g * 0.6f, fallback.b * 0.6f, 1};
    return button;
}

engine::Button* UiParts::MakePictureButton(engine::GameObject* parent, std::string handlerName,
                                           std::string_view spritePath, engine::Color fallback,
                                           engine::Vec2 position, engine::Vec2 size) {
    engine::Image* face =
        MakeImage(parent, std::move(handlerName), spritePath, fallback, position, size);
    return face->Object().AddComponent<engine::Button>();
}
