#pragma once
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// One call made on a recording audio device, as tests read it back.
struct AudioCall {
    enum class Kind { Load, Play, SetVolume, Stop, Pause, Resume };

    Kind kind = Kind::Play;
    std::string clipPath;  // the resource path loaded, or the clip of the voice
    float volume = 0.0f;   // Play and SetVolume: the volume asked for, after clamping
    bool loop = false;     // Play
    AudioVoice voice = kNoVoice;
    double time = 0.0;      // the device clock when the call was made
    bool succeeded = true;  // Load: a clip came back; Play: a voice started
};

}  // namespace engine
