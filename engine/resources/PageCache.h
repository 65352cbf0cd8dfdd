#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/resources/PageTexture.h"

namespace engine {

// The pictures of the content folder that are resident as textures, under a budget: a page not
// drawn for a while is released when the resident pages exceed the budget, and decoded again
// when it is next drawn. The budget holds when a page is decoded too: pages not drawn this frame
// make room first, longest unused first, and the memory of one of them is refilled with the new
// page. Only a single frame that draws more than the budget goes over it. Decoding writes straight
// into the texture's memory. Main thread only, except the workers of fetches ahead, which touch
// nothing but their file and their pixels.
class PageCache {
  public:
    // Room for the pictures of a screen and the one before it.
    static constexpr size_t kDefaultBudget = size_t{64} << 20;
    // A page drawn this recently (unscaled seconds) is never released.
    static constexpr double kIdleSeconds = 2.0;

    explicit PageCache(Renderer& renderer) : _renderer(renderer) {}
    // Waits for the fetches still in flight and drops their textures: a sprite may outlive the
    // resources, and its renderer with them.
    ~PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    std::shared_ptr<PageTexture> Make(std::weak_ptr<PageCache> self, PictureSource source,
                                      const std::string& name);

    // The decoded texture of the page, decoded now on this thread when it is not resident.
    const Texture* Acquire(const PageTexture& page);
    // Starts decoding the page on a worker thread; Acquire or Tick finishes it.
    void FetchAhead(const PageTexture& page);
    // Once a frame, before anything draws: the clock moves on, finished fetches become textures,
    // and idle pages are released while the resident pages exceed the budget.
    void Tick(double unscaledNow);
    // Releases every resident page that nothing is drawing (tests, memory warnings).
    void ReleaseAll();

    void SetBudget(size_t bytes) { _budget = bytes; }
    size_t Budget() const { return _budget; }
    size_t ResidentBytes() const { return _residentBytes; }
    size_t ResidentCount() const { return _residentCount; }
    // The most bytes resident at once since the start or the last ResetPeak (a screenshot's
    // share of the run, a screen's).
    size_t PeakResidentBytes() const { return _peakBytes; }
    void ResetPeak() { _peakBytes = _residentBytes; }
    size_t PageCount() const;
    // Decodes done and pages released since the start.
    size_t DecodeCount() const { return _decodes; }
    size_t ReleaseCount() const { return _releases; }
    double Now() const { return _now; }

  private:
    friend class PageTexture;
    bool FinishFetch(const PageTexture& page, bool wait);
    // Keeps the resident totals: a page decoded (true) or released (false).
    void Resident(const PageTexture& page, bool decoded);
    // A page going away: its texture and its fetch leave the totals.
    void Forget(const PageTexture& page);
    void Release(const PageTexture& page);
    // Releases pages drawn before frame `olderThan` until `incoming` fits in the budget, longest
    // unused first; returns the texture of one of the same size for the new page to reuse.
    std::shared_ptr<Texture> MakeRoom(const PageTexture& incoming, uint64_t olderThan);
    void Failed(const PageTexture& page, const std::string& error);

    Renderer& _renderer;
    std::vector<std::weak_ptr<PageTexture>> _pages;
    size_t _budget = kDefaultBudget;
    double _now = 0;
    uint64_t _frame = 0;
    size_t _residentBytes = 0;
    size_t _residentCount = 0;
    size_t _peakBytes = 0;
    size_t _fetching = 0;
    size_t _decodes = 0;
    size_t _releases = 0;
};

}  // namespace engine
