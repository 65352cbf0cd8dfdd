#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class Image;
}

class DollController;

// The four background layers behind a doll, chosen like clothes (entries 19-22 of the doll's
// data list): a scenery picture, a plain colour, a pattern over it and a gradient over that.
// Pictures are Background/<Folder>/<Folder>NN; item code 00 hides its layer.
//
// BackgroundLayout builds the four stretched images in that order and sets the references;
// Attach makes the doll redraw the layers on every recomposition and lets it show and hide
// them (DollController.ShowHideBackground).
class BackgroundController : public engine::Component {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;

    static constexpr const char* kRootFolder = "Background/";

    engine::Ref<engine::Image> sceneryImage;
    engine::Ref<engine::Image> plainImage;
    engine::Ref<engine::Image> patternImage;
    engine::Ref<engine::Image> gradientImage;

    // Makes this the doll's background controller.
    void Attach(DollController& dollController);

    // Draws all four layers from entries 19-22 of listData. With isChooseItem, an item chosen
    // from the SCENERY tab clears the doll's plain colour and one from the PLAIN tab clears its
    // scenery (stored in the doll with ChangeSkin(..., false)); pattern and gradient are
    // independent.
    void UpdateBackground(const std::vector<std::string>& listData, DollController& dollController,
                          bool isChooseItem);
    // Draws only the scenery layer, from entry 19 of the doll's data list (the photo screen).
    void UpdateBackground(DollController& dollController);
    // One layer: code 00 hides the image; any other shows Background/<Folder>/<Folder><code>.
    void SetBackgroundSprite(engine::Image* image, const std::string& link, ITEM_TYPE itemType);

    // The resource path of a layer's picture for a link: Background/Gradient/Gradient07 for
    // Gradient/GirlGradient07; "" for code 00 or a link shorter than a code.
    static std::string PicturePath(const std::string& link, ITEM_TYPE itemType);

  private:
    // Scratch copies of the four links and of a picture path, reused by every redraw.
    std::string _scenery, _plain, _pattern, _gradient, _path;
};
