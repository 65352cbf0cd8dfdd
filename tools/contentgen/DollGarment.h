#pragma once
#include <cairo.h>

#include "tools/contentgen/DollAnatomy.h"
#include "tools/contentgen/DollPaint.h"

namespace contentgen {

// One outfit described as garment parts; DollGarment draws each part from the anatomy so it fits
// the body, the arms and the feet of its doll.
struct DollGarment {
    enum class Top {
        None,
        Tee,
        Blouse,
        Shirt,
        Sweater,
        Hoodie,
        Camisole,
        Corset,
        Kimono,
        Bodysuit,
        Armor,
        Leotard,
        Polo,
        Tank
    };
    enum class Neck {
        Round,
        V,
        Collar,
        High,
        Square,
        Strapless,
        OffShoulder,
        Halter,
        Crossed,
        Wide
    };
    enum class Sleeve { None, Cap, Puff, Short, Elbow, Long, Bishop, Kimono, Bell };
    enum class Outer {
        None,
        Blazer,
        Cardigan,
        Jacket,
        Coat,
        Vest,
        Gakuran,
        Tailcoat,
        Robe,
        Hoodie
    };
    enum class Bottom {
        None,
        Pleated,
        ALine,
        Puffy,
        Tiered,
        Gown,
        Tutu,
        Petal,
        Mermaid,
        Shorts,
        Pants,
        Jeans,
        Hakama,
        Slim
    };
    enum class Legwear { None, Ankle, Knee, Thigh, Tights, Sheer, Striped };
    enum class Shoe {
        None,
        MaryJane,
        Loafer,
        Sneaker,
        Boot,
        KneeBoot,
        Heel,
        Sandal,
        Slipper,
        Geta,
        Oxford
    };
    enum class Collar { None, Shirt, Sailor, Peter, Frill, Mandarin, Lapel, Hood, Turtle };
    enum class Neckwear { None, Bow, Tie, BowTie, Scarf, Ribbon, Jabot };

    Top top = Top::Tee;
    Neck neck = Neck::Round;
    Sleeve sleeve = Sleeve::Short;
    bool tucked = false;
    double topHem = 0;  // extra length below the hip line when not tucked
    DollColor topColor, topInk;
    dollpaint::Pattern topPattern = dollpaint::Pattern::None;
    bool dress = false;  // bodice and skirt of one fabric, joined at the waist

    Outer outer = Outer::None;
    DollColor outerColor, outerTrim;
    bool outerLong = false;

    Bottom bottom = Bottom::Pleated;
    double bottomLen = 0.5;  // 0 (hip) .. 1 (ankle)
    double flare = 70;
    DollColor bottomColor, bottomInk;
    dollpaint::Pattern bottomPattern = dollpaint::Pattern::None;
    bool lace = false;  // lace edge under the hem
    DollColor laceColor{1, 1, 1, 1};
    bool apron = false;
    DollColor apronColor{1, 1, 1, 1};
    double apronLen = 0.45;  // over trousers: 0 (hip) .. 1 (ankle)

    Legwear legwear = Legwear::None;
    DollColor legColor;
    Shoe shoe = Shoe::MaryJane;
    DollColor shoeColor;

    Collar collar = Collar::None;
    DollColor collarColor{1, 1, 1, 1};
    Neckwear neckwear = Neckwear::None;
    DollColor neckwearColor;
    int buttons = 0;
    bool belt = false;
    DollColor beltColor;
    bool sash = false;  // a wide waist sash (obi)
    DollColor sashColor;
    bool cape = false;
    DollColor capeColor, capeLining;
    bool waistBow = false;
    DollColor waistBowColor;
    int print = 0;  // 0 none, 1 heart, 2 star, 3 stripe band, 4 number, 5 flower
    DollColor printColor;
    bool epaulettes = false;
    bool zipper = false;
    bool pockets = false;
    bool sparkle = false;  // sequins
    bool neon = false;     // glowing lines
};

namespace garment {

// The parts of an outfit, one per slot.
void DrawBack(cairo_t* cr, const DollAnatomy& a, const DollGarment& g);
void DrawLegwear(cairo_t* cr, const DollAnatomy& a, const DollGarment& g);
void DrawShoes(cairo_t* cr, const DollAnatomy& a, const DollGarment& g);
void DrawBottom(cairo_t* cr, const DollAnatomy& a, const DollGarment& g);
void DrawTop(cairo_t* cr, const DollAnatomy& a, const DollGarment& g);
void DrawSleeve(cairo_t* cr, const DollAnatomy& a, const DollGarment& g, int side);

bool HasBack(const DollGarment& g);
bool HasSleeves(const DollGarment& g);
bool HasLegwear(const DollGarment& g);
bool HasShoes(const DollGarment& g);
bool HasBottom(const DollGarment& g);

// Half width of the body at height y (torso and hips), and of one leg's outer and inner edge.
double BodyHalf(const DollAnatomy& a, double y);
double LegOuter(const DollAnatomy& a, double y);
double LegInner(const DollAnatomy& a, double y);
// A point on one arm: t runs 0 (shoulder joint) .. 0.5 (elbow) .. 1 (wrist); edge +1 outside,
// -1 inside; ease widens it.
DollPoint ArmPoint(const DollAnatomy& a, int side, double t, int edge, double ease);

}  // namespace garment
}  // namespace contentgen
