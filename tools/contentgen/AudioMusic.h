#pragma once
#include <array>
#include <string_view>

#include "tools/contentgen/SynthBuffer.h"

namespace contentgen {

// The music loops in the order of the game's music type; each name is also the file name under
// Audio/Music/.
inline constexpr std::array<std::string_view, 2> kMusicNames = {"HOMEGAMEPLAY", "BATTLE"};

// Composes and renders loop `index` (a position in kMusicNames) as a mastered stereo buffer
// whose last sample runs straight on into its first.
synth::SynthBuffer RenderMusic(std::size_t index);

}  // namespace contentgen
