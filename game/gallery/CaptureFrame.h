#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class Image;
}

class CoupleDollController;

// The photo frame: its own couple of dolls and the colour filter laid over them.
class CaptureFrame : public engine::Component {
  public:
    engine::Ref<CoupleDollController> coupleDollCapture;
    engine::Ref<engine::Image> _filterImage;

    // Dresses the frame's couple and mirrors it as the store's currentFlip says.
    void Init(const std::vector<std::string>& girlData, const std::vector<std::string>& boyData);
    // Mirrors the couple and stores the new flip (1 or -1) as currentFlip.
    void FlipDoll();
    // The overlay as (r, g, b) of the colour at that alpha; fully transparent for None.
    void ChangeFilterImageColor(FilterColor filterColor, float alpha);
    // The couple's horizontal scale sign: 1 as dressed, -1 mirrored.
    float Flip() const;
};
