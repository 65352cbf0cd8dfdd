#pragma once
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

namespace engine {
class GameObject;
}

class CaptureController;

// The photo screen over the whole parent: the photo frame (backdrop, backgrounds, couple,
// filter overlay) with its decoration, the back and mirror buttons at the top corners, the
// scenery buttons and the filter panel under the frame and the export, save and add buttons at
// the bottom. The screen's object stays active; its view (first child) starts hidden.
struct CaptureLayout {
    static constexpr engine::Vec2 kFrameSize{740, 980};
    static constexpr engine::Vec2 kFramePosition{0, 330};
    static constexpr float kDollScale = 0.5f;
    static constexpr float kDollSpacing = 320;
    static constexpr engine::Vec2 kBgButtonSize{150, 150};
    // The Christmas look: a snowy scene behind a couple without a background of its own, and
    // the studio's winter picture around the frame.
    static constexpr const char* kFrameBackdropChristmas = "Background/Christmas/WinterPhoto";
    static constexpr const char* kScreenBackdropChristmas = "Background/Christmas/WinterStudio";
    // The export options' row, from the bottom edge (above the export, save and add buttons).
    static constexpr float kOptionsRowY = 272;
    static constexpr float kOptionsRowHeight = 90;

    static CaptureController* Build(engine::GameObject* parent, engine::Vec2 frameSize = kFrameSize,
                                    engine::Vec2 framePosition = kFramePosition);
    // One scenery button, named after its preview by the screen that spawns it.
    static engine::ObjectTemplate BgButtonTemplate();
};
