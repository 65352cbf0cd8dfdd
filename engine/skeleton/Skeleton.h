#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonColor.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonQuad.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace engine {

// One posed instance of a SkeletonData: bone transforms, slot attachments and colours, and the
// active skin. Typical frame: AnimationState::Apply, UpdateWorldTransform, BuildDrawList.
class Skeleton {
  public:
    // A null data pointer is logged and replaced by an empty skeleton.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    std::span<Bone> Bones() { return _bones; }
    std::span<const Bone> Bones() const { return _bones; }
    std::span<Slot> Slots() { return _slots; }
    std::span<const Slot> Slots() const { return _slots; }
    Bone* FindBone(std::string_view name);  // null when absent
    Slot* FindSlot(std::string_view name);  // null when absent

    // Makes a copy of the skin the active one (null: no skin, only the default skin shows), and
    // re-resolves every slot's current attachment name in it. Copying keeps the caller free to
    // reuse or drop its combined skin; the copy reuses this skeleton's storage.
    void SetSkin(const Skin* skin);
    // The data's skin of that exact name; false (and nothing changes) when there is none.
    bool SetSkin(std::string_view skinName);
    // The active skin, or null when none is set.
    const Skin* GetSkin() const { return _hasSkin ? &_skin : nullptr; }

    // Shows the attachment of that name in the slot (resolved in the skin, then the default
    // skin); -1 hides the slot. Out-of-range values are ignored.
    void SetAttachment(int slotIndex, int nameId);
    // By names; an empty attachment name hides the slot. False (logged) for an unknown slot.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // What (slot, name) shows with the active skin: the skin's attachment, else the default
    // skin's, else null.
    const RegionAttachment* ResolveAttachment(int slotIndex, int nameId) const;

    void SetBonesToSetupPose();
    // Every slot gets its setup colour and setup attachment name, resolved in the active skin,
    // so nothing a previous skin or animation put in a slot lingers.
    void SetSlotsToSetupPose();
    void SetSlotColorsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }

    // Recomputes every bone's world transform from the local values, parents first.
    void UpdateWorldTransform();

    // Tint multiplied into every drawn attachment.
    const SkeletonColor& Color() const { return _color; }
    void SetColor(const SkeletonColor& color) { _color = color; }

    // One quad per visible slot (an attachment and non-zero alpha), in draw order, from the
    // world transforms of the last UpdateWorldTransform. out is cleared first and its storage
    // reused, so a steady frame does not allocate.
    void BuildDrawList(std::vector<SkeletonQuad>& out) const;

  private:
    void ResolveAllSlots();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin _skin;
    bool _hasSkin = false;
    SkeletonColor _color;
};

}  // namespace engine
