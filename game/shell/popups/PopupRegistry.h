#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectPool.h"

// Where popup templates are found by resource path ("Popups\PopupAskQuit"): each popup's layout
// registers the factory that builds a fresh copy, before the popup hub is created. One per run
// (engine), like the other engine systems.
class PopupRegistry final : public engine::EngineSystem {
  public:
    // The current engine's registry, installed by the run's set-up; null before
    // that.
    static PopupRegistry* Get();

    // A later registration of the same path replaces the earlier one.
    void Register(std::string resourcePath, engine::ObjectTemplate objectTemplate);
    bool Has(std::string_view resourcePath) const;
    // Null when nothing is registered under the path.
    const engine::ObjectTemplate* Find(std::string_view resourcePath) const;
    size_t Count() const { return _templates.size(); }

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    std::map<std::string, engine::ObjectTemplate, std::less<>> _templates;
};
