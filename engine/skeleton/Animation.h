#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/BoneTimeline.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/SlotAttachmentTimeline.h"
#include "engine/skeleton/SlotColorTimeline.h"

namespace engine {

class Skeleton;

// Keyed changes of bones and slots over time, plus named events. Immutable once loaded.
class Animation {
  public:
    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }

    std::span<const BoneTimeline> BoneTimelines() const { return _boneTimelines; }
    std::span<const SlotAttachmentTimeline> AttachmentTimelines() const {
        return _attachmentTimelines;
    }
    std::span<const SlotColorTimeline> ColorTimelines() const { return _colorTimelines; }
    std::span<const SkeletonEvent> Events() const { return _events; }  // sorted by time

    // Poses the skeleton at the given time (seconds from the start): bone channels become setup
    // pose plus the keyed offset, keyed slot attachments are switched, keyed slot colours become
    // setup colour times the keyed colour. Channels without keys are left as they are. The
    // skeleton must be built from the data this animation belongs to.
    void Apply(Skeleton& skeleton, float time) const;

  private:
    friend class SkeletonJson;

    std::string _name;
    float _duration = 0.0f;
    std::vector<BoneTimeline> _boneTimelines;
    std::vector<SlotAttachmentTimeline> _attachmentTimelines;
    std::vector<SlotColorTimeline> _colorTimelines;
    std::vector<SkeletonEvent> _events;
};

}  // namespace engine
