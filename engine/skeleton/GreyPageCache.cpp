/*
 * Holds grey page textures by weak reference, keyed by renderer address and file string, so an
 * entry yields its texture only while some caller still owns it.
 */
#include "engine/skeleton/GreyPageCache.h"

#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/MissingSystem.h"

namespace engine {

GreyPageCache* GreyPageCache::Current() {
    if (GreyPageCache* cache = SystemOf<GreyPageCache>()) {
        return cache;
    }
    ReportMissingSystem("GreyPageCache");
    return nullptr;
}

std::shared_ptr<Texture> GreyPageCache::Lookup(const Renderer& renderer,
                                               const std::string& file) const {
    auto it = _pages.find({&renderer, file});
    if (it == _pages.end()) {
        return nullptr;
    }
    return it->second.lock();
}

void GreyPageCache::Keep(const Renderer& renderer, const std::string& file,
                         const std::shared_ptr<Texture>& texture) {
    // Dead entries go first, so the map does not grow with pages nobody holds; erase hands back
    // the next iterator.
    for (auto it = _pages.begin(); it != _pages.end();) {
        it = it->second.expired() ? _pages.erase(it) : std::next(it);
    }
    _pages[{&renderer, file}] = texture;
}

}  // namespace engine
