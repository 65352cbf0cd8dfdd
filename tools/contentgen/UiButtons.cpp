/*
 * Draws the button sprites and adds them to an atlas: pills, rounds and squares in each tint, a
 * close button, icon buttons and the swap-doll pieces. Each button function works out its canvas
 * from the face size plus room for lip, rim and shadow, and passes the face outline as a callback
 * to RaisedFace, which paints the layers from back to front. AddButtons ties the results to sprite
 * names and slicing borders, and those borders depend on the proportions used by the drawing
 * functions.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/contentgen/UiKit.h"

namespace contentgen::ui {
namespace {

using namespace paint;

struct Tint {
    const char* name;
    Rgba base;
};

const std::vector<Tint>& ButtonTints() {
    static const std::vector<Tint> tints = {
        {"Pink", palette::kPink},   {"Lilac", palette::kLilac}, {"Mint", palette::kMint},
        {"Sky", palette::kSky},     {"Peach", palette::kPeach}, {"Lemon", palette::kLemon},
        {"Coral", palette::kCoral}, {"Green", palette::kGreen}, {"Gray", palette::kGray},
    };
    return tints;
}

// A raised, glossy face: white rim, darker lip underneath, gradient body and a highlight.
// shape builds the face outline; lip is how far the base shows below the face.
void RaisedFace(cairo_t* cr, const DrawFn& shape, double x0, double y0, double x1, double y1,
                Rgba base, double lip, double rim) {
    const Rgba ink = base.Ink(0.5);
    // The shadow is cast by the lowered face widened by the rim, so it follows the outer edge of
    // the finished button. Stroking with preserve keeps the path for the fill.
    SoftShadow(
        cr,
        [&](cairo_t* t) {
            cairo_save(t);
            cairo_translate(t, 0, lip);
            shape(t);
            cairo_restore(t);
            cairo_set_line_width(t, 2 * rim);
            cairo_stroke_preserve(t);
            cairo_fill(t);
        },
        0, 6, 8, ink.Darker(0.35).WithAlpha(0.35));
    // Rim around face and lip together.
    cairo_new_path(cr);
    shape(cr);
    cairo_save(cr);
    // Cairo applies the offset as points are added, so the path now holds the face and its lowered
    // copy, and restoring the matrix does not move either.
    cairo_translate(cr, 0, lip);
    shape(cr);
    cairo_restore(cr);
    palette::kWhite.Apply(cr);
    // A stroke is centred on its outline, so a rim of 6 needs a width of 12; the inner half
    // disappears under the lip and face painted next.
    cairo_set_line_width(cr, 2 * rim);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Lip.
    cairo_save(cr);
    cairo_translate(cr, 0, lip);
    shape(cr);
    cairo_restore(cr);
    VerticalGradient(cr, y0 + lip, y1 + lip, base.Darker(0.12), base.Darker(0.3));
    cairo_fill(cr);
    // Face.
    shape(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    base.Lighter(0.5).AddStop(p, 0);
    base.Lighter(0.1).AddStop(p, 0.5);
    // Two stops only 0.01 apart make the hard colour step across the middle of the face. The
    // slicing borders in AddButtons must keep clear of it.
    base.AddStop(p, 0.51);
    base.Darker(0.04).AddStop(p, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Thin darker edge just inside the face keeps it crisp on white.
    shape(cr);
    base.Darker(0.08).WithAlpha(0.5).Apply(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Highlight band.
    const double w = x1 - x0, h = y1 - y0;
    const double inset = std::min(w, h) * 0.16;
    cairo_save(cr);
    RoundedRect(cr, x0 + inset, y0 + h * 0.08, w - 2 * inset, h * 0.36, h * 0.18);
    VerticalGradient(cr, y0 + h * 0.08, y0 + h * 0.44, palette::kWhite.WithAlpha(0.75),
                     palette::kWhite.WithAlpha(0.12));
    cairo_fill(cr);
    cairo_restore(cr);
    // Two glints at the upper left.
    palette::kWhite.WithAlpha(0.95).Apply(cr);
    Ellipse(cr, x0 + inset * 0.8, y0 + h * 0.3, std::max(2.5, h * 0.05), std::max(2.5, h * 0.05));
    cairo_fill(cr);
    Ellipse(cr, x0 + inset * 0.8 + h * 0.12, y0 + h * 0.22, std::max(1.5, h * 0.028),
            std::max(1.5, h * 0.028));
    cairo_fill(cr);
}

}  // namespace

Surface PillButton(int w, int h, Rgba base) {
    return Render(w, h, [&](cairo_t* cr) {
        // For a 300 by 128 pill the bottom margin is 21, so the face is 99 high, from y 8 to 107,
        // with ends of radius 49.5. The lip reaches 116 and the rim 122, which leaves 6 for the
        // shadow.
        const double pad = 10, top = 8, lip = 9, bottom = 12 + lip;
        const double fh = h - top - bottom;
        RaisedFace(
            cr, [&](cairo_t* t) { RoundedRect(t, pad, top, w - 2 * pad, fh, fh / 2); }, pad, top,
            w - pad, top + fh, base, lip, 6);
    });
}

namespace {

Surface Round(int d, Rgba base, double lip = 9) {
    const int w = d + 20, h = d + 20 + static_cast<int>(lip) + 4;
    return Render(w, h, [&](cairo_t* cr) {
        const double r = d / 2.0;
        RaisedFace(
            cr,
            [&](cairo_t* t) {
                // RaisedFace calls the shape twice without clearing the path. Without a new
                // sub-path, the second arc would be joined to the first by a straight line.
                cairo_new_sub_path(t);
                cairo_arc(t, w / 2.0, 10 + r, r, 0, 2 * kPi);
            },
            w / 2.0 - r, 10, w / 2.0 + r, 10 + 2 * r, base, lip, 6);
    });
}

Surface Square(int d, Rgba base, double radius) {
    const double lip = 9;
    const int w = d + 20, h = d + 24 + static_cast<int>(lip);
    return Render(w, h, [&](cairo_t* cr) {
        RaisedFace(
            cr, [&](cairo_t* t) { RoundedRect(t, 10, 10, d, d, radius); }, 10, 10, 10 + d, 10 + d,
            base, lip, 6);
    });
}

// A round button with a light face carrying a coloured icon.
Surface IconButton(const std::string& icon, Rgba ring, int d = 136) {
    const double lip = 8;
    const int w = d + 20, h = d + 24 + static_cast<int>(lip);
    return Render(w, h, [&](cairo_t* cr) {
        const double r = d / 2.0, cx = w / 2.0, cy = 10 + r;
        RaisedFace(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, cx, cy, r, 0, 2 * kPi);
            },
            cx - r, 10, cx + r, 10 + 2 * r, ring, lip, 6);
        // Inner light disc for the icon.
        cairo_new_sub_path(cr);
        // Covers the middle of the glossy face, highlight included, so that ring shows only as a
        // band around the icon.
        cairo_arc(cr, cx, cy + 1, r * 0.8, 0, 2 * kPi);
        VerticalGradient(cr, cy - r, cy + r, Rgba::Hex(0xffffff), ring.Lighter(0.72));
        cairo_fill(cr);
        DrawIcon(cr, icon, cx, cy + 1, d * 0.6);
    });
}

// Red round close button with a white cross: the usual corner of every popup.
Surface CloseButton(int d) {
    const double lip = 7;
    const int w = d + 20, h = d + 22 + static_cast<int>(lip);
    return Render(w, h, [&](cairo_t* cr) {
        const double r = d / 2.0, cx = w / 2.0, cy = 10 + r;
        RaisedFace(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, cx, cy, r, 0, 2 * kPi);
            },
            cx - r, 10, cx + r, 10 + 2 * r, palette::kCoral, lip, 5);
        const double k = r * 0.36;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx - k, cy - k);
        cairo_line_to(cr, cx + k, cy + k);
        cairo_move_to(cr, cx + k, cy - k);
        cairo_line_to(cr, cx - k, cy + k);
        palette::kCoral.Darker(0.3).WithAlpha(0.5).Apply(cr);
        cairo_set_line_width(cr, r * 0.3);
        cairo_save(cr);
        cairo_translate(cr, 0, 2);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
        palette::kWhite.Apply(cr);
        // Narrower than the dark stroke beneath it, 11.4 against 13.2 when d is 88, so a thin dark
        // edge remains around the white cross.
        cairo_set_line_width(cr, r * 0.26);
        cairo_stroke(cr);
    });
}

// The swap-doll button's icon: the doll that will be dressed next with a small swap badge.
Surface SwapIcon(const std::string& face) {
    return Render(128, 128, [&](cairo_t* cr) {
        DrawIcon(cr, face, 58, 58, 100);
        cairo_save(cr);
        cairo_translate(cr, 96, 96);
        // Drawn after the face so the badge lies over its lower right part.
        DrawIcon(cr, "Swap", 0, 0, 52);
        cairo_restore(cr);
    });
}

}  // namespace

void AddButtons(AtlasBuilder& atlas) {
    for (const Tint& t : ButtonTints()) {
        const std::string n = t.name;
        // Sliced so the round ends and the two-tone face survive stretching; the middle rows
        // sit just below the face's colour step.
        Add(atlas, "Ui/Button/Pill" + n, PillButton(300, 128, t.base), 64, 60, 64, 64);
        Add(atlas, "Ui/Button/PillSmall" + n, PillButton(200, 96, t.base), 46, 44, 46, 48);
        Add(atlas, "Ui/Button/Round" + n, Round(136, t.base));
        // The picture is 183 high and its step ends at 86.5, so 88 and 91 again leave 4 rows below
        // it. Corners end at x 50, within the 56 border.
        Add(atlas, "Ui/Button/Square" + n, Square(150, t.base, 40), 56, 88, 56, 91);
    }
    Add(atlas, "Ui/Button/Close", CloseButton(88));
    // Each name is used twice, as the icon to draw and as the end of the sprite name: Home becomes
    // Ui/Button/IconHome.
    static const std::pair<const char*, Rgba> iconButtons[] = {
        {"Home", palette::kPink},      {"Back", palette::kSky},
        {"Settings", palette::kLilac}, {"Camera", palette::kPink},
        {"Mix", palette::kLilac},      {"Redo", palette::kMint},
        {"Gallery", palette::kSky},    {"Leaderboard", palette::kLemon},
        {"Tasks", palette::kLilac},    {"Calendar", palette::kPink},
        {"Profile", palette::kSky},    {"Flip", palette::kPink},
        {"Download", palette::kMint},  {"AddHome", palette::kPeach},
        {"Zoom", palette::kSky},       {"Battle", palette::kCoral},
        {"Gift", palette::kPink},      {"Video", palette::kCoral},
        {"Cosplay", palette::kLilac},  {"DressUp", palette::kPink},
        {"Diamond", palette::kSky},    {"Like", palette::kPink},
        {"Edit", palette::kLemon},     {"Delete", palette::kCoral},
        {"Bulb", palette::kLemon},     {"Plus", palette::kMint},
        {"Undo", palette::kSky},       {"RedoStep", palette::kSky},
        {"Copy", palette::kLilac},     {"Paste", palette::kLilac},
    };
    for (const auto& [icon, ring] : iconButtons) {
        Add(atlas, std::string("Ui/Button/Icon") + icon, IconButton(icon, ring));
    }
    // The swap buttons are plain round faces; their icons are separate sprites, so the two have to
    // be layered when shown.
    Add(atlas, "Ui/Button/SwapGirl", Round(150, palette::kPink));
    Add(atlas, "Ui/Button/SwapBoy", Round(150, palette::kSky));
    Add(atlas, "Ui/Icon/SwapGirl", SwapIcon("Girl"));
    Add(atlas, "Ui/Icon/SwapBoy", SwapIcon("Boy"));
}

}  // namespace contentgen::ui
