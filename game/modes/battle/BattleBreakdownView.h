#pragma once
#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/modes/battle/BattleBreakdown.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The card of the battle result that tells how both totals were made: per side the name, the
// total, and one row per line (the cheers, the items-worn bonus, the theme bonus with the
// pictures of the hint items that counted, the likes).
class BattleBreakdownView : public engine::Component {
  public:
    static constexpr size_t kRows = 7;
    static constexpr size_t kThumbs = 6;
    static constexpr engine::Vec2 kCardSize{1020, 470};
    static constexpr float kColumnWidth = 480;
    static constexpr float kRowHeight = 50;
    static constexpr float kRowStep = 52;
    static constexpr float kLabelWidth = 280;
    static constexpr float kValueWidth = 110;
    // The theme's pictures follow its short word and share the room up to the value.
    static constexpr float kThumbLeft = 170;
    static constexpr float kThumbArea = kColumnWidth - kThumbLeft - kValueWidth - 20;
    static constexpr float kThumbSize = 50;

    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Text> value;
        std::array<engine::Ref<engine::Image>, kThumbs> thumbs;
    };
    struct Column {
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> total;
        std::array<Row, kRows> rows;
    };

    Column player;
    Column bot;

    // Builds the card (hidden until the first Show) under parent, its bottom edge bottom units
    // above the parent's bottom.
    static BattleBreakdownView* Build(engine::GameObject* parent, float bottom);

    void Show(const BattleBreakdown& breakdown);
    // "+N" as a line's value is written.
    static std::string ValueText(int value);

  private:
    static void Fill(Column& column, const BattleBreakdown::Side& side);
};
