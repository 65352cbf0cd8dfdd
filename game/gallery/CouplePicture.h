#pragma once
#include <string>
#include <vector>

#include "game/data/DollGalleryData.h"

class BackgroundController;
class CoupleDollController;

namespace engine {
class Image;
}

// How a saved couple is drawn wherever it is shown (gallery entry, info popup): dressed from
// its outfit codes, in front of the girl's four background layers (a photo's backdrop is always
// hers), mirrored as saved and under its filter at strength x MAX_CAPTURE_ALPHA.
struct CouplePicture {
    static void Dress(const DollGalleryData& record, CoupleDollController* couple,
                      BackgroundController* background);
    static void ApplyLook(const DollGalleryData& record, CoupleDollController* couple,
                          engine::Image* filter);
};
