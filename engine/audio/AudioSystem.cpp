/*
 * Ties a silent device to the engine's time for the life of the system: Install hands over a
 * clock, and the destructor takes it back.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem& AudioSystem::Install(Engine& engine, std::shared_ptr<AudioDevice> device) {
    auto system = std::make_unique<AudioSystem>(std::move(device));
    // An absent device fails the cast too and simply gets no clock.
    if (auto* silent = dynamic_cast<NullAudioDevice*>(system->_device.get())) {
        silent->SetClock([&engine] { return engine.Time().unscaledTime; });
        system->_clocked = silent;
    }
    return engine.AddSystem(std::move(system));
}

AudioSystem* AudioSystem::Get() {
    return SystemOf<AudioSystem>();
}

AudioSystem::~AudioSystem() {
    // The device may outlive the engine whose clock it reads.
    if (_clocked) {
        _clocked->SetClock(nullptr);
    }
}

}  // namespace engine
