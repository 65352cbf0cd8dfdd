/*
 * Keeps one swatch number per category, gives the tint for a number and turns the choices into
 * text and back. Get and Set pass the category through ChoiceOf, so both hair categories share the
 * FRONT_HAIR slot and the BACK_HAIR slot stays 0. Set is the gate for new choices: FromText fills
 * its result through it, so ToText can write the slots without checking them again.
 */
#include "game/data/ItemColors.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

// BACK_HAIR needs no entry, because IsRecolourable turns it into FRONT_HAIR before searching here.
constexpr std::array<ITEM_TYPE, 9> kRecolourable{
    ITEM_TYPE::FRONT_HAIR, ITEM_TYPE::OUTFIT,   ITEM_TYPE::HEADDRESS,
    ITEM_TYPE::GLASSES,    ITEM_TYPE::NECKLACE, ITEM_TYPE::CHOKER,
    ITEM_TYPE::EARRING,    ITEM_TYPE::MASK,     ITEM_TYPE::WINGS};

// Multiplied into a neutral (grey) drawing, so each has a full channel: the lit parts of an
// item stay bright and its shading and outlines keep their depth.
constexpr std::array<engine::Color, ItemColors::kSwatchCount> kSwatches{{
    {1.00f, 0.55f, 0.72f, 1},  // rose
    {1.00f, 0.52f, 0.40f, 1},  // coral
    {1.00f, 0.84f, 0.36f, 1},  // honey
    {0.52f, 0.92f, 0.68f, 1},  // mint
    {0.50f, 0.76f, 1.00f, 1},  // sky
    {0.72f, 0.60f, 1.00f, 1},  // lavender
    {0.78f, 0.26f, 0.46f, 1},  // berry
    {0.40f, 0.44f, 0.60f, 1},  // ink
}};

size_t Index(ITEM_TYPE type) {
    return static_cast<size_t>(type);
}

}  // namespace

std::span<const ITEM_TYPE> ItemColors::Recolourable() {
    return kRecolourable;
}

ITEM_TYPE ItemColors::ChoiceOf(ITEM_TYPE type) {
    return type == ITEM_TYPE::BACK_HAIR ? ITEM_TYPE::FRONT_HAIR : type;
}

bool ItemColors::IsRecolourable(ITEM_TYPE type) {
    const ITEM_TYPE choice = ChoiceOf(type);
    return std::find(kRecolourable.begin(), kRecolourable.end(), choice) != kRecolourable.end();
}

engine::Color ItemColors::Swatch(int n) {
    if (n < 1 || n > kSwatchCount) {
        return {1, 1, 1, 1};
    }
    // Swatches count from 1 and the table from 0: swatch 1 reads entry 0 and swatch 8 reads entry
    // 7.
    return kSwatches[static_cast<size_t>(n - 1)];
}

int ItemColors::Get(ITEM_TYPE type) const {
    if (!IsRecolourable(type)) {
        return 0;
    }
    return _swatches[Index(ChoiceOf(type))];
}

bool ItemColors::Set(ITEM_TYPE type, int swatch) {
    // 0 is accepted, since it puts the category back to the item's own colours.
    if (!IsRecolourable(type) || swatch < 0 || swatch > kSwatchCount) {
        return false;
    }
    _swatches[Index(ChoiceOf(type))] = static_cast<uint8_t>(swatch);
    return true;
}

bool ItemColors::Empty() const {
    return std::all_of(_swatches.begin(), _swatches.end(), [](uint8_t s) { return s == 0; });
}

std::string ItemColors::ToText() const {
    std::string text;
    for (size_t t = 0; t < _swatches.size(); ++t) {
        if (_swatches[t] == 0) {
            continue;
        }
        if (!text.empty()) {
            text += ',';
        }
        text += EnumName(static_cast<ITEM_TYPE>(t));
        text += ':';
        // The byte is promoted to int, so swatch 3 is written as the digit "3", not as the
        // character with code 3.
        text += std::to_string(_swatches[t]);
    }
    return text;
}

ItemColors ItemColors::FromText(std::string_view text) {
    ItemColors colors;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        // The npos case ends the loop: comma + 1 would wrap to 0 there and the last pair would be
        // read again forever.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (pair.empty()) {
            continue;
        }
        const size_t colon = pair.find(':');
        const std::optional<ITEM_TYPE> type =
            colon == std::string_view::npos ? std::nullopt : ParseItemType(pair.substr(0, colon));
        // -1 marks a missing or unreadable number, which Set then refuses.
        int swatch = -1;
        if (colon != std::string_view::npos) {
            const std::string_view number = pair.substr(colon + 1);
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), swatch);
            // from_chars stops at the first character it can't use, so "3x" yields 3 with end
            // short of the text; only a number that fills the rest of the pair counts.
            if (error != std::errc{} || end != number.data() + number.size()) {
                swatch = -1;
            }
        }
        // BACK_HAIR is refused here, although Set would take it and overwrite the FRONT_HAIR
        // choice.
        if (!type || *type != ChoiceOf(*type) || !colors.Set(*type, swatch)) {
            engine::Log::Warning("Item colours: \"" + std::string(pair) +
                                 "\" is not a category with swatches and a swatch number; "
                                 "skipped.");
        }
    }
    return colors;
}
