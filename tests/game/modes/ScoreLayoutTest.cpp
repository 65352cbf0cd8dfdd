/*
 * Plays a battle and a cosplay round through to their results in each window shape and measures
 * what ends up on screen. Pieces turns an object's subtree into named boxes in window pixels,
 * ExpectFitsAndApart holds these against the panel, the window and one another, and
 * ExpectApartFrom holds the panel against its neighbours. Each shape gets a world of its own, and
 * game time is advanced before each measurement so that boxes are read from a settled screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Slave.h"
#include "game/modes/battle/BattleBreakdownView.h"
#include "game/modes/cosplay/CosplayChecklist.h"
#include "game/modes/cosplay/PopupCosplayTarget.h"
#include "tests/game/modes/BattleWorld.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

// The breakdown card, the cosplay checklists and the large target view fit the window at 9:16,
// 9:19.5, 3:4 and 4:3: every piece inside its panel and the window, no text cut, nothing over
// another piece or over the buttons around it.
namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

struct Shape {
    const char* name;
    // Window pixels, in the ratio the name gives: 540 / 9 = 60 and 60 * 19.5 = 1170.
    int width, height;
};
// The three phone and tablet shapes, and a landscape 4:3 window, which shows the portrait game
// centred.
constexpr Shape kShapes[] = {
    {"9:16", 540, 960}, {"9:19.5", 540, 1170}, {"3:4", 720, 960}, {"4:3 landscape", 1200, 900}};

// The shared width and height go negative when the boxes are apart. Both must exceed one pixel, so
// edges that touch or round into each other pass: boxes spanning 0 to 100 and 99.5 to 150 share
// only 0.5.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

// Allows one pixel of rounding at each edge: in a window 540 wide, a right edge at 541 still
// counts as inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
           inner.x + inner.width <= outer.x + outer.width + 1 &&
           inner.y + inner.height <= outer.y + outer.height + 1;
}

// A failed measurement is recorded with the object's path but does not stop the caller, which goes
// on with the returned box.
engine::Rect Bounds(engine::GameObject& object) {
    engine::Rect box;
    EXPECT_TRUE(engine::EventSystem::PixelBounds(object, box)) << object.Path();
    return box;
}

// A piece as drawn: its box in window pixels; for a text, where its letters are.
struct Piece {
    // Used only to name the piece in failure messages.
    std::string path;
    engine::Rect box;
};

// The texts (by where their letters are) and pictures on screen under root.
std::vector<Piece> Pieces(engine::GameObject& root) {
    std::vector<Piece> pieces;
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren<engine::Text>(texts);
    for (engine::Text* text : texts) {
        if (!text->Object().ActiveInHierarchy() || text->GetText().empty()) continue;
        const engine::Rect box = Bounds(text->Object());
        // Window pixels per layout unit, taken from the width and applied to both axes, so it
        // relies on even scaling and a box of non-zero width. A box 200 units wide that covers 150
        // pixels gives 0.75, and letters 80 units wide then measure 60 pixels.
        const float perUnit = box.width / text->Transform().Size().x;
        const engine::Vec2 drawn{text->DrawnSize().x * perUnit, text->DrawnSize().y * perUnit};
        EXPECT_LE(drawn.x, box.width + 1) << text->Object().Path() << " is cut at the sides";
        EXPECT_LE(drawn.y, box.height + 1) << text->Object().Path() << " is cut at the top";
        // Starts at the left edge and is centred vertically; the alignment then moves it sideways.
        // With letters 120 wide in a box of 200, centred text moves by 40 and right-aligned text
        // by 80.
        engine::Rect ink{box.x, box.y + (box.height - drawn.y) / 2, drawn.x, drawn.y};
        if (text->horizontalAlign == engine::HorizontalAlign::Center) {
            ink.x += (box.width - drawn.x) / 2;
        } else if (text->horizontalAlign == engine::HorizontalAlign::Right) {
            ink.x += box.width - drawn.x;
        }
        pieces.push_back({text->Object().Path(), ink});
    }
    std::vector<engine::Image*> images;
    root.GetComponentsInChildren<engine::Image>(images);
    for (engine::Image* image : images) {
        // The root's own picture is the panel behind everything, so it would overlap every other
        // piece.
        if (!image->Object().ActiveInHierarchy() || &image->Object() == &root) continue;
        // Row bands hold their pictures: only the pictures inside them are compared.
        if (image->Object().Name().rfind("Check", 0) == 0) continue;
        // Unlike a text, a picture counts with its whole rectangle.
        pieces.push_back({image->Object().Path(), Bounds(image->Object())});
    }
    return pieces;
}

// The assertions here leave only this helper, so the calling test carries on. An empty list has to
// fail, or the loops would pass without checking anything. Starting j after i compares each pair
// once and no piece with itself: four pieces make six comparisons.
void ExpectFitsAndApart(const std::vector<Piece>& pieces, const engine::Rect& panel,
                        const engine::Rect& window) {
    ASSERT_FALSE(pieces.empty());
    ASSERT_TRUE(Inside(panel, window)) << "the panel runs off the window";
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(Inside(pieces[i].box, panel)) << pieces[i].path << " leaves its panel";
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(Overlap(pieces[i].box, pieces[j].box))
                << pieces[i].path << " over " << pieces[j].path;
        }
    }
}

void ExpectApartFrom(const engine::Rect& panel, engine::GameObject* other) {
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Overlap(panel, Bounds(*other))) << "the panel is over " << other->Path();
}

std::pair<int, std::string> Link(ITEM_TYPE type, const char* skin, DollType doll) {
    return {static_cast<int>(type), Slave::GetSkinLink(type, skin, doll)};
}

TEST(ScoreLayout, TheBreakdownCardFitsAtEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        battle_tests::BattleWorld game(shape.width, shape.height);
        UserData::Instance()->SetCountPlayBattle(2);
        // Theme 3 has all four items worn below among its hints.
        game.EnterSession(3);
        game.Session()->SetChoiceItemCount(3);
        // The widest theme row: four hint pictures.
        game.Wear({Link(ITEM_TYPE::WINGS, "GirlWings05", DollType::GIRL),
                   Link(ITEM_TYPE::OUTFIT, "GirlOutfit34", DollType::GIRL),
                   Link(ITEM_TYPE::EARRING, "GirlEarring08", DollType::GIRL)},
                  {Link(ITEM_TYPE::HEADDRESS, "BoyHeaddress12", DollType::BOY)});
        game.StartScoring();
        game.Advance(1.5);
        for (int i = 0; i < 12; ++i) game.Battle()->OnClickBtnLove();
        // Stops at the comparison, or after 1200 frames so that a stalled battle can't hang the
        // test.
        for (int f = 0; f < 60 * 20 && !game.Battle()->IsCompared(); ++f) game.Frames(1);
        game.Advance(3);
        BattleBreakdownView* card = game.Result()->breakdownView.Get();
        ASSERT_TRUE(card && card->Object().ActiveInHierarchy());
        // The full window, even in landscape, where the game fills only the middle part.
        const engine::Rect window{0, 0, static_cast<float>(shape.width),
                                  static_cast<float>(shape.height)};
        const engine::Rect panel = Bounds(card->Object());
        ExpectFitsAndApart(Pieces(card->Object()), panel, window);
        // The gem text is measured by its parent, so what is grouped with the number counts too.
        for (engine::GameObject* around :
             {game.Result()->btnWatchAds.Get(), game.Result()->btnNoThank.Get(),
              game.Result()->_indicator.Get(), game.Result()->txtGem->Object().Parent()}) {
            ExpectApartFrom(panel, around);
        }
        if (game.Result()->_winBar->ActiveInHierarchy()) {
            ExpectApartFrom(panel, game.Result()->_winBar.Get());
        }
        // Every word a row can show fits its box, the longest bonus name included.
        engine::Text* label = card->player.rows[4].label.Get();
        using Kind = BattleBreakdown::LineKind;
        // A battle gives the bonus row only one name, so the others are written into the same
        // label in turn.
        for (const BattleBreakdown::Line line :
             {BattleBreakdown::Line{Kind::FirstBattle}, BattleBreakdown::Line{Kind::ItemsWorn},
              BattleBreakdown::Line{Kind::Cheer, CheerType::Gorgeous},
              BattleBreakdown::Line{Kind::Cheer, CheerType::Perfect}}) {
            label->SetText(BattleBreakdown::Label(line));
            // Lets the new text be laid out before its size is read. Both widths are in layout
            // units, so no pixel scale is needed.
            game.Frames(1);
            EXPECT_LE(label->DrawnSize().x, label->Transform().Size().x + 1) << label->GetText();
        }
    }
}

TEST(ScoreLayout, TheCosplayChecklistsAndTheLargeViewFitAtEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        cosplay_tests::CosplayWorld game({}, shape.width, shape.height);
        ASSERT_TRUE(game.OpenList());
        ASSERT_TRUE(game.StartTarget(0));
        // Worn before measuring, so the checklist is checked with a choice made.
        ASSERT_TRUE(game.Wear(ITEM_TYPE::EYE, 5));
        game.Advance(0.5);
        const engine::Rect window{0, 0, static_cast<float>(shape.width),
                                  static_cast<float>(shape.height)};

        CosplayChecklistView* checklist = game.Panel()->checklist.Get();
        ASSERT_NE(checklist, nullptr);
        const engine::Rect column = Bounds(checklist->Object());
        ExpectFitsAndApart(Pieces(checklist->Object()), column, window);
        ExpectApartFrom(column, game.Panel()->imgDollPreview.Get());
        ExpectApartFrom(column, game.Session()->layoutListItems.Get());

        ASSERT_TRUE(game.Tap("OnClickTargetCard"));
        game.Advance(0.6);
        ::Popup* view = UIManager::Instance()->LoadedPopup(PopupCosplayTarget::kName);
        ASSERT_NE(view, nullptr);
        engine::GameObject* panel = view->Object().Find("Panel");
        ASSERT_NE(panel, nullptr);
        const engine::Rect frame = Bounds(*panel);
        // Checked on its own because the doll below is compared only with this frame; together
        // they keep the doll in the window too.
        ASSERT_TRUE(Inside(frame, window)) << "the large view runs off the window";
        engine::GameObject* doll = view->Object().Find("Panel/OnClickTargetView");
        ASSERT_NE(doll, nullptr);
        EXPECT_TRUE(Inside(Bounds(*doll), frame));
        // The large view has to be gone before the look is confirmed, so that the result is
        // measured without it.
        view->OnClickClose();
        game.Advance(0.6);

        ASSERT_TRUE(game.Confirm());
        game.Advance(1);
        CosplayChecklistView* result = game.Result()->checklist.Get();
        ASSERT_NE(result, nullptr);
        const engine::Rect resultColumn = Bounds(result->Object());
        // The result screen has a checklist view of its own, with different neighbours, so it is
        // measured afresh.
        ExpectFitsAndApart(Pieces(result->Object()), resultColumn, window);
        ExpectApartFrom(resultColumn, game.Result()->btnWatchAds.Get());
        ExpectApartFrom(resultColumn, game.Result()->_indicator.Get());
    }
}

}  // namespace
