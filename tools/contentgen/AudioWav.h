#pragma once
#include <filesystem>

#include "tools/contentgen/SynthBuffer.h"

namespace contentgen {

// Writes the buffer as a 16-bit PCM RIFF/WAVE file at 44100 Hz, creating parent folders;
// samples are rounded to the nearest step and clamped. Throws on failure.
void WriteWav(const std::filesystem::path& file, const synth::SynthBuffer& buffer);

}  // namespace contentgen
