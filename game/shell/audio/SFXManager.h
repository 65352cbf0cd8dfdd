#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "game/data/Configs.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The game's one sound player: effects by SOUND_INDEX as overlapping one-shots, one looping
// music track by MUSIC_TYPE with a cross-fade between tracks, and the haptic pulse. Each obeys
// the player's switch in the user data store (IsSound, IsMusic, IsVibrate).
class SFXManager : public Singleton<SFXManager> {
  public:
    static constexpr int kVibrateMilliseconds = 100;
    static constexpr int kReplaceWaitMilliseconds = 500;

    // Resource paths of the clips: Audio/Sound/<member name> and Audio/Music/<member name>.
    static std::string SoundPath(Configs::SOUND_INDEX soundIndex);
    static std::string MusicPath(Configs::MUSIC_TYPE type);

    // Loads the clips, builds the two audio sources on the run's audio device, and starts the
    // home music.
    void Awake() override;

    void PlaySound(Configs::SOUND_INDEX soundIndex, float volume);
    void PlayMusic(Configs::MUSIC_TYPE type);
    void StopMusic();
    // Fades the music out, waits 500 ms of real time and fades in the type asked for last.
    void ReplaceMusicBg(Configs::MUSIC_TYPE musicType);
    void Vibrate();

    const std::shared_ptr<engine::AudioSource>& SoundFX() const { return _soundFX; }
    const std::shared_ptr<engine::AudioSource>& BgMusic() const { return _bgMusic; }
    // The music type asked for last by ReplaceMusicBg; the main view shows it as its MusicType.
    Configs::MUSIC_TYPE musicType = Configs::MUSIC_TYPE::HOMEGAMEPLAY;

  private:
    friend struct SFXManagerSteps;
    std::array<std::shared_ptr<const engine::AudioClip>, Configs::SOUND_COUNT> _listSound;
    std::array<std::shared_ptr<const engine::AudioClip>, 2> _listBGMusic;
    std::shared_ptr<engine::AudioSource> _soundFX;
    std::shared_ptr<engine::AudioSource> _bgMusic;
};
