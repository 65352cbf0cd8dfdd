#include <string>

#include "tools/contentgen/AudioEffects.h"
#include "tools/contentgen/AudioMusic.h"
#include "tools/contentgen/AudioWav.h"
#include "tools/contentgen/Context.h"

// Effects go to Audio/Sound/<NAME>.wav, loops to Audio/Music/<NAME>.wav, named after the
// members of the game's sound index and music type.
void contentgen::GenerateAudio(const Context& ctx) {
    const std::filesystem::path root = ctx.outDir / "Audio";
    for (std::size_t i = 0; i < kSoundEffectNames.size(); ++i) {
        WriteWav(root / "Sound" / (std::string(kSoundEffectNames[i]) + ".wav"),
                 RenderSoundEffect(i));
    }
    for (std::size_t i = 0; i < kMusicNames.size(); ++i) {
        WriteWav(root / "Music" / (std::string(kMusicNames[i]) + ".wav"), RenderMusic(i));
    }
}
