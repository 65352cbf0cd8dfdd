/*
 * Holds the changing pose of one skeleton over shared, constant data and turns it into textured
 * quads. Each slot stores an attachment name id and the attachment it currently resolves to;
 * changing the skin or the id refreshes the second from the first. Local bone values may be
 * changed in any order, but UpdateWorldTransform must follow before BuildDrawList, which reads
 * only the world transforms.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// How far, in skeleton units, a quad's edges may lean and still count as axis-aligned: well
// under a pixel at any scale the game draws dolls at.
constexpr float kAxisTolerance = 0.01f;

// Entries are sorted by key and slots are visited in index order, so one forward cursor per
// skin resolves every slot in a single pass.
const RegionAttachment* Seek(std::span<const Skin::Entry> entries, size_t& cursor,
                             std::uint64_t key) {
    while (cursor < entries.size() && entries[cursor].key < key) {
        ++cursor;
    }
    return cursor < entries.size() && entries[cursor].key == key ? entries[cursor].attachment
                                                                 : nullptr;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) {
        Log::Error("A skeleton was created without skeleton data; it stays empty.");
        _data = SkeletonData::Empty();
    }
    // The arrays must have their final size and each slot its bone before the setup pose is
    // written, since the calls below index them in step with the data.
    _bones.resize(_data->Bones().size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].parent = _data->Bones()[i].parent;
    }
    _slots.resize(_data->Slots().size());
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]._bone = _data->Slots()[i].bone;
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = _data->FindBoneIndex(name);
    return index < 0 ? nullptr : &_bones[static_cast<size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = _data->FindSlotIndex(name);
    return index < 0 ? nullptr : &_slots[static_cast<size_t>(index)];
}

// The skin is copied into _skin, so later changes to the caller's skin show only after it is set
// again. Slots keep their name ids and are looked up anew, which is how a costume changes without
// touching the pose. Passing the skeleton's own skin skips the copy and just refreshes the slots;
// null leaves only the default skin.
void Skeleton::SetSkin(const Skin* skin) {
    if (skin == nullptr) {
        _hasSkin = false;
        _skin.Clear();
    } else if (skin != &_skin) {
        _skin.CopyFrom(*skin);
        _hasSkin = true;
    }
    ResolveAllSlots();
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* skin = _data->FindSkin(skinName);
    if (!skin) {
        return false;
    }
    SetSkin(skin);
    return true;
}

// The current skin overrides the default one name by name, so a skin needs to hold only the
// attachments that differ.
const RegionAttachment* Skeleton::ResolveAttachment(int slotIndex, int nameId) const {
    if (_hasSkin) {
        if (const RegionAttachment* attachment = _skin.GetAttachment(slotIndex, nameId)) {
            return attachment;
        }
    }
    return _data->DefaultSkin().GetAttachment(slotIndex, nameId);
}

void Skeleton::SetAttachment(int slotIndex, int nameId) {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _slots.size()) {
        return;
    }
    // An id of -1 is valid and empties the slot; others outside the table are ignored.
    if (nameId < -1 || nameId >= static_cast<int>(_data->AttachmentNameCount())) {
        return;
    }
    Slot& slot = _slots[static_cast<size_t>(slotIndex)];
    slot._attachmentNameId = nameId;
    // The id is kept even when neither skin has a match, so the slot shows nothing now but can
    // fill when another skin is set.
    slot._attachment = nameId < 0 ? nullptr : ResolveAttachment(slotIndex, nameId);
}

// False means only that the slot is unknown; an empty or unknown attachment name clears the slot
// and counts as success.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int slot = _data->FindSlotIndex(slotName);
    if (slot < 0) {
        Log::Warning("Skeleton '" + _data->Name() + "' has no slot '" + std::string(slotName) +
                     "'.");
        return false;
    }
    if (attachmentName.empty()) {
        SetAttachment(slot, -1);
        return true;
    }
    const int nameId = _data->FindAttachmentNameId(attachmentName);
    Slot& target = _slots[static_cast<size_t>(slot)];
    if (nameId < 0) {
        // No skin of this skeleton has such an attachment, so the slot shows nothing.
        target._attachmentNameId = -1;
        target._attachment = nullptr;
        return true;
    }
    SetAttachment(slot, nameId);
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    const auto setup = _data->Bones();
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        bone.x = setup[i].x;
        bone.y = setup[i].y;
        bone.rotation = setup[i].rotation;
        bone.scaleX = setup[i].scaleX;
        bone.scaleY = setup[i].scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    const auto setup = _data->Slots();
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].color = setup[i].color;
        _slots[i]._attachmentNameId = setup[i].attachmentNameId;
    }
    ResolveAllSlots();
}

// Attachments stay as they are, which AnimationState::Apply relies on to reset colours every frame
// without undoing attachment choices.
void Skeleton::SetSlotColorsToSetupPose() {
    const auto setup = _data->Slots();
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].color = setup[i].color;
    }
}

void Skeleton::ResolveAllSlots() {
    const std::span<const Skin::Entry> skinEntries =
        _hasSkin ? _skin.Entries() : std::span<const Skin::Entry>();
    const std::span<const Skin::Entry> defaultEntries = _data->DefaultSkin().Entries();
    size_t skinCursor = 0;
    size_t defaultCursor = 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (slot._attachmentNameId < 0) {
            slot._attachment = nullptr;
            continue;
        }
        const std::uint64_t key = Skin::Key(static_cast<int>(i), slot._attachmentNameId);
        // The default cursor moves only when the skin has no match and catches up later. With skin
        // keys 3 and 9 and default keys 3, 5 and 9, a search for 5 stops the skin cursor at 9,
        // then moves the default cursor past 3 to 5.
        const RegionAttachment* attachment = Seek(skinEntries, skinCursor, key);
        if (!attachment) {
            attachment = Seek(defaultEntries, defaultCursor, key);
        }
        slot._attachment = attachment;
    }
}

// A child at (5, 0) under a root at (10, 0) turned by 90 degrees lands at (10, 5), below its
// parent as y points down.
void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : _bones) {
        const Affine2D local =
            Affine2D::FromPose(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // Bones are stored parents first, so the parent's world transform is already current.
        bone.world =
            bone.parent >= 0 ? _bones[static_cast<size_t>(bone.parent)].world * local : local;
    }
}

void Skeleton::BuildDrawList(std::vector<SkeletonQuad>& out) const {
    // Quads are appended in slot index order, so later slots come later in the list; a reused
    // vector keeps its capacity.
    out.clear();
    const auto regions = _data->Regions();
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        const RegionAttachment* attachment = slot._attachment;
        if (!attachment) {
            continue;
        }
        const SkeletonColor color = _color * slot.color * attachment->color;
        // Written as a negation so that a NaN alpha is skipped along with zero and negative ones.
        if (!(color.a > 0.0f)) {
            continue;
        }

        // The source square has sides of length 1, so the matrix entries are the quad's edge
        // vectors in skeleton units. A quad 200 wide turned by 0.1 degrees has an m.c of about
        // 0.35, far above kAxisTolerance.
        const Affine2D m = _bones[static_cast<size_t>(slot._bone)].world * attachment->local;
        const AtlasRegion& region = regions[static_cast<size_t>(attachment->region)];
        SkeletonQuad& quad = out.emplace_back();
        const auto corner = [&](float x, float y, float u, float v) {
            return SkeletonQuad::Vertex{m.MapX(x, y), m.MapY(x, y), u, v};
        };
        // Corners run clockwise on screen from the top left when the quad is neither turned nor
        // mirrored.
        quad.vertices = {corner(-0.5f, -0.5f, attachment->u0, attachment->v0),
                         corner(0.5f, -0.5f, attachment->u1, attachment->v0),
                         corner(0.5f, 0.5f, attachment->u1, attachment->v1),
                         corner(-0.5f, 0.5f, attachment->u0, attachment->v1)};
        quad.page = region.page;
        quad.srcX = region.x;
        quad.srcY = region.y;
        quad.srcWidth = region.width;
        quad.srcHeight = region.height;
        quad.color = color;
        quad.slot = static_cast<int>(i);
        // m.b and m.c are how far the quad's vertical and horizontal edges lean across the
        // whole quad; positive a and d mean it is not mirrored.
        quad.axisAligned = m.a > 0.0f && m.d > 0.0f && std::fabs(m.b) <= kAxisTolerance &&
                           std::fabs(m.c) <= kAxisTolerance;
    }
}

}  // namespace engine
