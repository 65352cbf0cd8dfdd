#pragma once
#include "engine/core/Math.h"

namespace engine {
class Text;
}

// A text's font material: its face colour, outline and shadow.
struct TextMaterial {
    engine::Color color = engine::Color::White();
    bool outline = false;
    engine::Color outlineColor = engine::Color::Black();
    float outlineWidth = 3;
    bool shadow = false;
    engine::Color shadowColor{0, 0, 0, 0.5f};

    // The material a text shows now.
    static TextMaterial Of(const engine::Text& text);
    void ApplyTo(engine::Text& text) const;
};
