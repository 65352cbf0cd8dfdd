#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

class CoupleDollController;

// What the photo screen and the gallery call in the screens beside them (the dress-up session,
// the main view and home), which they may not include. Those screens install the entry points
// when the main scene is built; a link nobody installed is logged when it is needed. One per
// run (engine).
class GalleryLinks final : public engine::EngineSystem {
  public:
    using DollData = std::vector<std::string>;

    // The current engine's links, installed by the run's set-up; null before
    // that.
    static GalleryLinks* Get();

    // The dress-up session's couple (its girl keeps the scenery of the photo).
    std::function<CoupleDollController*()> sessionCouple;
    // Leaves the session for home after a save: with isShowGallery home then opens the
    // gallery, otherwise home shows the saved couple.
    std::function<void(bool isShowGallery)> showHomeAfterSave;
    // Home in front again with its buttons sliding in (closing the gallery).
    std::function<void()> showHome;
    // The dress-up session for a gallery index, or -1 for a new couple.
    std::function<void(int indexDollEdit)> showDressUp;
    // Loads a saved couple into the session as the couple being edited.
    std::function<void(int indexDollEdit, const DollData& girlData, const DollData& boyData)>
        editCoupleDoll;
    // Opens the photo screen over the session for a saved couple (boy data first).
    std::function<void(int indexDollEdit, const DollData& boyData, const DollData& girlData)>
        showCapture;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
