/*
 * Decodes pictures into textures when they are drawn or fetched ahead, and releases old ones to
 * stay near a byte budget. The state lives in each page: _fill is set while a worker fills it,
 * _texture while it is resident, _failed once it is given up. Acquire and Tick both end a fetch
 * through FinishFetch, and Resident keeps the totals that MakeRoom and Tick compare with the
 * budget. Tick advances the frame number and clock that decide which pages are old. Pages are held
 * weakly, so they live only as long as their users.
 */
#include "engine/resources/PageCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

PageCache::~PageCache() {
    for (const auto& weak : _pages) {
        std::shared_ptr<PageTexture> page = weak.lock();
        if (!page || !page->_fill) continue;
        // The worker writes into the fill's pixels, so the fill can be dropped only once the
        // worker is done.
        page->_decoding.wait();
        page->_fill.reset();
    }
}

std::shared_ptr<PageTexture> PageCache::Make(std::weak_ptr<PageCache> self, PictureSource source,
                                             const std::string& name) {
    auto page = std::make_shared<PageTexture>(std::move(self), std::move(source), name);
    // Pages that died since the last call are swept out here, so the list does not grow with every
    // picture ever made.
    std::erase_if(_pages, [](const std::weak_ptr<PageTexture>& p) { return p.expired(); });
    _pages.push_back(page);
    return page;
}

void PageCache::Failed(const PageTexture& page, const std::string& error) {
    // Latched for the page's life: Acquire then returns null and FetchAhead skips it, so the error
    // is logged once instead of every frame.
    page._failed = true;
    Log::Error("The picture " + page.Name() + " " + error + "; it is not drawn.");
}

const Texture* PageCache::Acquire(const PageTexture& page) {
    page._lastUse = _now;
    page._lastFrame = _frame;
    if (page._texture) return page._texture.get();
    // When the page file was bad, its name has been cleared and control falls through to decode
    // the picture below. When no texture could be made, FinishFetch has set _failed, so that test
    // must stay after this line.
    if (page._fill && FinishFetch(page, true)) return page._texture.get();
    if (page._failed) return nullptr;
    std::unique_ptr<TextureFill> fill =
        _renderer.BeginFill(page.Width(), page.Height(), page.Name(), MakeRoom(page, _frame));
    if (!fill) {
        Failed(page, "gets no texture");
        return nullptr;
    }
    std::string error;
    if (!DecodePicture(page.Source(), _renderer.NativeLayout(), fill->Pixels(), fill->Pitch(),
                       error)) {
        Failed(page, error);
        return nullptr;
    }
    page._texture = fill->Finish();
    if (!page._texture) {
        Failed(page, "gets no texture");
        return nullptr;
    }
    Resident(page, true);
    return page._texture.get();
}

void PageCache::FetchAhead(const PageTexture& page) {
    // Only page files go to a worker: they are plain reads and copies, while a PNG is decoded
    // (and its faults logged) on this thread when it is drawn.
    if (page._texture || page._fill || page._failed || page.Source().page.empty()) return;
    // The screen in front may still draw what it drew last frame: only older pages make room.
    page._fill = _renderer.BeginFill(page.Width(), page.Height(), page.Name(),
                                     MakeRoom(page, _frame > 0 ? _frame - 1 : 0));
    // Not marked as failed: the next draw makes its own attempt in Acquire.
    if (!page._fill) return;
    ++_fetching;
    // Counts as a use, so a page fetched for a coming screen is not taken for the longest unused
    // one before it is first drawn.
    page._lastUse = _now;
    page._lastFrame = _frame;
    // The worker gets its own copy of the source, because FinishFetch may clear the page file's
    // name. An empty string as the result means success.
    page._decoding = std::async(
        std::launch::async, [source = page.Source(), layout = _renderer.NativeLayout(),
                             pixels = page._fill->Pixels(), pitch = page._fill->Pitch()] {
            std::string error;
            return DecodePageOf(source, layout, pixels, pitch, error) ? std::string() : error;
        });
}

bool PageCache::FinishFetch(const PageTexture& page, bool wait) {
    if (!wait && page._decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    // Taking the result leaves the future empty, so a fetch can be finished only once; _fill is
    // moved out right after, which marks it as no longer in flight.
    const std::string error = page._decoding.get();
    std::unique_ptr<TextureFill> fill = std::move(page._fill);
    --_fetching;
    if (!error.empty()) {
        // The PNG beside it may still be good: the next draw decodes it on this thread.
        Log::Warning("The texture page " + page.Source().page.string() + " " + error +
                     "; its PNG is used.");
        page._source.page.clear();
        return false;
    }
    page._texture = fill->Finish();
    if (!page._texture) {
        Failed(page, "gets no texture");
        return false;
    }
    Resident(page, true);
    return true;
}

// Must be called once for each texture gained or lost, or the totals drift and the budget is
// judged wrongly.
void PageCache::Resident(const PageTexture& page, bool decoded) {
    if (decoded) {
        ++_decodes;
        ++_residentCount;
        _residentBytes += page.ByteSize();
        _peakBytes = std::max(_peakBytes, _residentBytes);
    } else {
        --_residentCount;
        _residentBytes -= page.ByteSize();
    }
}

void PageCache::Release(const PageTexture& page) {
    page._texture.reset();
    Resident(page, false);
    ++_releases;
}

std::shared_ptr<Texture> PageCache::MakeRoom(const PageTexture& incoming, uint64_t olderThan) {
    // With a 64 MiB budget and 60 MiB resident, a 2048x1024 page needs 8 MiB, so pages go until at
    // most 56 MiB remain. If the candidates run out first, the new page is still made.
    if (_residentBytes + incoming.ByteSize() <= _budget) return nullptr;
    std::vector<std::shared_ptr<PageTexture>> candidates;
    for (const auto& weak : _pages) {
        std::shared_ptr<PageTexture> page = weak.lock();
        if (page && page.get() != &incoming && page->_texture && page->_lastFrame < olderThan) {
            candidates.push_back(std::move(page));
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a->_lastFrame != b->_lastFrame ? a->_lastFrame < b->_lastFrame
                                              : a->_lastUse < b->_lastUse;
    });
    std::shared_ptr<Texture> reusable;
    for (const auto& page : candidates) {
        if (_residentBytes + incoming.ByteSize() <= _budget) break;
        // Holds the texture across Release, which drops the page's own reference, so its memory
        // can be handed to a new page of the same size.
        std::shared_ptr<Texture> texture = page->_texture;
        Release(*page);
        if (!reusable && texture->Width() == incoming.Width() &&
            texture->Height() == incoming.Height()) {
            reusable = std::move(texture);
        }
    }
    return reusable;
}

// A page that dies is taken out of the totals but does not count as a release.
void PageCache::Forget(const PageTexture& page) {
    if (page._texture) Resident(page, false);
    if (page._fill) --_fetching;
}

void PageCache::Tick(double unscaledNow) {
    _now = unscaledNow;
    ++_frame;
    // The usual frame: nothing in flight and room to spare.
    if (_fetching == 0 && _residentBytes <= _budget) return;
    std::vector<std::shared_ptr<PageTexture>> idle;
    size_t resident = 0;
    for (const auto& weak : _pages) {
        std::shared_ptr<PageTexture> page = weak.lock();
        if (!page) continue;
        // A fetch that is not ready stays in flight for a later frame. One that finishes here adds
        // its bytes before the budget is checked below.
        if (page->_fill) FinishFetch(*page, false);
        if (!page->_texture) continue;
        resident += page->ByteSize();
        // At time 10.0 a page last used at 8.0 is idle and one used at 8.5 is not, so it stays
        // even over budget.
        if (_now - page->_lastUse >= kIdleSeconds) idle.push_back(std::move(page));
    }
    if (resident <= _budget || idle.empty()) return;
    // Longest unused first.
    std::stable_sort(idle.begin(), idle.end(),
                     [](const auto& a, const auto& b) { return a->_lastUse < b->_lastUse; });
    for (const auto& page : idle) {
        if (resident <= _budget) break;
        resident -= page->ByteSize();
        Release(*page);
    }
}

// Goes by residency alone, not by last use. Fetches in flight are left to run and become resident
// later.
void PageCache::ReleaseAll() {
    for (const auto& weak : _pages) {
        if (std::shared_ptr<PageTexture> page = weak.lock(); page && page->_texture) {
            Release(*page);
        }
    }
}

size_t PageCache::PageCount() const {
    return static_cast<size_t>(
        std::count_if(_pages.begin(), _pages.end(), [](const auto& p) { return !p.expired(); }));
}

}  // namespace engine
