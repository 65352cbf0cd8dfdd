/*
 * Advances a skeleton's animation, poses it and draws its attachments as textured quads, in
 * colour, in grey or with recoloured slots. SetSkeletonData builds the skeleton, animation state
 * and page list together; Update then moves time on, applies the pose and announces when the next
 * change is due. Drawing, bounds and hit tests share one quad list in skeleton units, rebuilt on
 * demand, so code that alters the pose or attachments must clear _quadsValid. Page textures are
 * loaded on request, and flags on each page keep a failed load from being repeated.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FingerprintRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/TexturedRect.h"
#include "engine/resources/PageTexture.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/GreyPageCache.h"

namespace engine {

namespace {

// The smallest rectangle around the points added.
struct PointBounds {
    // The edges start inverted, so the first Add sets all four. ToRect has a meaning only after at
    // least one Add, so callers rule out an empty list first.
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    void Add(Vec2 p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Rect ToRect() const { return {minX, minY, maxX - minX, maxY - minY}; }
};

// The comparison is exact: the smallest difference in one of the six terms makes DrawFingerprint
// treat the doll as moved.
bool SameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// Rec. 601 luma in place; alpha is kept.
void Desaturate(Bitmap& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
        // 1000 = 76, and white stays 255.
        const int luma =
            (299 * image.rgba[i] + 587 * image.rgba[i + 1] + 114 * image.rgba[i + 2] + 500) / 1000;
        const auto grey = static_cast<uint8_t>(std::min(luma, 255));
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = grey;
    }
}

Color Multiply(const SkeletonColor& tint, const Color& base) {
    return {tint.r * base.r, tint.g * base.g, tint.b * base.b, tint.a * base.a};
}

// The same luma for a colour, so that a grey doll's tinted parts (hair drawn grey and coloured
// by its attachment) lose their colour too.
SkeletonColor Desaturated(const SkeletonColor& c) {
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {luma, luma, luma, c.a};
}

// Whether p lies inside the convex quad a-b-c-d (either winding).
bool InsideQuad(Vec2 p, const Vec2 (&corners)[4]) {
    // Each cross product tells on which side of an edge p lies; inside, the signs agree. For the
    // square (0,0) (1,0) (1,1) (0,1), the point (0.5, 0.5) gives 0.5 four times, while (2, 0.5)
    // gives 0.5 for the first edge and -1 for the second, so it is outside. A point on an edge
    // gives zero, which counts as inside.
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace

// On failure the graphic keeps the skeleton it had, because SetSkeletonData is reached only with
// loaded data.
bool SkeletonGraphic::Load(std::string_view skeletonName) {
    Resources* resources = Resources::Current();
    if (!resources) {
        Log::Error("SkeletonGraphic: no content to load the skeleton " + std::string(skeletonName) +
                   " from.");
        return false;
    }
    const std::filesystem::path path = resources->SkeletonPath(skeletonName);
    if (path.empty()) {
        return false;  // Resources logged it
    }
    std::shared_ptr<SkeletonData> data = SkeletonData::LoadFromFile(path);
    if (!data) {
        return false;  // logged by the reader
    }
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Pages, recolours and quads are indexed by the old data's pages and slots, so they go before
    // anything is built from the new data. Null data leaves both _skeleton and _state null; they
    // are set and reset together, which lets other methods test just one of them.
    _data = std::move(data);
    _pages.clear();
    _recolors.clear();
    _quads.clear();
    _quadsValid = false;
    if (!_data) {
        _skeleton.reset();
        _state.reset();
        return;
    }
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<AnimationState>(_data);
    // The state is made anew for each data, so its events have to be connected again. The lambda
    // captures this and must not run after the graphic is gone.
    _state->onEvent.Add([this](const TrackEntry& entry, const SkeletonEvent& event) {
        onEvent.Emit(entry, event);
    });
    ResolvePages();
    // A starting animation the data does not have is passed over without a log, and nothing is set
    // on track 0 here.
    if (!startingAnimation.empty() && _data->FindAnimation(startingAnimation)) {
        _state->SetAnimation(0, startingAnimation, startingLoop);
    }
    // Posing at once gives bounds, hit tests and drawing valid world transforms before the first
    // Update.
    ApplyPose();
}

void SkeletonGraphic::ResolvePages() {
    Resources* resources = Resources::Current();
    std::error_code ec;
    // Lexical, not canonical: a content folder reached through a link stays the same folder.
    std::filesystem::path contentDir;
    if (resources) {
        contentDir = std::filesystem::absolute(resources->ContentDir(), ec).lexically_normal();
    }
    // _pages keeps the order of the data's pages, because PageTexture and Draw use one index for
    // both lists.
    for (const AtlasPage& page : _data->Pages()) {
        Page out;
        out.file = _data->Directory() / page.file;
        if (!contentDir.empty() && !_data->Directory().empty()) {
            const std::filesystem::path full =
                std::filesystem::absolute(out.file, ec).lexically_normal();
            // With content in /game/content, the page /game/content/dolls/a.png gets the name
            // "dolls/a.png". One in /game/other starts with ".." and stays without a name, so
            // PageTexture reads its file directly.
            const std::filesystem::path relative = full.lexically_relative(contentDir);
            if (!ec && !relative.empty() && *relative.begin() != "..") {
                out.resourceName = relative.generic_string();
            }
        }
        _pages.push_back(std::move(out));
    }
}

// Picks the texture to draw a page with, loading it on the first request. The colour page is
// loaded even when grey is wanted, since it is the fallback. Grey comes from Resources if
// possible, then from the shared cache, then from a copy desaturated here. The result is null for
// an index out of range or when no picture could be had, so callers must check it.
const Texture* SkeletonGraphic::PageTexture(size_t index, Renderer& renderer, bool wantGrey) {
    if (index >= _pages.size()) {
        return nullptr;
    }
    Page& page = _pages[index];
    const AtlasPage& declared = _data->Pages()[index];
    auto setScale = [&](const Texture& texture) {
        // Texture pixels per declared page pixel: a page declared 2048 wide whose texture is 1024
        // wide gives 0.5. A page with no declared size counts as unscaled, which also avoids
        // dividing by zero.
        page.scaleX = declared.width > 0
                          ? static_cast<float>(texture.Width()) / static_cast<float>(declared.width)
                          : 1.0f;
        page.scaleY = declared.height > 0 ? static_cast<float>(texture.Height()) /
                                                static_cast<float>(declared.height)
                                          : 1.0f;
    };
    if (!page.tried) {
        // Set before the attempt, so a missing page is tried and logged once and not again at
        // every draw.
        page.tried = true;
        // A page with a resource name goes through Resources alone; if that fails, its file is not
        // tried. The direct read needs the skeleton's directory, as page files are relative to it.
        if (Resources* resources = Resources::Current(); resources && !page.resourceName.empty()) {
            page.texture = resources->LoadTexture(page.resourceName);
        } else if (!_data->Directory().empty()) {
            Bitmap image = LoadPng(page.file);
            if (!image.Empty()) {
                page.texture = renderer.CreateTexture(image, page.file.string());
            }
        }
        if (page.texture) {
            setScale(*page.texture);
        } else {
            Log::Error("SkeletonGraphic: the atlas page " + page.file.string() + " of " +
                       _data->Name() + " cannot be loaded; its attachments are not drawn.");
        }
    }
    if (!wantGrey) {
        return page.texture.get();
    }
    if (!page.greyTried) {
        page.greyTried = true;
        if (Resources* resources = Resources::Current(); resources && !page.resourceName.empty()) {
            page.greyTexture = resources->LoadGreyTexture(page.resourceName);
            if (page.greyTexture) setScale(*page.greyTexture);
        }
    }
    // Also reached when FetchGreyPages has already asked Resources and got nothing. Making a copy
    // decodes the whole PNG, so it has its own flag and happens at most once per page.
    if (!page.greyTexture && page.greyTried && !page.greyCopyTried) {
        page.greyCopyTried = true;
        GreyPageCache* cache = GreyPageCache::Current();
        // The normalised path makes "a/./b.png" and "a/b.png" share one copy.
        const std::string key = page.file.lexically_normal().string();
        if (cache) {
            page.greyTexture = cache->Lookup(renderer, key);
        }
        if (!page.greyTexture) {
            Bitmap image = LoadPng(page.file);
            if (!image.Empty()) {
                Desaturate(image);
                page.greyTexture = renderer.CreateTexture(image, key + " (grey)");
                if (page.greyTexture && cache) {
                    cache->Keep(renderer, key, page.greyTexture);
                }
            }
        }
        if (page.greyTexture) {
            setScale(*page.greyTexture);
        } else {
            Log::Error("SkeletonGraphic: no grey copy of the atlas page " + page.file.string() +
                       "; drawn in colour.");
        }
    }
    return page.greyTexture ? page.greyTexture.get() : page.texture.get();
}

// Halvings of 1 to 3 map to levels 0 to 2. Zero means full size and gives null, as does a page
// without a resource name; Draw then stays with the full page.
const Texture* SkeletonGraphic::ReducedPage(size_t index, int halvings) {
    if (index >= _pages.size() || halvings < 1 || halvings > 3) {
        return nullptr;
    }
    Page& page = _pages[index];
    const size_t level = static_cast<size_t>(halvings - 1);
    if (!page.reducedTried[level]) {
        page.reducedTried[level] = true;
        if (Resources* resources = Resources::Current(); resources && !page.resourceName.empty()) {
            page.reduced[level] = resources->LoadReducedTexture(page.resourceName, halvings);
        }
    }
    return page.reduced[level].get();
}

const Skin* SkeletonGraphic::FindSkin(std::string_view name) const {
    return _data ? _data->FindSkin(name) : nullptr;
}

// Only the quad list goes stale here: the bones do not depend on the skin. Recolours stay, since
// they belong to slot indices and not to attachments.
void SkeletonGraphic::SetSkin(const Skin* skin) {
    if (!_skeleton) {
        return;
    }
    _skeleton->SetSkin(skin);
    _quadsValid = false;
}

void SkeletonGraphic::SetSlotsToSetupPose() {
    if (!_skeleton) {
        return;
    }
    _skeleton->SetSlotsToSetupPose();
    _quadsValid = false;
}

void SkeletonGraphic::SetSlotRecolor(int slot, const Color& tint, bool lumaForUntinted) {
    if (slot < 0 || !_data || static_cast<size_t>(slot) >= _data->Slots().size()) {
        return;
    }
    // The list is sized for all slots on the first recolour, and stays empty for a graphic that
    // has none. The quads stay valid, because Draw applies recolours on top of them.
    if (_recolors.size() <= static_cast<size_t>(slot)) {
        _recolors.resize(_data->Slots().size());
    }
    _recolors[static_cast<size_t>(slot)] = {tint, true, lumaForUntinted};
}

void SkeletonGraphic::ClearSlotRecolor(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < _recolors.size()) {
        _recolors[static_cast<size_t>(slot)] = {};
    }
}

void SkeletonGraphic::ClearSlotRecolors() {
    _recolors.clear();
}

// The size of the list is not enough to go by: ClearSlotRecolor leaves inactive entries behind.
bool SkeletonGraphic::HasSlotRecolors() const {
    return std::any_of(_recolors.begin(), _recolors.end(),
                       [](const SlotRecolor& r) { return r.active; });
}

// Requests grey pages before a draw needs them. Setting greyTried makes PageTexture use the result
// found here instead of asking again. Pages without a resource name are left alone, so PageTexture
// still makes their copies itself.
void SkeletonGraphic::FetchGreyPages() {
    Resources* resources = Resources::Current();
    if (!resources) {
        return;
    }
    for (Page& page : _pages) {
        if (page.greyTried || page.resourceName.empty()) {
            continue;
        }
        page.greyTried = true;
        page.greyTexture = resources->LoadGreyTexture(page.resourceName);
        // The type needs its namespace, because inside the class PageTexture names the method. The
        // cast gives null for a missing texture or one of another type, and then there is nothing
        // to fetch ahead.
        if (const auto* paged = dynamic_cast<const engine::PageTexture*>(page.greyTexture.get())) {
            resources->Pages().FetchAhead(*paged);
        }
    }
}

void SkeletonGraphic::ScaleToFitRect() {
    if (!_data || _data->Bounds().IsEmpty()) {
        return;
    }
    const Vec2 size = Transform().Size();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const SkeletonBounds& b = _data->Bounds();
    // The smaller ratio makes both sides fit: bounds of 400 x 400 in a rect of 200 x 300 give
    // min(0.5, 0.75) = 0.5. With empty bounds or an empty rect the old scale is kept.
    skeletonScale = std::min(size.x / b.width, size.y / b.height);
    _quadsValid = false;
}

void SkeletonGraphic::ApplyPose() {
    if (!_skeleton) {
        return;
    }
    // The order matters: Apply writes local bone values, UpdateWorldTransform derives the world
    // transforms from them, and only then may the quads be rebuilt.
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
    _quadsValid = false;
}

void SkeletonGraphic::Update() {
    if (!_state) {
        return;
    }
    Engine* engine = Engine::Current();
    const float dt = engine ? engine->Time().deltaTime : 0.0f;
    const float step = dt * timeScale;
    // A zero, negative or non-finite step does not advance the state, so a negative timeScale does
    // not play backwards. The pose is still applied below, which shows changes made to the state
    // since the last frame.
    if (std::isfinite(step) && step > 0) {
        _state->Update(step);
    }
    ApplyPose();
    if (engine) {
        ReportNextChanges(*engine);
    }
}

// Tells the engine's frame demand when this graphic will next look different, so that frames can
// be left out in between.
void SkeletonGraphic::ReportNextChanges(Engine& engine) const {
    // Animation seconds per unscaled second. With factors 1, 0.5 and 1 the rate is 0.5, so a key
    // 0.2 s ahead in the animation is due 0.4 s from now. A rate that is not positive means
    // nothing will change by itself.
    const double rate = static_cast<double>(engine.Time().timeScale) * timeScale *
                        static_cast<double>(_state->TimeScale());
    if (!(rate > 0) || !std::isfinite(rate)) {
        return;
    }
    const double now = engine.Time().unscaledTime;
    for (int track = 0; track < AnimationState::kMaxTracks; ++track) {
        const std::shared_ptr<TrackEntry> entry = _state->GetCurrent(track);
        if (!entry) {
            continue;
        }
        const Animation& animation = entry->GetAnimation();
        const double duration = animation.Duration();
        // An animation without length, or a finished one that does not loop, holds its pose and
        // needs no further frames.
        if (!(duration > 0) || (!entry->Loop() && entry->TrackTime() >= duration)) {
            continue;
        }
        // The pose glides between keys: looked at now and then, drawn once it shows.
        engine.Demand().ChangeAt(FrameDemand::NextOnGrid(now, kPoseChecksPerSecond));
        // An attachment switches at its key (a blink of a few hundredths of a second), which
        // the looks now and then could miss: that time is announced exactly.
        const double time = entry->TrackTime() < 0 ? 0.0 : entry->AnimationTime();
        double until = std::numeric_limits<double>::infinity();
        for (const SlotAttachmentTimeline& timeline : animation.AttachmentTimelines()) {
            for (const SlotAttachmentTimeline::Key& key : timeline.keys) {
                // Keys are taken in time order, so the first one after the current time is the
                // next of its timeline and the search stops there.
                if (key.time > time) {
                    until = std::min(until, key.time - time);
                    break;
                }
            }
            if (entry->Loop() && !timeline.keys.empty()) {
                // A loop comes round to its first key again: at 1.9 s of a 2 s animation with a
                // first key at 0.05 s, that is 0.15 s away.
                until = std::min(until, duration - time + timeline.keys.front().time);
            }
        }
        // A negative track time is a delay still to run, and time was taken as 0 for it. At -0.5
        // s, a key at 0.3 s is 0.8 s away.
        if (entry->TrackTime() < 0) {
            until += -entry->TrackTime();
        }
        // Still infinite when no attachment key lies ahead; the grid time announced above is then
        // the only one.
        if (std::isfinite(until)) {
            engine.Demand().ChangeAt(now + until / rate);
        }
    }
}

// Works out where the quads fall on the target and compares that with the pose last accepted as
// shown. The hash takes a version number in place of the corners, so a move too small or too early
// to show leaves it unchanged.
void SkeletonGraphic::DrawFingerprint(DrawContext& context, FingerprintRenderer& fingerprint) {
    if (!_skeleton) {
        return;
    }
    const Color base = color.WithAlpha(color.a * context.alpha);
    if (base.a <= 0) {
        return;
    }
    const Affine toTarget =
        context.ToTarget(Transform()) * Affine::Scale({skeletonScale, -skeletonScale});
    _posing.clear();
    for (const SkeletonQuad& q : CurrentQuads()) {
        ShownQuad shown{
            {}, PageTexture(static_cast<size_t>(q.page), context.renderer, grey), q.slot, q.color};
        for (size_t k = 0; k < 4; ++k) {
            shown.corners[k] = toTarget.Apply({q.vertices[k].x, q.vertices[k].y});
        }
        _posing.push_back(shown);
    }
    // A new look (attachments, pages, tints, or the doll itself moved on screen) shows at
    // once, and so does a fast pose; a slow glide shows on the grid of slow frames when
    // frames are shown at reduced rates.
    bool changed = _posing.size() != _shownPose.size() || !SameAffine(toTarget, _shownToTarget);
    float farthest = 0;
    // Both lists have the same length whenever the body runs, since a difference in size has
    // already set changed.
    for (size_t i = 0; !changed && i < _posing.size(); ++i) {
        const ShownQuad& a = _posing[i];
        const ShownQuad& b = _shownPose[i];
        changed = a.texture != b.texture || a.slot != b.slot || !(a.color == b.color);
        for (size_t k = 0; k < 4; ++k) {
            const Vec2 d = a.corners[k] - b.corners[k];
            // The largest move of a corner along one axis, in target units. It is measured from
            // the pose last shown, not from the last frame, so a slow drift adds up until it is
            // large enough to show.
            farthest = std::max({farthest, std::fabs(d.x), std::fabs(d.y)});
        }
    }
    if (!changed && farthest >= kShownPoseStep) {
        const Engine* engine = Engine::Current();
        const double now = engine ? engine->Time().unscaledTime : 0.0;
        const bool reduced = engine && engine->Demand().ReducedRates();
        // At full rates a move of at least kShownPoseStep shows now. At reduced rates it waits for
        // _nextSlowPose, unless it reaches kFastPoseStep.
        changed = !reduced || farthest >= kFastPoseStep || now >= _nextSlowPose;
        if (changed && reduced) {
            _nextSlowPose = FrameDemand::NextOnGrid(now, kPoseChecksPerSecond);
        }
    }
    if (changed) {
        // Swapping keeps the storage of both lists; the old pose becomes the scratch list that the
        // next call clears.
        _shownPose.swap(_posing);
        _shownToTarget = toTarget;
        ++_shownPoseVersion;
    }
    fingerprint.Mix(_shownPoseVersion);
    fingerprint.Mix(grey ? 1 : 0);
    // The colour and alpha take no part in the comparison above, so they are mixed in bit for bit
    // and a fade changes the hash even while the pose stands still.
    for (const float channel : {base.r, base.g, base.b, base.a}) {
        fingerprint.Mix(std::bit_cast<uint32_t>(channel));
    }
    for (const ShownQuad& q : _shownPose) {
        fingerprint.Mix(q.texture ? q.texture->Serial() : 0);
    }
}

// Rebuilds the list only after a change. Quads are in skeleton units, without position, scale or
// recolour, so moving the object does not make them stale. The reference is to the shared list,
// whose contents change with the next rebuild.
const std::vector<SkeletonQuad>& SkeletonGraphic::CurrentQuads() const {
    if (!_quadsValid) {
        if (_skeleton) {
            _skeleton->BuildDrawList(_quads);
        } else {
            _quads.clear();
        }
        _quadsValid = true;
    }
    return _quads;
}

Rect SkeletonGraphic::LocalBounds() const {
    const std::vector<SkeletonQuad>& quads = CurrentQuads();
    // Without this test the inverted edges of PointBounds would end up in the result.
    if (quads.empty()) {
        return {};
    }
    PointBounds bounds;
    for (const SkeletonQuad& q : quads) {
        for (const SkeletonQuad::Vertex& v : q.vertices) bounds.Add(SkeletonToLocal(v.x, v.y));
    }
    return bounds.ToRect();
}

bool SkeletonGraphic::Raycast(Vec2 worldPoint) const {
    // The point is divided by skeletonScale below, so a scale of zero has to be ruled out.
    if (!_skeleton || skeletonScale == 0) {
        return false;
    }
    const Vec2 local = Transform().WorldToLocal().Apply(worldPoint);
    // Back into skeleton units, y down.
    const Vec2 p{local.x / skeletonScale, -local.y / skeletonScale};
    for (const SkeletonQuad& q : CurrentQuads()) {
        const Vec2 corners[4] = {{q.vertices[0].x, q.vertices[0].y},
                                 {q.vertices[1].x, q.vertices[1].y},
                                 {q.vertices[2].x, q.vertices[2].y},
                                 {q.vertices[3].x, q.vertices[3].y}};
        if (InsideQuad(p, corners)) {
            return true;
        }
    }
    return false;
}

bool SkeletonGraphic::AreaOnTarget(const DrawContext& context, Rect& area) const {
    const Rect local = LocalBounds();
    if (local.width <= 0 || local.height <= 0) return false;
    const Affine toTarget = context.ToTarget(Transform());
    PointBounds bounds;
    // Under rotation an extreme can come from a different corner, so all four are mapped. The
    // result is a box around a turned box and may be larger than what is drawn. When false is
    // returned, area is left untouched.
    for (const Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y},
                              Vec2{local.x, local.y + local.height},
                              Vec2{local.x + local.width, local.y + local.height}}) {
        bounds.Add(toTarget.Apply(corner));
    }
    area = bounds.ToRect();
    return true;
}

// Sends the collected triangles, if there are any, and resets the batch either way. The vectors
// keep their storage, and the null texture makes the next batched quad start a new batch.
void SkeletonGraphic::FlushBatch(Renderer& renderer) {
    if (_batchTexture && !_batchIndices.empty()) {
        renderer.DrawGeometry(_batchTexture, _batchVertices.data(),
                              static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                              static_cast<int>(_batchIndices.size()));
    }
    _batchVertices.clear();
    _batchIndices.clear();
    _batchTexture = nullptr;
}

void SkeletonGraphic::Draw(DrawContext& context) {
    if (!_skeleton) {
        return;
    }
    const Color base = color.WithAlpha(color.a * context.alpha);
    if (base.a <= 0) {
        return;
    }
    Renderer& renderer = context.renderer;
    // Skeleton units (y down) → own space (y up) → target pixels.
    const Affine toTarget =
        context.ToTarget(Transform()) * Affine::Scale({skeletonScale, -skeletonScale});
    const bool keepsAxes = KeepsAxes(toTarget);
    // A recoloured slot is drawn from the grey copy of its page times its colour (hair, drawn
    // in greys under a tint already, only takes the colour in place of its tint).
    auto look = [this](const SkeletonQuad& q, SkeletonColor& tint, bool& fromLuma) {
        // Starts from the quad's own tint and changes it only for an active recolour. A tint with
        // all channels at 0.999 or more counts as untinted.
        tint = q.color;
        fromLuma = grey;
        if (q.slot >= 0 && static_cast<size_t>(q.slot) < _recolors.size()) {
            if (const SlotRecolor& r = _recolors[static_cast<size_t>(q.slot)]; r.active) {
                const bool tinted = q.color.r < 0.999f || q.color.g < 0.999f || q.color.b < 0.999f;
                if (tinted || r.lumaForUntinted) {
                    // The recolour replaces the tint's colour, but the slot's alpha stays a
                    // factor, so an animated fade still works. A quad tinted (0.6, 0.4, 0.2, 0.5)
                    // under an opaque red recolour becomes (1, 0, 0, 0.5), drawn from the ordinary
                    // page.
                    tint = {r.tint.r, r.tint.g, r.tint.b, q.color.a * r.tint.a};
                    fromLuma = fromLuma || !tinted;
                }
            }
        }
    };
    const std::vector<SkeletonQuad>& quads = CurrentQuads();
    // First the quads to draw and how far each page is reduced. Attachments wholly behind
    // something solid drawn later (a popup's panel) are left out before their page is asked
    // for, so that its picture may not be needed at all. A page drawn at several sizes is
    // sampled at the largest one needs, so that one frame never holds two copies of it.
    _quadDrawn.assign(quads.size(), 1);
    // Starts at the strongest reduction, and quads can only lower it. Quads drawn from luma do not
    // take part, but the second pass does not read the value for them either.
    _pageHalvings.assign(_pages.size(), 3);
    for (size_t i = 0; i < quads.size(); ++i) {
        const SkeletonQuad& q = quads[i];
        if (q.page < 0 || static_cast<size_t>(q.page) >= _pages.size()) continue;
        if (context.hiddenAreaCount > 0) {
            PointBounds bounds;
            for (const SkeletonQuad::Vertex& v : q.vertices) bounds.Add(toTarget.Apply({v.x, v.y}));
            if (context.Hidden(bounds.ToRect())) {
                _quadDrawn[i] = 0;
                continue;
            }
        }
        SkeletonColor tint;
        bool fromLuma = false;
        look(q, tint, fromLuma);
        if (fromLuma) continue;
        // Drawn at less than half its page's size, a picture sampled from the full page skips
        // pixels and turns blocky (gallery thumbnails): a copy reduced to between one and two
        // page pixels per target pixel is sampled instead.
        const Texture* full = PageTexture(static_cast<size_t>(q.page), renderer, false);
        const AtlasPage& declared = _data->Pages()[static_cast<size_t>(q.page)];
        const float fullScale = full && declared.width > 0 ? static_cast<float>(full->Width()) /
                                                                 static_cast<float>(declared.width)
                                                           : 1.0f;
        // Corners 0 and 2 are diagonal opposites, so their distance is the drawn diagonal, even
        // for a rotated quad.
        const Vec2 p0 = toTarget.Apply({q.vertices[0].x, q.vertices[0].y});
        const Vec2 p2 = toTarget.Apply({q.vertices[2].x, q.vertices[2].y});
        const float shown = std::hypot(p2.x - p0.x, p2.y - p0.y);
        const float sourcePixels =
            fullScale * std::hypot(static_cast<float>(q.srcWidth), static_cast<float>(q.srcHeight));
        const float reduction = shown > 0 ? sourcePixels / shown : 0;
        // A 300 x 400 region has a diagonal of 500 page pixels; shown over 100 target pixels the
        // reduction is 5, log2 is 2.3, and two halvings leave 1.25 page pixels per target pixel. A
        // reduction below 2 keeps the full page.
        const int halvings =
            reduction >= 2 ? std::min(3, static_cast<int>(std::log2(reduction))) : 0;
        int& level = _pageHalvings[static_cast<size_t>(q.page)];
        level = std::min(level, halvings);
    }
    for (size_t i = 0; i < quads.size(); ++i) {
        const SkeletonQuad& q = quads[i];
        if (!_quadDrawn[i]) {
            continue;
        }
        SkeletonColor tint;
        bool fromLuma = false;
        look(q, tint, fromLuma);
        const Texture* texture = PageTexture(static_cast<size_t>(q.page), renderer, fromLuma);
        // Also catches quads whose page index is out of range, which the first pass left marked as
        // drawn. The lookups by page further down rely on this test coming first.
        if (!texture) {
            continue;
        }
        // For a grey doll the recoloured tint loses its colour as well, after look has chosen it.
        const Color c = Multiply(grey ? Desaturated(tint) : tint, base);
        if (c.a <= 0) {
            continue;
        }
        const Vec2 p0 = toTarget.Apply({q.vertices[0].x, q.vertices[0].y});
        const Vec2 p2 = toTarget.Apply({q.vertices[2].x, q.vertices[2].y});
        const AtlasPage& declared = _data->Pages()[static_cast<size_t>(q.page)];
        if (!fromLuma) {
            const int halvings = _pageHalvings[static_cast<size_t>(q.page)];
            if (const Texture* reduced = ReducedPage(static_cast<size_t>(q.page), halvings)) {
                texture = reduced;
            }
        }
        if (keepsAxes && q.axisAligned) {
            // Quads collected so far come earlier in draw order and must reach the renderer first,
            // or this rectangle would end up beneath them.
            FlushBatch(renderer);
            // Scaled by the texture drawn, which may be a reduced or grey copy of the page.
            const float scaleX = declared.width > 0 ? static_cast<float>(texture->Width()) /
                                                          static_cast<float>(declared.width)
                                                    : 1.0f;
            const float scaleY = declared.height > 0 ? static_cast<float>(texture->Height()) /
                                                           static_cast<float>(declared.height)
                                                     : 1.0f;
            // Mirroring can put corner 0 to the right of or past corner 2, so the rectangle is
            // built from minimum and absolute difference, and the two comparisons passed to
            // DrawTexture carry the flips.
            const Rect dst{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x),
                           std::fabs(p2.y - p0.y)};
            // Source rectangles are in declared page pixels: with a page declared 2048 wide and a
            // texture of 512, srcX 400 becomes 100.
            const Rect src{static_cast<float>(q.srcX) * scaleX, static_cast<float>(q.srcY) * scaleY,
                           static_cast<float>(q.srcWidth) * scaleX,
                           static_cast<float>(q.srcHeight) * scaleY};
            renderer.DrawTexture(*texture, src, dst, c, BlendMode::Blend, p0.x > p2.x, p0.y > p2.y);
            continue;
        }
        if (texture != _batchTexture) {
            FlushBatch(renderer);
            _batchTexture = texture;
        }
        const int first = static_cast<int>(_batchVertices.size());
        for (const SkeletonQuad::Vertex& v : q.vertices) {
            // These coordinates are normalised, so they fit a reduced or grey copy without the
            // scaling the rectangle path needs.
            _batchVertices.push_back({toTarget.Apply({v.x, v.y}), c, {v.u, v.v}});
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2. The second quad of a batch
        // starts at vertex 4 and gives 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            _batchIndices.push_back(first + k);
        }
    }
    // The last batch has no later quad to push it out. This also leaves no texture pointer behind
    // for the next draw.
    FlushBatch(renderer);
}

}  // namespace engine
