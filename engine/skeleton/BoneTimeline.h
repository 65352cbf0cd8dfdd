#pragma once
#include <vector>

namespace engine {

// Keys of one bone channel. Values are offsets from the setup pose: rotate adds degrees (x),
// translate adds units (x, y), scale multiplies (x, y).
struct BoneTimeline {
    enum class Channel { Rotate, Translate, Scale };
    struct Key {
        float time;
        float x;
        float y;
    };

    int bone = 0;
    Channel channel = Channel::Rotate;
    std::vector<Key> keys;  // sorted by time, never empty

    // Linear between keys; the first value holds before the first key, the last after the last.
    void Sample(float time, float& x, float& y) const;
};

}  // namespace engine
