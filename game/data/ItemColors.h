#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/data/Configs.h"

// The colours a player chose for one doll's items: per recolourable category, a swatch number
// (1..kSwatchCount) or 0 for the item's own colours. Kept beside the outfit code, never in it,
// so every reader of outfit codes stays as it was.
//
// Text form (saved couples, preferences, share codes): "CATEGORY:swatch" pairs joined by ',',
// ASCII, no spaces, in category order, categories in their own colours left out; "" means every
// item in its own colours. The hair is one choice for front and back, stored as FRONT_HAIR.
class ItemColors {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;
    static constexpr int kSwatchCount = 8;

    // The categories a swatch applies to, in the order their dots would be explained.
    static std::span<const ITEM_TYPE> Recolourable();
    // Whether the open tab of this category shows swatches (the back hair shares the front's).
    static bool IsRecolourable(ITEM_TYPE type);
    // The category whose choice colours this one: FRONT_HAIR for both hair tabs, else itself.
    static ITEM_TYPE ChoiceOf(ITEM_TYPE type);
    // The colour of swatch n (1..kSwatchCount); white outside.
    static engine::Color Swatch(int n);

    // 0 when in the item's own colours (or not recolourable).
    int Get(ITEM_TYPE type) const;
    // False (nothing changed) for a category without swatches or a number out of range.
    bool Set(ITEM_TYPE type, int swatch);
    void Clear() { _swatches.fill(0); }
    bool Empty() const;

    std::string ToText() const;
    // Unknown categories, categories without swatches and numbers out of range are logged and
    // skipped; a later pair for the same category wins.
    static ItemColors FromText(std::string_view text);

    bool operator==(const ItemColors&) const = default;

  private:
    std::array<uint8_t, Configs::ITEM_TYPE_COUNT> _swatches{};
};
