/*
 * Builds the colour row from the outside in: a holder carrying the ItemColorBar, a strip inside
 * it, then the ring and the dots on the strip. The pieces are handed to the bar as they are made
 * and each dot's click is bound to its number, after which the bar shows, hides and marks them by
 * itself.
 */
#include "game/dressing/ItemColorBarLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dressing/ItemColorBar.h"
#include "game/shell/ui/UiParts.h"

namespace ItemColorBarLayout {

ItemColorBar* Build(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* holder = engine::GameObject::Create("ItemColorBar", parent);
    holder->Transform().anchoredPosition = position;
    holder->Transform().sizeDelta = {kPitch * ItemColorBar::kDotCount + 40, kHeight};
    auto* bar = holder->AddComponent<ItemColorBar>();

    engine::Image* strip = UiParts::MakeImage(holder, "Row", "Ui/Panel/PanelCream", UiParts::kCream,
                                              {0, 0}, holder->Transform().sizeDelta);
    engine::GameObject* row = &strip->Object();
    bar->row = row;
    // The ring goes under the dots: the chosen one sits in a white halo.
    engine::Image* ring =
        UiParts::MakeImage(row, "Chosen", "Ui/Button/RoundGray", engine::Color::White(), {0, 0},
                           {kDot + 22, kDot + 22});
    ring->color = engine::Color::White();
    ring->raycastTarget = false;
    bar->ring = &ring->Object();
    // The dots are centred on the row: with nine dots the first is at -96 * 8 / 2 = -384 and the
    // last at 384.
    const float left = -kPitch * (ItemColorBar::kDotCount - 1) / 2.0f;
    for (int n = 0; n < ItemColorBar::kDotCount; ++n) {
        const engine::Vec2 at{left + kPitch * static_cast<float>(n), 0};
        // Dot 0 is the item's own colours: the pink face of the game's round buttons, untinted.
        const engine::Color face = n == 0 ? engine::Color::White() : ItemColors::Swatch(n);
        engine::Button* dot = UiParts::MakePictureButton(
            row, "ItemColor" + std::to_string(n),
            n == 0 ? "Ui/Button/RoundPink" : "Ui/Button/RoundGray", face, at, {kDot, kDot});
        if (engine::Image* image = dot->Object().GetComponent<engine::Image>()) {
            image->color = face;
        }
        dot->onClick.Add([bar, n] { bar->OnClickItemColor(n); });
        bar->dots[static_cast<size_t>(n)] = &dot->Object();
    }
    // The row starts hidden while the holder that carries the bar stays active, so the bar keeps
    // updating and can show the row later.
    row->SetActive(false);
    return bar;
}

}  // namespace ItemColorBarLayout
