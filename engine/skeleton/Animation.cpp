/*
 * Samples one animation's timelines at a given time and writes the results into a skeleton: bones
 * first, then slot colours, then attachments. Bone and colour values are rebuilt from the setup
 * pose rather than added to the current one, so applying twice does not accumulate, and the
 * animation applied last wins a shared channel. Only local bone values change here, so
 * Skeleton::UpdateWorldTransform has to run before the pose can be drawn.
 */
#include "engine/skeleton/Animation.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {

void Animation::Apply(Skeleton& skeleton, float time) const {
    const auto bones = skeleton.Bones();
    const auto setupBones = skeleton.Data().Bones();
    for (const BoneTimeline& timeline : _boneTimelines) {
        // Indices were checked against this animation's own data; a skeleton of other data
        // may be smaller.
        if (static_cast<size_t>(timeline.bone) >= bones.size()) {
            continue;
        }
        Bone& bone = bones[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = setupBones[static_cast<size_t>(timeline.bone)];
        float x = 0.0f, y = 0.0f;
        timeline.Sample(time, x, y);
        switch (timeline.channel) {
            case BoneTimeline::Channel::Rotate:
                bone.rotation = setup.rotation + x;
                break;
            case BoneTimeline::Channel::Translate:
                bone.x = setup.x + x;
                bone.y = setup.y + y;
                break;
            case BoneTimeline::Channel::Scale:
                // A keyed 1 keeps the setup scale; a setup scale of 2 keyed at 1.5 gives 3.
                bone.scaleX = setup.scaleX * x;
                bone.scaleY = setup.scaleY * y;
                break;
        }
    }

    const auto slots = skeleton.Slots();
    const auto setupSlots = skeleton.Data().Slots();
    for (const SlotColorTimeline& timeline : _colorTimelines) {
        if (static_cast<size_t>(timeline.slot) >= slots.size()) {
            continue;
        }
        slots[static_cast<size_t>(timeline.slot)].color =
            setupSlots[static_cast<size_t>(timeline.slot)].color * timeline.Sample(time);
    }
    for (const SlotAttachmentTimeline& timeline : _attachmentTimelines) {
        const int nameId = timeline.Sample(time);
        // Re-resolving only on a change keeps a steady key free.
        if (static_cast<size_t>(timeline.slot) < slots.size() &&
            slots[static_cast<size_t>(timeline.slot)].AttachmentNameId() != nameId) {
            // SetAttachment also looks the name up in the current skin, which storing the id alone
            // would not do.
            skeleton.SetAttachment(timeline.slot, nameId);
        }
    }
}

}  // namespace engine
