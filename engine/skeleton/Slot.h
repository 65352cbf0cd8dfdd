#pragma once

#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonColor.h"

namespace engine {

// The current state of one slot of a skeleton instance. The attachment is changed only
// through the Skeleton, which keeps the resolved attachment in step with the name and skin.
class Slot {
  public:
    SkeletonColor color;

    int BoneIndex() const { return _bone; }
    int AttachmentNameId() const { return _attachmentNameId; }          // -1 for none
    const RegionAttachment* Attachment() const { return _attachment; }  // null when hidden

  private:
    friend class Skeleton;

    int _bone = 0;
    int _attachmentNameId = -1;
    const RegionAttachment* _attachment = nullptr;
};

}  // namespace engine
