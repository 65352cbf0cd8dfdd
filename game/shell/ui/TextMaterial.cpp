/*
 * Copies the six look fields of a text into a value and writes them back to a text, so one look
 * can be saved, restored or shared. A new field of the struct must be added to both copies.
 */
#include "game/shell/ui/TextMaterial.h"

#include "engine/ui/Text.h"

TextMaterial TextMaterial::Of(const engine::Text& text) {
    TextMaterial material;
    material.color = text.color;
    material.outline = text.outline;
    material.outlineColor = text.outlineColor;
    material.outlineWidth = text.outlineWidth;
    material.shadow = text.shadow;
    material.shadowColor = text.shadowColor;
    return material;
}

void TextMaterial::ApplyTo(engine::Text& text) const {
    text.color = color;
    text.outline = outline;
    text.outlineColor = outlineColor;
    text.outlineWidth = outlineWidth;
    text.shadow = shadow;
    text.shadowColor = shadowColor;
}
