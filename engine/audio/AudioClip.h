#pragma once
#include <string>

namespace engine {

// A loaded sound as the game sees it: its resource path and length. The samples stay with the
// device that loaded it, so a clip kept longer than its device is harmless.
class AudioClip {
  public:
    AudioClip(std::string path, double length, int channels, int sampleRate)
        : _path(std::move(path)), _length(length), _channels(channels), _sampleRate(sampleRate) {}

    const std::string& Path() const { return _path; }
    double Length() const { return _length; }  // seconds
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

  private:
    std::string _path;
    double _length;
    int _channels;
    int _sampleRate;
};

}  // namespace engine
