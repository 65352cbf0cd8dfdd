#pragma once
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;
class NullAudioDevice;

// The run's audio device, reachable from the engine as a system: the game's sound player
// finds it with AudioSystem::Get() and builds its AudioSources on Device().
class AudioSystem final : public EngineSystem {
  public:
    // Adds the system to `engine`. A silent device (null or recording) is put on the engine's
    // unscaled clock, so its one-shots end and its records are stamped in engine time.
    static AudioSystem& Install(Engine& engine, std::shared_ptr<AudioDevice> device);
    // The current engine's audio system; null before one is installed.
    static AudioSystem* Get();

    explicit AudioSystem(std::shared_ptr<AudioDevice> device) : _device(std::move(device)) {}
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    const std::shared_ptr<AudioDevice>& Device() const { return _device; }
    void OnFrame(Engine&, FramePhase) override {}

  private:
    std::shared_ptr<AudioDevice> _device;
    NullAudioDevice* _clocked = nullptr;  // the silent device this system gave a clock to
};

}  // namespace engine
