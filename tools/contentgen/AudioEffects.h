#pragma once
#include <array>
#include <string_view>

#include "tools/contentgen/SynthBuffer.h"

namespace contentgen {

// The sound effects in the order of the game's sound index; each name is also the file name
// under Audio/Sound/.
inline constexpr std::array<std::string_view, 14> kSoundEffectNames = {
    "BUTTON",        "BATTLESCORE",   "WIN",          "LOSE",           "DIAMOND",
    "BATTLESTART",   "RANKING",       "GIFTOPEN",     "HOMEGIRLSOUND1", "HOMEGIRLSOUND2",
    "HOMEBOYSOUND1", "HOMEBOYSOUND2", "ROULETTENODE", "ROULETTEFINISH"};

// Renders effect `index` (a position in kSoundEffectNames) as a mastered mono buffer.
synth::SynthBuffer RenderSoundEffect(std::size_t index);

}  // namespace contentgen
