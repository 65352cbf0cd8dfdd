#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectPool.h"
#include "game/shell/popups/PopupId.h"
#include "game/shell/popups/PopupOpening.h"

// What a popup is, as its own layer registers it under its id.
struct PopupEntry {
    // The template's name: its resource path is "Popups\" + name, and the popup's object is
    // named so.
    std::string name;
    // Builds a fresh copy; registered at the resource path unless a template is there already
    // (a test's stand-in). Empty to use whatever is registered there.
    engine::ObjectTemplate factory;
    // Shows and fills the popup for one opening; empty shows it as it is.
    PopupOpen open;
    // When set, the hub loads the popup (hidden) when it is created and runs this on it.
    PopupOpen atStart;
};

// Where popups are found: templates by resource path ("Popups\PopupAskQuit") and entries by
// id. Each popup's layer registers before the popup hub is created. One per run (engine), like
// the other engine systems.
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

    // A later entry of the same id replaces the earlier one; its factory replaces a template
    // already at its path only when replaceTemplate is set.
    void Register(PopupId id, PopupEntry entry, bool replaceTemplate = false);
    // Null before the popup's layer registered it.
    const PopupEntry* Find(PopupId id) const;
    // The id whose entry has that template name.
    std::optional<PopupId> IdOf(std::string_view name) const;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    std::map<std::string, engine::ObjectTemplate, std::less<>> _templates;
    std::array<std::optional<PopupEntry>, kPopupCount> _entries;
};
