/*
 * Builds the result card once and refills it on each Show. Build lays out two columns with a fixed
 * stock of rows and pictures, all hidden, and keeps references to them. Fill then writes one
 * side's name, total and lines into its column and switches on just the rows and pictures that
 * have something to show. No object is created after Build, so Fill also has to switch off what an
 * earlier battle left on.
 */
#include "game/modes/battle/BattleBreakdownView.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/battle/BattleUi.h"
#include "game/modes/battle/HexColor.h"
#include "game/shell/ui/Kurisu.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The cheer colours of the scoring show's labels, so a word reads as it did there.
engine::Color CheerColour(CheerType cheer) {
    switch (cheer) {
        case CheerType::Cute:
            return hexToColor("008def");
        case CheerType::Pretty:
            return hexToColor("00a58c");
        case CheerType::Gorgeous:
            return hexToColor("d90080");
        case CheerType::Perfect:
            return hexToColor("7a0eff");
        default:
            return hexToColor("e0700f");
    }
}

engine::Text* Label(GameObject* parent, const std::string& name, int size, engine::Color colour,
                    Vec2 position, Vec2 box, engine::HorizontalAlign align) {
    engine::Text* text = UiParts::MakeLabel(parent, name, "", size, colour, position, box);
    text->horizontalAlign = align;
    text->wrap = false;
    return text;
}

BattleBreakdownView::Column BuildColumn(GameObject* card, const char* name, float x,
                                        engine::Color nameColour) {
    using V = BattleBreakdownView;
    BattleBreakdownView::Column column;
    GameObject* root = BattleUi::Group(card, name, {x, 0}, {V::kColumnWidth, V::kCardSize.y});
    // Positions are measured from the column's centre. The name box spans -230 to 90 and the total
    // box 95 to 235, so widening either by more than a few units makes them overlap.
    const float half = V::kColumnWidth / 2;
    const float top = V::kCardSize.y / 2 - 20;
    column.name = Label(root, "TxtName", 46, nameColour, {-half + 170, top - 32}, {320, 60},
                        engine::HorizontalAlign::Left);
    column.total = Label(root, "TxtTotal", 56, UiParts::kHotPink, {half - 75, top - 32}, {140, 64},
                         engine::HorizontalAlign::Right);
    // Below the 64-unit header and a gap of 10, the first row's centre is at 215 - 64 - 10 - 25 =
    // 116. Steps of 52 put the seventh at -196 with its lower edge at -221, 14 units above the
    // card's edge at -235, so an eighth row does not fit at this size.
    float y = top - 64 - 10 - V::kRowHeight / 2;
    for (size_t i = 0; i < V::kRows; ++i, y -= V::kRowStep) {
        BattleBreakdownView::Row& row = column.rows[i];
        GameObject* line = BattleUi::Group(root, "Line" + std::to_string(i), {0, y},
                                           {V::kColumnWidth, V::kRowHeight});
        row.root = line;
        row.label = Label(line, "TxtLabel", 42, UiParts::kInk, {-half + 10 + V::kLabelWidth / 2, 0},
                          {V::kLabelWidth, V::kRowHeight}, engine::HorizontalAlign::Left);
        row.value = Label(line, "TxtValue", 42, UiParts::kPlum, {half - 10 - V::kValueWidth / 2, 0},
                          {V::kValueWidth, V::kRowHeight}, engine::HorizontalAlign::Right);
        for (size_t t = 0; t < V::kThumbs; ++t) {
            // The picture, its size and its place are provisional: Fill sets all three once it
            // knows how many items counted.
            engine::Image* thumb =
                BattleUi::Picture(line, "ImgThemeItem" + std::to_string(t), "Ui/Item/None",
                                  UiParts::kLilac, {0, 0}, {V::kThumbSize, V::kThumbSize});
            thumb->preserveAspect = true;
            thumb->Object().SetActive(false);
            row.thumbs[t] = thumb;
        }
        line->SetActive(false);
    }
    return column;
}

}  // namespace

BattleBreakdownView* BattleBreakdownView::Build(GameObject* parent, float bottom) {
    engine::Image* card = UiParts::MakeImage(parent, "Breakdown", "Ui/Panel/PanelWhite",
                                             UiParts::kCream, {0, 0}, kCardSize);
    card->raycastTarget = false;
    card->color.a = 0.94f;
    // Anchor and pivot both sit at the bottom middle, so `bottom` is the distance between the two
    // lower edges whatever the parent's height.
    card->Transform().SetAnchor({0.5f, 0});
    card->Transform().pivot = {0.5f, 0};
    card->Transform().anchoredPosition = {0, bottom};
    auto* view = card->Object().AddComponent<BattleBreakdownView>();
    // The rival on the left and the player on the right, as they stood in the scoring.
    const float x = (kCardSize.x - kColumnWidth) / 2 - 15;
    // x is (1020 - 480) / 2 - 15 = 255, which leaves 15 units to the card's sides and 30 between
    // the columns.
    view->bot = BuildColumn(&card->Object(), "BotSide", -x, UiParts::kPlum);
    view->player = BuildColumn(&card->Object(), "PlayerSide", x, UiParts::kHotPink);
    card->Object().SetActive(false);
    return view;
}

// Zero takes the plus branch as well; a negative value already has its minus from to_string.
std::string BattleBreakdownView::ValueText(int value) {
    return value >= 0 ? Kurisu::WithPrefix("+", value) : std::to_string(value);
}

void BattleBreakdownView::Show(const BattleBreakdown& breakdown) {
    Fill(bot, breakdown.bot);
    Fill(player, breakdown.player);
    Object().SetActive(true);
}

void BattleBreakdownView::Fill(Column& column, const BattleBreakdown::Side& side) {
    if (engine::Text* name = column.name.Get()) {
        name->SetText(side.name);
    }
    // The total covers each line of the side, even one past the seventh, which finds no row below.
    if (engine::Text* total = column.total.Get()) {
        total->SetText(std::to_string(side.Total()));
    }
    for (size_t i = 0; i < kRows; ++i) {
        Row& row = column.rows[i];
        const BattleBreakdown::Line* line = i < side.lines.size() ? &side.lines[i] : nullptr;
        // A row past the end of the lines is only hidden. Its old contents stay until a later
        // battle needs the row again.
        if (engine::GameObject* root = row.root.Get()) {
            root->SetActive(line != nullptr);
        }
        if (!line) {
            continue;
        }
        if (engine::Text* label = row.label.Get()) {
            label->SetText(BattleBreakdown::Label(*line));
            // The colour is set on each fill because the same row may hold a cheer in one battle
            // and a bonus in the next.
            label->color = line->kind == BattleBreakdown::LineKind::Cheer ? CheerColour(line->cheer)
                                                                          : UiParts::kInk;
        }
        if (engine::Text* value = row.value.Get()) {
            value->SetText(ValueText(line->value));
        }
        // On other lines the count is 0, which makes the loop below hide pictures left from a
        // battle where this row held the theme.
        const bool theme = line->kind == BattleBreakdown::LineKind::Theme;
        const size_t shown = theme ? std::min(side.themeItems.size(), kThumbs) : 0;
        // Smaller pictures when many counted, so they keep to the room between the words.
        const float size =
            shown > 0 ? std::min(kThumbSize, kThumbArea / static_cast<float>(shown)) : kThumbSize;
        const float left = -kColumnWidth / 2 + kThumbLeft;
        // kThumbArea is 480 - 170 - 110 - 20 = 180 units. Three pictures keep the full 50 each,
        // six shrink to 30: from left = -70 their centres run from -55 to 95 and the last slot
        // ends at 110, short of the value's box at 120.
        for (size_t t = 0; t < kThumbs; ++t) {
            engine::Image* thumb = row.thumbs[t].Get();
            if (!thumb) {
                continue;
            }
            // A null picture is hidden but keeps its slot, so the ones after it do not move up.
            const bool on = t < shown && side.themeItems[t] != nullptr;
            thumb->Object().SetActive(on);
            if (!on) {
                continue;
            }
            thumb->sprite = side.themeItems[t];
            thumb->color = engine::Color::White();
            // The picture is 2 units smaller than its slot, which leaves a thin gap between
            // neighbours.
            thumb->Transform().sizeDelta = {size - 2, size - 2};
            thumb->Transform().anchoredPosition = {left + size * (static_cast<float>(t) + 0.5f), 0};
        }
    }
}
