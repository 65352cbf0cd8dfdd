#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/EngineSystem.h"

namespace engine {

class Renderer;
class Texture;

// Grey copies of atlas pages, per engine and renderer, shared by every grey doll while one of
// them holds the copy: a page is 16 MB, a locked list shows a dozen dolls. The Engine installs
// it when it is made.
class GreyPageCache final : public EngineSystem {
  public:
    // The current engine's cache; null (reported as a set-up fault) when there is none, and a
    // grey doll then makes its own copy.
    static GreyPageCache* Current();

    void OnFrame(Engine&, FramePhase) override {}

    std::shared_ptr<Texture> Lookup(const Renderer& renderer, const std::string& file) const;
    void Keep(const Renderer& renderer, const std::string& file,
              const std::shared_ptr<Texture>& texture);

  private:
    std::map<std::pair<const Renderer*, std::string>, std::weak_ptr<Texture>> _pages;
};

}  // namespace engine
