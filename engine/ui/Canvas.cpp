/*
 * Fits a root canvas to a pixel area by deriving one scale factor and sizing the root rectangle in
 * canvas units. Awake asks the UI renderer for the first fit; later calls to Fit redo it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRenderSystem.h"

namespace engine {

void Canvas::Awake() {
    if (GetGameObject()->Parent()) return;
    if (UiRenderSystem* ui = UiRenderSystem::Current()) ui->FitCanvas(*this);
}

void Canvas::Fit(int outputWidth, int outputHeight) {
    Fit(Rect{0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)});
}

void Canvas::Fit(const Rect& area) {
    // Written as a negated test so that NaN is refused too; the previous fit then stays.
    if (!(area.width > 0) || !(area.height > 0)) return;
    _origin = {area.x, area.y};
    _output = {area.width, area.height};
    if (matchByShape) {
        matchWidthOrHeight = MatchForOutput(static_cast<int>(std::lround(area.width)),
                                            static_cast<int>(std::lround(area.height)));
    }
    // Logarithmic blend between matching width and height, the usual scaler rule.
    const float logW = std::log2(_output.x / referenceResolution.x);
    // For twice the reference width at equal height the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    const float logH = std::log2(_output.y / referenceResolution.y);
    _scaleFactor = std::pow(2.0f, Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
    RectTransform& rt = Transform();
    rt.SetAnchor({0.5f, 0.5f});
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, 0};
    rt.localScale = {1, 1, 1};
    rt.localRotation = 0;
    // A 540 x 1200 output matched by width scales by 0.5, giving 1080 x 2400 units.
    rt.sizeDelta = _output / _scaleFactor;
}

}  // namespace engine
