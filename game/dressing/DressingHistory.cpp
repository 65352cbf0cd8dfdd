/*
 * Records dressing changes to a couple of dolls as undoable steps and moves through them with a
 * cursor. A Record object copies both dolls' links when it is constructed and again when it is
 * destroyed, then pushes the pair as one step. Steps before the cursor can be undone and those
 * from it on can be redone. TakeUndo and TakeRedo only move the cursor and hand back the step;
 * putting the look on the dolls is left to the caller.
 */
#include "game/dressing/DressingHistory.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"

namespace {

// The catalogue position of the item a link names; -1 when its category has no such preview.
int CataloguePosition(Configs::ITEM_TYPE type, const std::string& link, DollType doll) {
    const DataCenter* content = DataCenter::Instance();
    const auto code = DataCenter::ItemNumberOf(link);
    // Without this exit an empty code would compare equal to a preview whose name has no number
    // either.
    if (!content || !code) return -1;
    const DataCenter::SpriteList& previews = content->GetPreview(type, doll);
    for (size_t p = 0; p < previews.size(); ++p) {
        if (previews[p] && DataCenter::ItemNumberOf(previews[p]->name) == code) {
            return static_cast<int>(p);
        }
    }
    return -1;
}

}  // namespace

// Ends every link with a newline, so empty categories keep their place: "a", "" and "b" become
// "a\n\nb\n". The text is copied at once because GetDollData refills the same list on its next
// call.
DollLook DollLook::Of(DollController& doll) {
    DollLook look;
    const std::vector<std::string>& links = doll.GetDollData();
    size_t size = 0;
    for (const std::string& link : links) size += link.size() + 1;
    look.links.reserve(size);
    for (const std::string& link : links) {
        look.links += link;
        look.links += '\n';
    }
    look.isDefault = doll.IsDefaultSkin();
    return look;
}

std::vector<std::string> DollLook::Links() const {
    std::vector<std::string> out;
    out.reserve(Configs::ITEM_TYPE_COUNT);
    size_t start = 0;
    // Each newline closes one link, so two in a row give back an empty string and the index still
    // matches ITEM_TYPE.
    for (size_t end = links.find('\n'); end != std::string::npos;
         start = end + 1, end = links.find('\n', start)) {
        out.emplace_back(links, start, end - start);
    }
    return out;
}

size_t DressingStep::Bytes() const {
    size_t bytes = sizeof(DressingStep);
    for (const auto* looks : {&before, &after}) {
        for (const DollLook& look : *looks) bytes += look.links.capacity();
    }
    return bytes;
}

DressingHistory* DressingHistory::Current() {
    DressUpSession* session = DressUpSession::Current();
    return session ? session->History() : nullptr;
}

void DressingHistory::SetCouple(DollController* girl, DollController* boy) {
    _girl = girl;
    _boy = boy;
}

DollController* DressingHistory::Girl() const {
    return _girl.Get();
}

DollController* DressingHistory::Boy() const {
    return _boy.Get();
}

DollController* DressingHistory::DollOf(DollType type) const {
    return type == DollType::BOY ? _boy.Get() : _girl.Get();
}

void DressingHistory::Clear() {
    _steps.clear();
    _cursor = 0;
    Changed();
}

void DressingHistory::Push(DressingStep step) {
    if (step.before == step.after && step.photoBefore == step.photoAfter) return;
    // A new step discards whatever was undone: with five steps and the cursor at 3, steps 3 and 4
    // go and the new one takes index 3.
    _steps.erase(_steps.begin() + static_cast<std::ptrdiff_t>(_cursor), _steps.end());
    _steps.push_back(std::move(step));
    while (_steps.size() > kCapacity) _steps.pop_front();
    // Set after the trimming, since dropping the oldest steps shifts the indices.
    _cursor = _steps.size();
    Changed();
}

const DressingStep* DressingHistory::TakeUndo() {
    if (!CanUndo()) return nullptr;
    // The pointer refers into the history itself, so use it before the next Push or Clear. From
    // cursor 3 this returns step 2 and leaves the cursor at 2, where a redo returns the same step.
    const DressingStep* step = &_steps[--_cursor];
    Changed();
    return step;
}

const DressingStep* DressingHistory::TakeRedo() {
    if (!CanRedo()) return nullptr;
    const DressingStep* step = &_steps[_cursor++];
    Changed();
    return step;
}

void DressingHistory::Changed() {
    if (onChanged) onChanged();
}

std::vector<std::string> DressingHistory::WithoutLockedItems(const std::vector<std::string>& wanted,
                                                             const std::vector<std::string>& worn,
                                                             DollType doll, int& skipped) {
    std::vector<std::string> out = wanted;
    const UserData* data = UserData::Instance();
    if (!data) return out;
    for (size_t t = 0; t < out.size() && t < static_cast<size_t>(Configs::ITEM_TYPE_COUNT); ++t) {
        const std::string& now = t < worn.size() ? worn[t] : std::string();
        if (out[t] == now || out[t].empty()) continue;
        const auto type = static_cast<Configs::ITEM_TYPE>(t);
        const int position = CataloguePosition(type, out[t], doll);
        // An item not found in the catalogue (-1) is kept; a locked one gives way to what is worn
        // now. The count adds to the caller's value.
        if (position >= 0 &&
            data->CheckItem(type, position, Configs::STATE_ITEM::LOCK_DAILY, doll)) {
            out[t] = now;
            ++skipped;
        }
    }
    return out;
}

DressingHistory::Record::Record() {
    DressingHistory* history = Current();
    // While a restore is running the record stays inert, so applying a step does not create
    // another.
    if (!history || history->_restoring) return;
    DollController* girl = history->Girl();
    DollController* boy = history->Boy();
    DressUpSession* session = DressUpSession::Current();
    DollController* dressed = session ? session->GetDoll() : nullptr;
    if (!girl || !boy || !dressed) return;
    _history = history;
    _step.doll = dressed->dollType;
    _step.before = {DollLook::Of(*girl), DollLook::Of(*boy)};
}

void DressingHistory::Record::SetPhoto(const PhotoLook& before, const PhotoLook& after) {
    _step.photoBefore = before;
    _step.photoAfter = after;
}

DressingHistory::Record::~Record() {
    if (!_history) return;
    DollController* girl = _history->Girl();
    DollController* boy = _history->Boy();
    if (!girl || !boy) return;
    // The after look is taken here, so the changes must be complete before the Record leaves its
    // scope.
    _step.after = {DollLook::Of(*girl), DollLook::Of(*boy)};
    _history->Push(std::move(_step));
}
