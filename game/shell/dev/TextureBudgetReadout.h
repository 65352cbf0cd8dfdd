#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class PageCache;
class Text;
}  // namespace engine

// A line of the developer panel: how much of the texture budget the resident pictures take,
// refreshed twice a second ("Textures 40.0/64 MiB, 3/97 pages": resident of the budget, and
// resident pages of those known).
class TextureBudgetReadout : public engine::Component {
  public:
    static constexpr float kRefreshInterval = 0.5f;

    engine::Ref<engine::Text> label;

    static std::string Label(const engine::PageCache& pages);
    void Update() override;

  private:
    float _sinceRefresh = kRefreshInterval;
};
