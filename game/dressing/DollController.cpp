/*
 * Dresses one doll. It keeps one item link per category in _links and builds from them a combined
 * skin that is set on the skeleton. Picking an item, loading a saved outfit, drawing at random and
 * wearing an item set all write the links and then go through UpdateCabinedSkin, which also puts
 * the colours back on and informs the background. Colours are kept apart from the links and find
 * their slots through the map that AddSkin fills while composing. The remaining methods answer
 * touches and skeleton events with sparkles, a pop, a changed face, sounds and hearts.
 */
#include "game/dressing/DollController.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/CategoryTable.h"
#include "game/data/DataCenter.h"
#include "game/data/Slave.h"
#include "game/data/UserData.h"
#include "game/services/QM_Data.h"
#include "game/shell/audio/SFXManager.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

// Valid category indices run from 0 to kCategoryCount - 1, and _links has one entry for each.
constexpr int kCategoryCount = Configs::ITEM_TYPE_COUNT;

ITEM_TYPE Type(int index) {
    return static_cast<ITEM_TYPE>(index);
}
int Index(ITEM_TYPE type) {
    return static_cast<int>(type);
}
// Category numbers in item sets are plain integers from the content, so they are checked here
// before they index anything.
bool IsCategory(ITEM_TYPE type) {
    return Index(type) >= 0 && Index(type) < kCategoryCount;
}

// A mask and a blindfold worn together leave the doll without a face: generated outfits wear
// one of the two at most.
bool IsFaceCover(ITEM_TYPE type) {
    return type == ITEM_TYPE::MASK || type == ITEM_TYPE::BLINDFOLD;
}
ITEM_TYPE OtherFaceCover(ITEM_TYPE type) {
    return type == ITEM_TYPE::MASK ? ITEM_TYPE::BLINDFOLD : ITEM_TYPE::MASK;
}
// The set's pairs without a second face cover (item 00 of a cover is none and stays).
std::vector<std::array<int, 2>> WithOneFaceCover(const ItemSetConfigData& set) {
    std::vector<std::array<int, 2>> pairs;
    pairs.reserve(set.ArrItem.size());
    bool covered = false;
    for (const auto& pair : set.ArrItem) {
        // A pair is a category and an item number. With mask 3, blindfold 0, blindfold 5 in that
        // order, the first two are kept and the third is dropped: the first real cover wins.
        if (IsFaceCover(Type(pair[0])) && pair[1] != 0) {
            if (covered) {
                engine::Log::Info("Item set " + std::to_string(set.Id) +
                                  " holds both a mask and a blindfold; the second is left out.");
                continue;
            }
            covered = true;
        }
        pairs.push_back(pair);
    }
    return pairs;
}
// Works on a set's pairs as configured; a cover with item 0 does not count, as it covers nothing.
bool CoversFace(const std::vector<std::array<int, 2>>& pairs) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [](const auto& pair) { return IsFaceCover(Type(pair[0])) && pair[1] != 0; });
}

// The item code: the last two characters (the whole link when it is shorter).
std::string_view Code(std::string_view link) {
    // The result is a view into the caller's text, so it must not outlive that text. A link ending
    // in 07 gives 07.
    return link.size() < 2 ? link : link.substr(link.size() - 2);
}

std::string ItemLink(ITEM_TYPE type, DollType dollType, std::string_view code) {
    return CategoryTable::ItemLink(type, dollType, code);
}

// Replaces every occurrence of what in text by with.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty search text is found at every position, so the loop below would never end.
    if (what.empty()) {
        return;
    }
    // The search goes on behind the inserted text, so a replacement that equals or contains the
    // searched text is not found again.
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The upper bound is left out: 0 and 3 can give 0, 1 or 2. Without a running engine the result is
// the lower bound.
int RandomRange(int min, int maxExclusive) {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Rng().Range(min, maxExclusive) : min;
}

// Item codes in links have at least two digits: 7 becomes 07 and 12 stays 12.
std::string TwoDigits(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", code);
    return text;
}

}  // namespace

// Only the links are filled here. No skin is composed until one of the dressing methods runs.
DollController::DollController() {
    // Before any dressing: the bare folder names, the skin tone 01 and every other item 00.
    for (const CategoryTable::Row& row : CategoryTable::Rows()) {
        std::string& link = _links[static_cast<size_t>(row.type)];
        link.assign(row.folder);
        link += '/';
        link += row.folder;
        link += row.compose == CategoryTable::Compose::SkinTone ? "01" : "00";
    }
    _listData.reserve(kCategoryCount);
}

// The range check lives in the const overload. Casting const away is allowed because this overload
// is only called on a doll that is not const.
std::string* DollController::LinkOf(ITEM_TYPE type) {
    return const_cast<std::string*>(std::as_const(*this).LinkOf(type));
}

const std::string* DollController::LinkOf(ITEM_TYPE type) const {
    // Null stands for a value outside the categories. Loops that run from 0 to kCategoryCount
    // dereference the result without a check; a category handed in by a caller needs one.
    return IsCategory(type) ? &_links[static_cast<size_t>(Index(type))] : nullptr;
}

// ---- Lifecycle and references ----

void DollController::Awake() {
    // The scale at rest. RunFxScale computes both of its steps from this value and not from the
    // current scale, so pops that overlap do not add up.
    _baseScale = Transform().localScale;
    _preNameSkin = std::string(Slave::DollWord(dollType));
    Subscribe();
}

// The event connection and the pop both refer to this doll, so they are ended with it.
void DollController::OnDestroy() {
    Unsubscribe();
    _seqScale.Kill();
}

engine::SkeletonGraphic* DollController::GetAnim() const {
    return _anim.Get();
}

// The old skeleton is disconnected before the reference changes, so it can no longer trigger
// hearts on this doll. The new one is not dressed here; it gets the outfit with the next
// UpdateCabinedSkin.
void DollController::SetAnim(engine::SkeletonGraphic* anim) {
    Unsubscribe();
    _anim = anim;
    Subscribe();
}

// Awake and SetAnim both come here, in whichever order the scene is built. _subscribed remembers
// the connected skeleton, so a repeated call does not connect twice and each event is handled
// once.
void DollController::Subscribe() {
    engine::SkeletonGraphic* anim = _anim.Get();
    if (!anim || _subscribed.Get() == anim) {
        return;
    }
    // The handler holds the doll weakly: the skeleton may outlive it.
    engine::Ref<DollController> self(this);
    _animEvents = anim->onEvent.Connect(
        [self](const engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
            if (DollController* doll = self.Get()) {
                doll->HandleEvent(entry, e);
            }
        });
    _subscribed = anim;
}

// Forgetting the skeleton as well lets Subscribe connect to the same one again later.
void DollController::Unsubscribe() {
    _animEvents.Disconnect();
    _subscribed.Reset();
}

// ---- Dressing ----

void DollController::ChangeSkin(const std::string& link, ITEM_TYPE type, bool isChooseItem) {
    if (std::string* field = LinkOf(type)) {
        *field = link;
    } else {
        engine::Log::Warning("ChangeSkin: category " + std::to_string(Index(type)) +
                             " is not 0-22; nothing changed.");
    }
    // The flag does not affect the composing; it is only handed on to the background callback.
    UpdateCabinedSkin(isChooseItem);
    _isDefaultSkin = false;
}

// Writes the links without recomposing, so callers can change more of them before the one
// UpdateCabinedSkin. A category without a default code gets an empty link, which means nothing is
// worn there.
void DollController::SetDefaultSkin() {
    for (int t = 0; t < kCategoryCount; ++t) {
        const std::string_view code = CategoryTable::DefaultCode(Type(t), dollType);
        *LinkOf(Type(t)) = code.empty() ? std::string() : ItemLink(Type(t), dollType, code);
    }
}

// The colours are cleared before the recompose, because UpdateCabinedSkin applies whatever colours
// are still set. The default flag is set last, as this outfit is the default one.
void DollController::ResetSkin() {
    _colors.Clear();
    SetDefaultSkin();
    UpdateCabinedSkin(false);
    _isDefaultSkin = true;
}

// Dresses the doll in one number throughout. Categories marked uniformById take the id as their
// code, so id 12 gives them code 12; the others take the fixed code of their row, and an empty one
// leaves the category unworn.
void DollController::SetSkinById(int id) {
    const std::string code = std::to_string(id);
    for (int t = 0; t < kCategoryCount; ++t) {
        const ITEM_TYPE type = Type(t);
        std::string& link = *LinkOf(type);
        const CategoryTable::Row& row = *CategoryTable::Find(type);
        const std::string_view setCode = row.uniformById ? std::string_view(code) : row.uniformCode;
        if (setCode.empty()) {
            link.clear();
        } else {
            link = ItemLink(type, dollType, setCode);
        }
    }
    UpdateCabinedSkin(false);
}

// The entries may come in any order, as each is matched to its category by its text. Categories
// that no entry names get their default item. The chosen colours stay.
void DollController::SetDollData(const std::vector<std::string>& list) {
    RouteDollData(list);
    UpdateCabinedSkin(false);
    _isDefaultSkin = false;
}

// Takes the links by position, entry t for category t, as GetDollData lays them out. Unlike
// SetDollData it keeps an empty link empty instead of putting the default there. Categories past
// the end of a short list become empty and surplus entries are ignored. The caller supplies the
// default flag, since it cannot be told from the links here.
void DollController::RestoreDollData(const std::vector<std::string>& links, bool isDefaultSkin) {
    for (size_t t = 0; t < _links.size(); ++t) {
        _links[t] = t < links.size() ? links[t] : std::string();
    }
    UpdateCabinedSkin(false);
    _isDefaultSkin = isDefaultSkin;
}

void DollController::RouteDollData(const std::vector<std::string>& list) {
    // The list may be this doll's own _listData: nothing below refills it before the recompose.
    SetDefaultSkin();
    std::array<std::string, kCategoryCount> prefixes;
    for (int t = 0; t < kCategoryCount; ++t) {
        // The link built with an empty name is the text that marks an entry as belonging to this
        // category. It is built once per category rather than once per entry.
        prefixes[static_cast<size_t>(t)] = Slave::GetSkinLink(Type(t), "", dollType);
    }
    for (const std::string& entry : list) {
        // An empty entry names no category, so the default set above stays in place.
        if (entry.empty()) {
            continue;
        }
        for (int t = 0; t < kCategoryCount; ++t) {
            // The loop does not stop at the first match, so an entry goes to each category whose
            // marker it contains. When two entries name the same category, the later one wins.
            if (entry.find(prefixes[static_cast<size_t>(t)]) != std::string::npos) {
                *LinkOf(Type(t)) = entry;
            }
        }
    }
}

// Returns the doll's own buffer, which is filled again on each call and each recompose: copy it to
// keep an outfit. Entry t is the link of category t. Writing to the buffer dresses nothing until
// it is passed to SetDollData.
std::vector<std::string>& DollController::GetDollData() {
    _listData.resize(kCategoryCount);
    for (int t = 0; t < kCategoryCount; ++t) {
        _listData[static_cast<size_t>(t)] = *LinkOf(Type(t));  // reuses each string's storage
    }
    return _listData;
}

// For a value that is no category only an empty link counts as current.
bool DollController::CheckCurrentSkin(ITEM_TYPE type, const std::string& link) const {
    const std::string* field = LinkOf(type);
    return field ? *field == link : link.empty();
}

// Adds one named skin to the combined skin and notes which category its slots belong to. A name
// the skeleton lacks is tried again with the category's basic code, and if that fails too the item
// is left out without stopping the rest.
void DollController::AddSkin(std::string_view name, ITEM_TYPE category) {
    engine::SkeletonGraphic* anim = _anim.Get();
    if (!anim || !anim->HasSkeletonData()) {
        return;
    }
    const engine::Skin* found = anim->FindSkin(name);
    if (!found) {
        // Recorded even when the fallback is found, so the list holds each name that was asked for
        // and missing.
        _lastMissing.emplace_back(name);
        const std::string_view code = Code(name);
        _fallbackName.assign(name);
        // A name ending in 07 is tried again with 00, or with 01 in a category for which
        // IsTabDefault holds.
        ReplaceAll(_fallbackName, std::string(code),
                   Slave::IsTabDefault(Index(category)) ? "01" : "00");
        found = anim->FindSkin(_fallbackName);
        if (!found) {
            // Content made outside the program may lack a name; the rest of the outfit still
            // goes on. Logged once per name so that a frame-by-frame redress does not flood.
            if (_missingLogged.find(name) == _missingLogged.end()) {
                _missingLogged.emplace(name);
                engine::Log::Warning("The doll has neither the skin " + std::string(name) +
                                     " nor its fallback " + _fallbackName + "; left out.");
            }
            return;
        }
    }
    _combinedSkin.AddSkin(*found);
    // The map lets ApplyColors go from a slot to the item drawn in it. When two items use the same
    // slot, the one composed later is noted, so its category decides the slot's colour.
    for (const engine::Skin::Entry& entry : found->Entries()) {
        const auto slot = static_cast<size_t>(entry.SlotIndex());
        // The map grows to the highest slot seen; -1 marks slots that no item has claimed.
        if (slot >= _slotCategory.size()) {
            _slotCategory.resize(slot + 1, -1);
        }
        _slotCategory[slot] = static_cast<int>(category);
    }
}

// Only the slot colours change. The slot map of the last recompose is used, so no skin is rebuilt.
void DollController::SetColors(const ItemColors& colors) {
    _colors = colors;
    ApplyColors();
}

// A false from Set is passed on and the skeleton is left untouched.
bool DollController::SetItemColor(ITEM_TYPE type, int swatch) {
    if (!_colors.Set(type, swatch)) {
        return false;
    }
    ApplyColors();
    return true;
}

void DollController::ApplyColors() {
    engine::SkeletonGraphic* anim = _anim.Get();
    if (!anim) {
        return;
    }
    // All recolours are removed before any is set, so a slot whose colour was taken back, or whose
    // item was taken off, does not keep the old one.
    anim->ClearSlotRecolors();
    if (_colors.Empty()) {
        return;
    }
    for (size_t slot = 0; slot < _slotCategory.size(); ++slot) {
        if (_slotCategory[slot] < 0) {
            continue;
        }
        const auto category = static_cast<ITEM_TYPE>(_slotCategory[slot]);
        const int swatch = _colors.Get(category);
        // Swatch 0 means that no colour is chosen, and the item is drawn as it is.
        if (swatch == 0) {
            continue;
        }
        // Hair is drawn in greys under its own tint, with an untinted shine that stays as it is;
        // the other items are drawn in their colours and recoloured through their luminance.
        const bool hair = ItemColors::ChoiceOf(category) == ITEM_TYPE::FRONT_HAIR;
        anim->SetSlotRecolor(static_cast<int>(slot), ItemColors::Swatch(swatch), !hair);
    }
}

// Code 05 and the folder LeftEye give LeftEye, a slash, the doll's word and LeftEye05. The name is
// put together in the member buffer _name, of which AddSkin receives a view, so AddSkin must not
// write to _name.
void DollController::AddPart(std::string_view slotFolder, std::string_view code,
                             ITEM_TYPE category) {
    // slotFolder is "LeftEye" and so on: LeftEye/<P>LeftEye<C>.
    _name.assign(slotFolder);
    _name += '/';
    _name += _preNameSkin;
    _name += slotFolder;
    _name += code;
    AddSkin(_name, category);
}

// Rebuilds the whole look from _links: each worn item adds its skins in the table's order, the
// result goes to the skeleton, and colours and background follow. It must run after any change to
// the links, or the doll keeps showing the old outfit. Without a skeleton the background is still
// informed.
void DollController::UpdateCabinedSkin(bool isChooseItem) {
    _combinedSkin.Clear();  // a new empty "character-anim-skin", reusing the storage
    _lastMissing.clear();
    // Entries of items that were taken off must not survive, or ApplyColors would go on tinting
    // their slots.
    std::fill(_slotCategory.begin(), _slotCategory.end(), -1);
    // Read again on each recompose, so that part names follow a dollType changed since Awake.
    _preNameSkin = std::string(Slave::DollWord(dollType));
    engine::SkeletonGraphic* anim = _anim.Get();
    if (anim && anim->HasSkeletonData()) {
        // The hands need the skin tone whatever their place in the order, so it is taken from its
        // own link and not from the loop.
        const std::string& tone = skin();
        for (ITEM_TYPE type : CategoryTable::ComposeOrder()) {
            const std::string& link = *LinkOf(type);
            if (link.empty()) {
                continue;
            }
            const CategoryTable::Row& row = *CategoryTable::Find(type);
            switch (row.compose) {
                case CategoryTable::Compose::Whole:
                    AddSkin(link, type);
                    break;
                case CategoryTable::Compose::Parts:
                    for (std::string_view part : row.parts) {
                        // A row may leave some of its part entries empty; those are skipped.
                        if (!part.empty()) {
                            AddPart(part, Code(link), type);
                        }
                    }
                    break;
                case CategoryTable::Compose::SkinTone:
                    // One tone link becomes two skins: tone 03 adds Skin/Body/SkinBody03 and
                    // Skin/Head/SkinHead03. The doll's word is not part of these names.
                    _name.assign("Skin/Body/SkinBody");
                    _name += Code(link);
                    AddSkin(_name, type);
                    _name.assign("Skin/Head/SkinHead");
                    _name += Code(link);
                    AddSkin(_name, type);
                    break;
                case CategoryTable::Compose::HandTone:
                    // Hands exist per hand item and per skin tone, and only on a skin.
                    if (tone.empty()) {
                        break;
                    }
                    // The name carries two codes. Hand item 02 on tone 03 looks in the subfolder
                    // 02 for a name ending in Skin03, so a change of tone changes the hands as
                    // well.
                    _name.assign("Skin/");
                    _name += row.folder;
                    _name += '/';
                    _name += Code(link);
                    _name += '/';
                    _name += _preNameSkin;
                    _name += row.folder;
                    _name += "Skin";
                    _name += Code(tone);
                    AddSkin(_name, type);
                    break;
                // The background has no skin on the skeleton; it is handled by the callback at the
                // end.
                case CategoryTable::Compose::Background:
                    break;
            }
        }
    }
    if (anim) {
        // The slots go back to the setup pose so that nothing of the previous skin lingers.
        anim->SetSkin(&_combinedSkin);
        anim->SetSlotsToSetupPose();
        // The recompose has just rewritten the slot map, so the colours are laid on again for the
        // slots now in use.
        ApplyColors();
    }
    // Comes last because GetDollData refills _listData. SetDollData may have been given that very
    // list, and by now it has been read to its end.
    if (_backgroundController.UpdateBackground) {
        _backgroundController.UpdateBackground(GetDollData(), *this, isChooseItem);
    }
}

// ---- Outfits from the catalogue and the item sets ----

std::optional<ITEM_TYPE> DollController::OpenCatalogueType() const {
    // With no callback set, no tab counts as open and no preview selection is updated.
    return currentCatalogueType ? currentCatalogueType() : std::nullopt;
}

// Draws between kMinExtraCategories and kMaxExtraCategories categories, both included, and appends
// them to those already in categories. Each pick leaves the pool, so it cannot be drawn twice. The
// number is smaller when the pool runs out first.
void DollController::PickExtraCategories(std::vector<ITEM_TYPE>& pool,
                                         std::vector<ITEM_TYPE>& categories) {
    _lastExtraCategories.clear();
    const int n = RandomRange(kMinExtraCategories, kMaxExtraCategories + 1);
    for (int i = 0; i < n && !pool.empty(); ++i) {
        // The pool's last entry is never drawn while there is more than one.
        const int k = RandomRange(0, static_cast<int>(pool.size()) - 1);
        const ITEM_TYPE picked = pool[static_cast<size_t>(k)];
        categories.push_back(picked);
        _lastExtraCategories.push_back(picked);
        pool.erase(pool.begin() + k);
        // Once a mask is drawn the blindfold leaves the pool, and the other way round. Only picks
        // made here are seen; covers already in an item set are the caller's concern.
        if (IsFaceCover(picked)) {
            pool.erase(std::remove(pool.begin(), pool.end(), OtherFaceCover(picked)), pool.end());
        }
    }
}

// Dresses the doll in the catalogue's mixed tabs plus a few of the other shown tabs, with one item
// drawn for each. Items still locked are left out. Categories without a drawn item fall back to
// their default in SetDollData.
void DollController::RandomSkin() {
    UserData* userData = UserData::Instance();
    DataCenter* content = DataCenter::Instance();
    if (!userData || !content) {
        engine::Log::Error(
            "RandomSkin: the user data store or the content is gone; the doll is "
            "left as it is.");
        return;
    }
    const ListCatalouge& catalogue = userData->listCatalouge;
    const std::vector<ITEM_TYPE>& shown = catalogue.TabsShown(dollType);
    const std::vector<ITEM_TYPE>& mixed = catalogue.TabsMixed(dollType);

    std::vector<ITEM_TYPE> categories = mixed;
    std::vector<ITEM_TYPE> pool;
    // Tabs that are mixed in anyway are kept out of the pool, or they could be drawn a second
    // time.
    for (ITEM_TYPE type : shown) {
        if (std::find(mixed.begin(), mixed.end(), type) == mixed.end()) {
            pool.push_back(type);
        }
    }
    PickExtraCategories(pool, categories);

    const std::optional<ITEM_TYPE> openTab = OpenCatalogueType();
    std::vector<std::string> result;
    std::vector<int> candidates;
    for (ITEM_TYPE type : categories) {
        // The range check has to come first, because the result of Find is used without a null
        // check.
        if (!IsCategory(type) || !CategoryTable::Find(type)->randomised) {
            continue;  // the nose is never randomised
        }
        const int m = static_cast<int>(userData->GetDataByItemType(type, dollType).size());
        const int lower = m > 2 ? 2 : 0;
        // Items lower..m-2 (the first two and the last one are never drawn), or lower alone
        // when that range is empty; only unlocked or free ones. Drawing uniformly among those
        // is what redrawing until one qualifies gives, and it ends when none does: the category
        // then keeps its default.
        candidates.clear();
        // With 10 items this allows 2 to 8, with 3 items only 2, and with 2 items only 0. The max
        // keeps at least one index in the range.
        const int upper = std::max(lower + 1, m - 1);
        for (int i = lower; i < upper; ++i) {
            if (userData->CheckItem(type, i, Configs::STATE_ITEM::UNLOCK, dollType) ||
                userData->CheckItem(type, i, Configs::STATE_ITEM::FREE, dollType)) {
                candidates.push_back(i);
            }
        }
        if (candidates.empty()) {
            engine::Log::Info("RandomSkin: category " + std::string(EnumName(type)) +
                              " has no unlocked or free item to draw; it keeps its default.");
            continue;
        }
        const int i =
            candidates[static_cast<size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
        const DataCenter::SpriteList& previews = content->GetPreview(type, dollType);
        // The lock states and the previews come from different stores and can differ in length, so
        // the drawn index is checked against the previews before use.
        if (static_cast<size_t>(i) >= previews.size() || !previews[static_cast<size_t>(i)]) {
            engine::Log::Warning("RandomSkin: category " + std::string(EnumName(type)) +
                                 " has a lock state for item " + std::to_string(i) +
                                 " but no preview; it keeps its default.");
            continue;
        }
        result.push_back(
            userData->GetSkinLink(type, previews[static_cast<size_t>(i)]->name, dollType));
        // Keeps the selection in the open catalogue tab in step with the item drawn for it.
        if (openTab && *openTab == type && updateSelectItemPreview) {
            updateSelectItemPreview(i);
        }
    }
    SetDollData(result);
}

// Any set of the content can be drawn, each doll from its own list. The pointer leads into the
// content's list, so it is meant for immediate use; null tells the callers to leave the doll as it
// is.
const ItemSetConfigData* DollController::RandomItemSetConfig() const {
    if (dollType != DollType::GIRL && dollType != DollType::BOY) {
        return nullptr;
    }
    DataCenter* content = DataCenter::Instance();
    if (!content) {
        return nullptr;
    }
    const std::vector<ItemSetConfigData>& sets = content->ListItemSetConfig(dollType);
    if (sets.empty()) {
        engine::Log::Warning("The content has no item sets for this doll.");
        return nullptr;
    }
    return &sets[static_cast<size_t>(RandomRange(0, static_cast<int>(sets.size())))];
}

// Unlike RandomItemSetConfig this draws from a fixed list of ids for the girl or the boy, so only
// chosen sets come up.
const ItemSetConfigData* DollController::GetItemSetConfigDataInRange() const {
    if (dollType != DollType::GIRL && dollType != DollType::BOY) {
        return nullptr;
    }
    DataCenter* content = DataCenter::Instance();
    if (!content) {
        return nullptr;
    }
    const std::vector<ItemSetConfigData>& sets = content->ListItemSetConfig(dollType);
    if (sets.empty()) {
        engine::Log::Warning("The content has no item sets for this doll.");
        return nullptr;
    }
    const bool girl = dollType == DollType::GIRL;
    const int id = girl ? Configs::ARR_ITEM_SET_GIRL_ID[static_cast<size_t>(RandomRange(
                              0, static_cast<int>(Configs::ARR_ITEM_SET_GIRL_ID.size())))]
                        : Configs::ARR_ITEM_SET_BOY_ID[static_cast<size_t>(RandomRange(
                              0, static_cast<int>(Configs::ARR_ITEM_SET_BOY_ID.size())))];
    for (const ItemSetConfigData& set : sets) {
        if (set.Id == id) {
            return &set;
        }
    }
    // The content may not hold the drawn id. The list is known not to be empty here, so its first
    // set stands in.
    return &sets.front();
}

// Builds the link from the name of the category's first preview: the last two characters are
// replaced by the item code. A name ending in 00 with code 7 then ends in 07. An empty result
// means the item is to be left out, and callers test for it.
std::string DollController::ItemSetLink(int type, int code) const {
    const ITEM_TYPE category = Type(type);
    DataCenter* content = DataCenter::Instance();
    // The category number comes from the set's data, so it is checked before it is used to look up
    // previews.
    const DataCenter::SpriteList* previews =
        content && IsCategory(category) ? &content->GetPreview(category, dollType) : nullptr;
    if (!previews || previews->empty() || !previews->front()) {
        engine::Log::Warning("An item set names category " + std::to_string(type) +
                             ", which has no previews; that item is left out.");
        return {};
    }
    const std::string& picture = previews->front()->name;
    std::string name = picture.substr(0, picture.size() < 2 ? 0 : picture.size() - 2);
    name += TwoDigits(code);
    return Slave::GetSkinLink(category, name, dollType);
}

// Items that give no link are skipped, so SetDollData later puts the default in their place.
std::vector<std::string> DollController::GetItemSetLinks(const ItemSetConfigData& set) const {
    std::vector<std::string> links;
    links.reserve(set.ArrItem.size());
    for (const auto& pair : WithOneFaceCover(set)) {
        if (std::string link = ItemSetLink(pair[0], pair[1]); !link.empty()) {
            links.push_back(std::move(link));
        }
    }
    return links;
}

// Appends without clearing, so the callers here first check that the list is empty. A second run
// would list each category twice. Only categories below DOLL_ITEM_TYPE_COUNT are taken.
void DollController::LoadDataFirst() {
    for (int t = 0; t < Configs::DOLL_ITEM_TYPE_COUNT; ++t) {
        _listTabAll.push_back(Type(t));
    }
}

void DollController::SetDollItemSetHome() {
    if (_listTabAll.empty()) {
        LoadDataFirst();
    }
    const ItemSetConfigData* set = GetItemSetConfigDataInRange();
    if (!set) {
        return;
    }
    SetDollData(GetItemSetLinks(*set));
}

// Puts on a random item set but leaves the categories marked in keep as they are. Bit t stands for
// category t. If no set is available the doll does not change.
void DollController::SetDollItemSetGameplay(const std::bitset<Configs::ITEM_TYPE_COUNT>& keep) {
    if (_listTabAll.empty()) {
        LoadDataFirst();
    }
    const ItemSetConfigData* set = RandomItemSetConfig();
    if (!set) {
        return;
    }
    const std::optional<ITEM_TYPE> openTab = OpenCatalogueType();
    DataCenter* content = DataCenter::Instance();
    std::vector<std::string> links;
    // A padlocked face cover that is worn stays, so the set's other cover is left out.
    bool lockedCoverWorn = false;
    for (ITEM_TYPE cover : {ITEM_TYPE::MASK, ITEM_TYPE::BLINDFOLD}) {
        const std::string& worn = _links[static_cast<size_t>(Index(cover))];
        // A padlocked cover that is empty or has code 00 hides nothing, so it does not stop the
        // set from bringing its own.
        lockedCoverWorn |=
            keep.test(static_cast<size_t>(Index(cover))) && !worn.empty() && Code(worn) != "00";
    }
    for (const auto& pair : WithOneFaceCover(*set)) {
        // The bounds are tested before the bit, because bitset::test throws for a position outside
        // the set.
        if (pair[0] >= 0 && pair[0] < kCategoryCount && keep.test(static_cast<size_t>(pair[0]))) {
            continue;
        }
        if (lockedCoverWorn && IsFaceCover(Type(pair[0])) && pair[1] != 0) {
            continue;
        }
        if (std::string link = ItemSetLink(pair[0], pair[1]); !link.empty()) {
            links.push_back(std::move(link));
        }
        if (openTab && Index(*openTab) == pair[0] && updateSelectItemPreview && content) {
            const DataCenter::SpriteList& previews = content->GetPreview(*openTab, dollType);
            int index = 0;
            // The selection needs a position in the preview list, while the set gives an item
            // number, and the two can differ. The preview whose name has that number is looked up;
            // without a match position 0 is selected.
            for (size_t p = 0; p < previews.size(); ++p) {
                if (previews[p] && DataCenter::ItemNumberOf(previews[p]->name) == pair[1]) {
                    index = static_cast<int>(p);
                    break;
                }
            }
            updateSelectItemPreview(index);
        }
    }
    if (keep.none()) {
        SetDollData(links);
        return;
    }
    // RouteDollData first sets every category to its default, so the current links are copied
    // before it runs. The kept ones are put back before the single recompose, and the doll never
    // shows the outfit in between.
    const std::array<std::string, Configs::ITEM_TYPE_COUNT> kept = _links;
    RouteDollData(links);
    for (size_t t = 0; t < _links.size(); ++t) {
        if (keep.test(t)) _links[t] = kept[t];
    }
    UpdateCabinedSkin(false);
    _isDefaultSkin = false;
}

// Dresses the doll in a random set and adds a few items from categories the set does not mention.
void DollController::SetDollItemSetVersus() {
    if (_listTabAll.empty()) {
        LoadDataFirst();
    }
    const ItemSetConfigData* set = RandomItemSetConfig();
    if (!set) {
        return;
    }
    std::vector<std::string> links = GetItemSetLinks(*set);
    const bool setCoversFace = CoversFace(set->ArrItem);
    std::vector<ITEM_TYPE> pool;
    for (ITEM_TYPE type : _listTabAll) {
        const bool inSet = std::any_of(set->ArrItem.begin(), set->ArrItem.end(),
                                       [type](const auto& pair) { return pair[0] == Index(type); });
        // A category named by the set stays out of the pool even when its item is 0. If the set
        // wears a mask, the blindfold is kept out too, since PickExtraCategories knows only its
        // own picks.
        if (!inSet && !(setCoversFace && IsFaceCover(type))) {
            pool.push_back(type);
        }
    }
    std::vector<ITEM_TYPE> extra;
    PickExtraCategories(pool, extra);
    // The opponent may wear any item: no lock state is consulted.
    DataCenter* content = DataCenter::Instance();
    for (ITEM_TYPE type : extra) {
        if (!content) {
            break;
        }
        const DataCenter::SpriteList& previews = content->GetPreview(type, dollType);
        const int m = static_cast<int>(previews.size());
        if (m == 0) {
            continue;
        }
        // With 5 previews this draws 2, 3 or 4, and with 2 previews 0 or 1. Unlike in RandomSkin
        // the last item can come up.
        const int i = RandomRange(m > 2 ? 2 : 0, m);
        if (const auto& picture = previews[static_cast<size_t>(i)]) {
            links.push_back(Slave::GetSkinLink(type, picture->name, dollType));
        }
    }
    SetDollData(links);
}

// ---- Touch reactions ----

void DollController::ShowBlinkEffect(ITEM_TYPE type) {
    // Categories from DOLL_ITEM_TYPE_COUNT upwards have no place on the doll to sparkle at.
    if (Index(type) < 0 || Index(type) >= Configs::DOLL_ITEM_TYPE_COUNT) {
        return;
    }
    engine::GameObject* anchors = blinskPos.Get();
    // The anchor is found by position: the children of blinskPos must stand in the order of
    // ITEM_TYPE, or the sparkle appears at the wrong part.
    engine::GameObject* anchor =
        anchors ? anchors->Child(static_cast<size_t>(Index(type))) : nullptr;
    engine::ParticleSystem* sparkle = fxTouch.Get();
    if (!anchor || !sparkle) {
        engine::Log::Warning("ShowBlinkEffect: the doll has no sparkle or no anchor for category " +
                             std::string(EnumName(type)) + ".");
        return;
    }
    sparkle->Transform().SetPosition(anchor->Transform().Position());
    // Stopped first so that a sparkle still running from an earlier touch starts anew at this
    // anchor.
    sparkle->Stop();
    sparkle->Play();
}

// Grows the doll to kPopScale times its resting scale and shrinks it back, taking kPopSeconds for
// each step.
void DollController::RunFxScale() {
    // An earlier pop still running is not stopped: both drive the same scale.
    _seqScale = engine::tweens::NewSequence();
    _seqScale.Append(engine::tweens::DOScale(&Object(), _baseScale * kPopScale, kPopSeconds));
    _seqScale.Append(engine::tweens::DOScale(&Object(), _baseScale, kPopSeconds));
}

// Shows a reaction face for kReactionSeconds: eyes, eyebrows and mouth are switched to
// kReactionCode and later set back. The rest of the outfit is whatever the doll wears when the
// time is up, not a saved copy.
void DollController::SetEffectCharracter(std::function<void(bool)> callback) {
    // These are copies, because the links themselves are overwritten just below.
    std::string previousEye = eye();
    std::string previousEyebrow = eyebrow();
    std::string previousMouth = mouth();
    eye() = ItemLink(ITEM_TYPE::EYE, dollType, kReactionCode);
    eyebrow() = ItemLink(ITEM_TYPE::EYEBROW, dollType, kReactionCode);
    mouth() = ItemLink(ITEM_TYPE::MOUTH, dollType, kReactionCode);
    SetDollData(GetDollData());
    engine::Ref<DollController> self(this);
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.SetTarget(this);
    sequence.AppendInterval(kReactionSeconds);
    sequence.AppendCallback(
        [self, previousEye = std::move(previousEye), previousEyebrow = std::move(previousEyebrow),
         previousMouth = std::move(previousMouth), callback = std::move(callback)] {
            DollController* doll = self.Get();
            // The delay can outlast the doll. In that case callback is not called either, so a
            // caller must not wait for it unconditionally.
            if (!doll) {
                return;
            }
            // A change made to these three during the reaction is overwritten here.
            doll->eye() = previousEye;
            doll->eyebrow() = previousEyebrow;
            doll->mouth() = previousMouth;
            doll->SetDollData(doll->GetDollData());
            if (callback) {
                callback(true);
            }
        });
}

// Alternates between two sounds for each kind of doll: a set flag selects the second sound, and
// the flag is flipped on each touch. It flips even when no sound manager exists.
void DollController::PlaySoundWhenTouch() {
    using SOUND_INDEX = Configs::SOUND_INDEX;
    SOUND_INDEX sound;
    if (dollType == DollType::GIRL) {
        sound = isPlaySoundGirl1 ? SOUND_INDEX::HOMEGIRLSOUND2 : SOUND_INDEX::HOMEGIRLSOUND1;
        isPlaySoundGirl1 = !isPlaySoundGirl1;
    } else {
        sound = isPlaySoundBoy1 ? SOUND_INDEX::HOMEBOYSOUND2 : SOUND_INDEX::HOMEBOYSOUND1;
        isPlaySoundBoy1 = !isPlaySoundBoy1;
    }
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(sound, 1.0f);
    }
}

void DollController::ShowHideBackground(bool show) {
    if (engine::GameObject* background = _backgroundController.object.Get()) {
        background->SetActive(show);
    }
}

// Receives all events of the connected skeleton and reacts only to the heart event, by playing the
// heart particles.
void DollController::HandleEvent(const engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.name != kEventHeart) {
        return;
    }
    // The theme is read at each heart event rather than kept, so a changed setting shows with the
    // next burst.
    const engine::Color startColor = QuillmereSDK::QM_Data::GetBoolData(kRemoteThemeChristmas)
                                         ? kHeartColorChristmas
                                         : kHeartColor;
    if (engine::ParticleSystem* hearts = homeHeartParticle.Get()) {
        // The colour is set before playing so that the new hearts start with it.
        hearts->startColor = startColor;
        hearts->Play(true);
    }
}
