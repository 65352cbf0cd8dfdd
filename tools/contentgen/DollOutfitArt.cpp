/*
 * Describes every outfit of both dolls as data and turns each one into a skin with its picture
 * layers and a preview. The tables start each garment from a common base and then set what is
 * special about it; a garment's place in its table is its catalogue number. AddOutfits walks the
 * catalogue, picks the garment for each number and stores drawing callbacks that paint it when
 * they are called. The callbacks hold their own copies of the garment and anatomy, so the tables
 * can go away once the skins are registered.
 */
#include <vector>

#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollGarment.h"
#include "tools/contentgen/DollPalette.h"

namespace contentgen::dollart {

namespace {

using G = DollGarment;
using P = dollpaint::Pattern;

// Takes 0xRRGGBB, so 0x3d4a7a is red 61, green 74, blue 122. There is no room for opacity in the
// number, which is why translucent inks below are written as DollColor{1, 1, 1, 0.75} instead.
DollColor H(uint32_t rgb) {
    return DollColor::Hex(rgb);
}
// Shared by both tables, so changing one of these recolours many outfits at once. Where a table
// repeats a value as a literal, such as 0x3d4a7a, it does not follow the constant.
const DollColor kWhite = H(0xfdfbff);
const DollColor kNavy = H(0x3d4a7a);
const DollColor kBlack = H(0x3a3442);
const DollColor kBrownShoe = H(0x8a5a44);

// Length and flare are neighbours of the same type, and so are several colours once the enums are
// skipped, so the compiler cannot catch swapped numbers. The order is top, bottom, legs, shoes,
// each with its colour last.
G Base(G::Top top, G::Neck neck, G::Sleeve sleeve, DollColor topColor, G::Bottom bottom, double len,
       double flare, DollColor bottomColor, G::Legwear leg, DollColor legColor, G::Shoe shoe,
       DollColor shoeColor) {
    // Fields not assigned below keep whatever DollGarment gives them, so extras such as aprons,
    // capes and prints are up to the table entry.
    G g;
    g.top = top;
    g.neck = neck;
    g.sleeve = sleeve;
    g.topColor = topColor;
    // Each ink is worked out once from the colour passed in. Assigning topColor or bottomColor
    // later does not refresh it, so an entry that needs another ink has to set it as well.
    g.topInk = topColor.Shade(0.3).Alpha(0.5);
    g.bottom = bottom;
    g.bottomLen = len;
    g.flare = flare;
    g.bottomColor = bottomColor;
    g.bottomInk = bottomColor.Shade(0.3).Alpha(0.5);
    g.legwear = leg;
    g.legColor = legColor;
    g.shoe = shoe;
    g.shoeColor = shoeColor;
    return g;
}

// Short-hand for the outfit tables below.
struct O {
    std::vector<G> list;
    // The reference points into the vector, and the next Add may move its storage. Each table
    // entry therefore keeps its reference inside its own braces and is finished before the next
    // Add.
    G& Add(G::Top top, G::Neck neck, G::Sleeve sleeve, DollColor topColor, G::Bottom bottom,
           double len, double flare, DollColor bottomColor, G::Legwear leg, DollColor legColor,
           G::Shoe shoe, DollColor shoeColor) {
        list.push_back(Base(top, neck, sleeve, topColor, bottom, len, flare, bottomColor, leg,
                            legColor, shoe, shoeColor));
        return list.back();
    }
};

// Position is meaning here: the first entry is catalogue number 1, the fortieth is number 40.
// Inserting or removing an entry in the middle shifts the look of every later number, so new
// outfits belong at the end.
std::vector<G> GirlOutfits() {
    O o;
    using T = G::Top;
    using N = G::Neck;
    using S = G::Sleeve;
    using B = G::Bottom;
    using L = G::Legwear;
    using F = G::Shoe;
    {  // 01 sweet lilac dress with a round collar: the default look
        // DollLook::Default picks outfit number 1, so this entry is what the girl wears until
        // something else is chosen.
        G& g = o.Add(T::Blouse, N::Round, S::Puff, H(0xd9c6ff), B::Puffy, 0.38, 90, H(0xd9c6ff),
                     L::Knee, kWhite, F::MaryJane, H(0x9a7bd0));
        // Giving top and bottom one colour does not make a dress; the flag has to be set. The
        // cheerleader at number 27 has equal colours too but stays a separate top and skirt.
        g.dress = true;
        g.collar = G::Collar::Peter;
        // Wherever neckwear is chosen in these tables its colour is set on the next line, because
        // Base assigns neither of them.
        g.neckwear = G::Neckwear::Ribbon;
        g.neckwearColor = H(0xff9fc4);
        g.lace = true;
        g.bottomPattern = P::Dots;
        // White at three quarters opacity replaces the ink Base derived, which would have been a
        // half-opaque shade of the dress's own lilac.
        g.bottomInk = DollColor{1, 1, 1, 0.75};
    }
    {  // 02 sailor uniform
        G& g = o.Add(T::Blouse, N::V, S::Long, kWhite, B::Pleated, 0.36, 70, kNavy, L::Knee, kNavy,
                     F::Loafer, kBrownShoe);
        g.collar = G::Collar::Sailor;
        // Base does not copy any colour into the collar, so matching it to the navy skirt takes
        // its own line.
        g.collarColor = kNavy;
        g.neckwear = G::Neckwear::Scarf;
        g.neckwearColor = H(0xe05a6a);
        g.tucked = true;
    }
    {  // 03 blazer uniform, plaid skirt
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Pleated, 0.32, 72, H(0xc0607a),
                     L::Thigh, kBlack, F::Loafer, kBrownShoe);
        g.bottomPattern = P::Plaid;
        // The ink is navy to match neither the shirt nor the skirt's own colour, so it must be set
        // by hand; the derived one would be a shade of 0xc0607a.
        g.bottomInk = kNavy;
        g.collar = G::Collar::Shirt;
        g.outer = G::Outer::Blazer;
        g.outerColor = H(0x4a5a8a);
        g.neckwear = G::Neckwear::Bow;
        g.neckwearColor = H(0xc0607a);
        g.tucked = true;
    }
    {  // 04 heart tee and denim shorts
        // Flare is 0 for the shorts and trousers in these tables. The hakama is the exception,
        // with a flare of 90.
        G& g = o.Add(T::Tee, N::Round, S::Short, H(0xfff0f5), B::Shorts, 0.1, 0, H(0x8fb4e8),
                     L::Ankle, kWhite, F::Sneaker, H(0xff9fb0));
        // The print is chosen by number and comes with its own colour. Every entry that sets one
        // sets the other.
        g.print = 1;
        g.printColor = H(0xff7f9f);
        g.pockets = true;
    }
    {  // 05 mint hoodie, white pleats
        G& g = o.Add(T::Hoodie, N::Round, S::Long, H(0xb8ecd8), B::Pleated, 0.28, 60, H(0xf7f3ff),
                     L::Ankle, H(0xffd6e7), F::Sneaker, kWhite);
        g.collar = G::Collar::Hood;
        // The tables use small positive hem values for the two hoodies and values from -120 to
        // -150 for the cropped tops.
        g.topHem = 20;
    }
    {  // 06 lemon sundress
        // With no legwear, kWhite only fills the colour position that Add requires. The same
        // filler appears in the other entries that use L::None.
        G& g = o.Add(T::Camisole, N::Square, S::None, H(0xfff3a8), B::ALine, 0.5, 80, H(0xfff3a8),
                     L::None, kWhite, F::Sandal, H(0xffc38a));
        g.dress = true;
        // The assignment runs right to left, so both halves get the same pattern; the next line
        // does the same for the ink. Changing only one half would make the top and skirt of the
        // dress look like different cloth.
        g.topPattern = g.bottomPattern = P::Flowers;
        g.topInk = g.bottomInk = DollColor{1, 1, 1, 0.95};
    }
    {  // 07 frills and a corset
        G& g = o.Add(T::Corset, N::Square, S::Puff, H(0xffb7cf), B::Tiered, 0.4, 110, H(0xffd6e4),
                     L::Striped, H(0xffb7cf), F::MaryJane, H(0xd05a86));
        g.lace = true;
        g.neckwear = G::Neckwear::Bow;
        g.neckwearColor = H(0xff7fa8);
        // No top pattern is set here, yet the ink still matters to the entry: it replaces the pink
        // shade that Base would have left on the corset.
        g.topInk = kWhite;
    }
    {  // 08 maid
        G& g = o.Add(T::Blouse, N::Collar, S::Puff, kBlack, B::Puffy, 0.4, 90, kBlack, L::Thigh,
                     kWhite, F::MaryJane, kBlack);
        g.dress = true;
        // No apronColor is given, so the maid and the cafe outfit at number 25 use DollGarment's
        // own apron colour. The pinafores at 16 and 28 set theirs.
        g.apron = true;
        g.lace = true;
        g.collar = G::Collar::Frill;
        g.neckwear = G::Neckwear::Ribbon;
        g.neckwearColor = H(0xe05a6a);
    }
    {  // 09 magical girl
        G& g = o.Add(T::Leotard, N::OffShoulder, S::Puff, H(0xff9fc8), B::Tiered, 0.24, 120,
                     H(0xffc6e6), L::None, kWhite, F::KneeBoot, kWhite);
        g.bottomPattern = P::Stars;
        // Set apart from the skirt's pink, so that the stars do not take the derived shade of it.
        g.bottomInk = H(0xfff3a8);
        g.neckwear = G::Neckwear::Bow;
        g.neckwearColor = H(0xff5f9a);
        g.lace = true;
    }
    {  // 10 princess gown
        G& g = o.Add(T::Corset, N::OffShoulder, S::Puff, H(0xbfe0ff), B::Gown, 1.0, 230,
                     H(0xbfe0ff), L::None, kWhite, F::Heel, H(0xa0c4ff));
        // Only the top's ink is replaced. The gown keeps the ink Base derived from its blue.
        g.topInk = kWhite;
        g.lace = true;
        g.sparkle = true;
    }
    {  // 11 witch with a cape
        G& g = o.Add(T::Blouse, N::High, S::Bishop, H(0x6b4f8e), B::ALine, 0.42, 90, H(0x6b4f8e),
                     L::Striped, H(0x8a5fb0), F::Boot, kBlack);
        g.dress = true;
        g.cape = true;
        // A cape takes two colours, outside and lining, and every cape in the tables sets both.
        g.capeColor = H(0x3a3442);
        g.capeLining = H(0x9b7bff);
        g.belt = true;
        g.beltColor = kBlack;
    }
    {  // 12 idol on stage
        G& g = o.Add(T::Corset, N::Halter, S::None, H(0xff8fb8), B::Tutu, 0.2, 90, H(0xffb7e0),
                     L::Thigh, kWhite, F::KneeBoot, H(0xff8fb8));
        g.sparkle = true;
        g.waistBow = true;
        g.waistBowColor = H(0xffffff);
        g.topInk = kWhite;
    }
    {  // 13 summer kimono
        // Worn as a dress, so length 1.0 and the slim bottom carry on from the kimono top. The
        // boy's hakama uses the same top and sleeves without the dress flag.
        G& g = o.Add(T::Kimono, N::Crossed, S::Kimono, H(0xc4e4ff), B::Slim, 1.0, 30, H(0xc4e4ff),
                     L::None, kWhite, F::Geta, H(0xe05a6a));
        g.dress = true;
        g.topPattern = g.bottomPattern = P::Flowers;
        g.topInk = g.bottomInk = H(0xff9fc4);
        // The sash is a separate flag from the belt, with its own colour field; setting beltColor
        // would leave it unchanged.
        g.sash = true;
        g.sashColor = H(0xff7fa8);
        g.collarColor = kWhite;
    }
    {  // 14 autumn sweater and pleats
        G& g = o.Add(T::Sweater, N::Round, S::Long, H(0xf0d9b5), B::Pleated, 0.34, 70, H(0x8a5a44),
                     L::Tights, H(0x5a4034), F::Loafer, kBlack);
        g.collar = G::Collar::Shirt;
        g.bottomPattern = P::Plaid;
        // The plaid ink repeats the sweater's colour, 0xf0d9b5, to tie the two halves together.
        // Recolour the sweater and this line has to follow.
        g.bottomInk = H(0xf0d9b5);
    }
    {  // 15 crop top and jeans
        G& g = o.Add(T::Tank, N::Round, S::None, H(0xffe5ec), B::Jeans, 1.0, 0, H(0x7f9fd8),
                     L::None, kWhite, F::Sneaker, kWhite);
        // A negative hem goes with the cropped cut. The jeans are unaffected, since their length
        // is the 1.0 passed to Add.
        g.topHem = -130;
        g.pockets = true;
        g.belt = true;
        g.beltColor = H(0x8a5a44);
    }
    {  // 16 pinafore over a tee
        G& g = o.Add(T::Tee, N::Round, S::Short, kWhite, B::ALine, 0.4, 60, H(0xffc6a8), L::Knee,
                     H(0xfff3a8), F::Sneaker, H(0xffc6a8));
        g.apron = true;
        // Same value as the skirt, so that apron and skirt read as one pinafore over the white
        // tee. The white gingham ink below then applies to the skirt's pattern.
        g.apronColor = H(0xffc6a8);
        g.bottomPattern = P::Gingham;
        g.bottomInk = kWhite;
        g.tucked = true;
    }
    {  // 17 long winter coat
        G& g = o.Add(T::Sweater, N::High, S::Long, H(0xfff7f0), B::Slim, 0.5, 0, H(0x8a7aa8),
                     L::Tights, H(0x5a4a6a), F::KneeBoot, H(0x8a5a44));
        g.outer = G::Outer::Coat;
        // Every Outer::Coat in the tables also sets this flag; the coat type alone does not set
        // it.
        g.outerLong = true;
        g.outerColor = H(0xffcfb3);
        g.belt = true;
        g.beltColor = H(0xe8a888);
        g.collar = G::Collar::Turtle;
        // The turtleneck is given the sweater's own colour again, because the collar colour is not
        // derived from topColor.
        g.collarColor = H(0xfff7f0);
    }
    {  // 18 gym
        G& g = o.Add(T::Polo, N::Round, S::Short, kWhite, B::Shorts, 0.05, 0, H(0x4f7fa8), L::Knee,
                     kWhite, F::Sneaker, H(0x9bf6ff));
        g.print = 3;
        g.printColor = H(0x4f7fa8);
    }
    {  // 19 beach frills
        G& g = o.Add(T::Camisole, N::Halter, S::None, H(0x9bf6ff), B::Tiered, 0.12, 70, H(0x9bf6ff),
                     L::None, kWhite, F::Sandal, H(0xffffff));
        // The shortest hem in either table, at -150. Both halves share the dots and the white ink,
        // but without the dress flag they stay two pieces.
        g.topHem = -150;
        g.topPattern = g.bottomPattern = P::Dots;
        g.topInk = g.bottomInk = kWhite;
    }
    {  // 20 petal fairy
        G& g = o.Add(T::Corset, N::Strapless, S::None, H(0xcaffbf), B::Petal, 0.3, 80, H(0xffc6ff),
                     L::None, kWhite, F::Slipper, H(0xcaffbf));
        // The petals get green ink on pink, and the bodice below a darker green on pale green;
        // neither is the shade Base would derive from the cloth.
        g.bottomInk = H(0xcaffbf);
        g.topInk = H(0x88c057);
        g.waistBow = true;
        g.waistBowColor = H(0xffc6ff);
    }
    {  // 21 knight
        G& g = o.Add(T::Armor, N::High, S::Long, H(0xd9dde6), B::Pleated, 0.3, 60, H(0x4f7fa8),
                     L::Tights, H(0x3d4a7a), F::KneeBoot, H(0xd9dde6));
        g.cape = true;
        g.capeColor = H(0x4f7fa8);
        g.capeLining = H(0xf2c65c);
        g.belt = true;
        g.beltColor = H(0x5a4034);
    }
    {  // 22 future bodysuit
        // The only entry in both tables without a bottom: the zeros and kBlack just fill Add's
        // parameters. The tights repeat the suit's 0x2f3440, so the legs continue its colour.
        G& g = o.Add(T::Bodysuit, N::High, S::Long, H(0x2f3440), B::None, 0, 0, kBlack, L::Tights,
                     H(0x2f3440), F::KneeBoot, H(0xe8f5ff));
        g.neon = true;
        // The ink and the belt share 0x6ff2ff, which keeps the accents in one colour; change both
        // together.
        g.topInk = H(0x6ff2ff);
        g.belt = true;
        g.beltColor = H(0x6ff2ff);
        g.zipper = true;
    }
    {  // 23 night out in sequins
        G& g = o.Add(T::Corset, N::Strapless, S::None, H(0x6c5a9c), B::Slim, 0.28, 0, H(0x6c5a9c),
                     L::Sheer, H(0x2f3440), F::Heel, H(0x2f3440));
        g.sparkle = true;
        g.dress = true;
        // A light violet on the darker 0x6c5a9c. The derived ink would have been a shade of the
        // dress colour itself.
        g.topInk = H(0xc59cff);
    }
    {  // 24 party chiffon
        G& g = o.Add(T::Camisole, N::V, S::Cap, H(0xffd6a5), B::Tiered, 0.45, 100, H(0xffd6a5),
                     L::None, kWhite, F::Heel, H(0xf2c65c));
        g.dress = true;
        g.waistBow = true;
        g.waistBowColor = H(0xff9f7a);
    }
    {  // 25 cafe stripes and an apron
        G& g = o.Add(T::Blouse, N::Collar, S::Short, H(0xffd1dc), B::ALine, 0.4, 60, H(0xffd1dc),
                     L::Knee, kWhite, F::MaryJane, H(0x8a3b4f));
        g.dress = true;
        g.topPattern = g.bottomPattern = P::VStripes;
        // The stripes are white at 80 percent opacity, so some of the pink shows through them.
        g.topInk = g.bottomInk = DollColor{1, 1, 1, 0.8};
        g.apron = true;
        g.collar = G::Collar::Peter;
        g.neckwear = G::Neckwear::Ribbon;
        g.neckwearColor = H(0x8a3b4f);
    }
    {  // 26 gothic lace
        G& g = o.Add(T::Corset, N::High, S::Bishop, kBlack, B::Tiered, 0.45, 100, H(0x4a3a52),
                     L::Sheer, kBlack, F::Boot, kBlack);
        g.lace = true;
        // The only place where laceColor is set. The other lace outfits take the garment's
        // default.
        g.laceColor = H(0x2f2838);
        g.topInk = H(0xc0607a);
        g.neckwear = G::Neckwear::Jabot;
        g.neckwearColor = H(0xf3eef7);
    }
    {  // 27 cheerleader
        G& g = o.Add(T::Tank, N::V, S::None, H(0xff7f9f), B::Pleated, 0.16, 80, H(0xff7f9f),
                     L::Ankle, kWhite, F::Sneaker, kWhite);
        g.topHem = -120;
        g.print = 2;
        g.printColor = kWhite;
        g.bottomPattern = P::None;
    }
    {  // 28 pastel pinafore dress
        G& g = o.Add(T::Blouse, N::Collar, S::Puff, kWhite, B::Puffy, 0.4, 80, H(0xa0c4ff), L::Knee,
                     kWhite, F::MaryJane, H(0x6c7bd0));
        g.collar = G::Collar::Peter;
        g.apron = true;
        // Repeats the skirt's 0xa0c4ff so that apron and skirt look like one piece over the white
        // blouse.
        g.apronColor = H(0xa0c4ff);
        g.tucked = true;
        g.lace = true;
    }
    {  // 29 cardigan over a floral dress
        G& g = o.Add(T::Camisole, N::Round, S::None, H(0xffe5ec), B::ALine, 0.5, 70, H(0xffe5ec),
                     L::Ankle, kWhite, F::Loafer, H(0xc0607a));
        g.dress = true;
        g.bottomPattern = P::Flowers;
        g.bottomInk = H(0xff9fc4);
        // The layer over the dress is described only by these outer fields; the camisole passed to
        // Add remains the top, with no sleeves of its own.
        g.outer = G::Outer::Cardigan;
        g.outerColor = H(0xcaffbf);
        g.outerTrim = kWhite;
    }
    {  // 30 tennis whites
        G& g = o.Add(T::Polo, N::Collar, S::Short, kWhite, B::Pleated, 0.14, 60, kWhite, L::Ankle,
                     kWhite, F::Sneaker, H(0x88c057));
        g.collar = G::Collar::Shirt;
        g.print = 3;
        g.printColor = H(0x88c057);
        // An explicit button count replaces the garment's default. Other entries use 0, 3 or 4.
        g.buttons = 2;
    }
    {  // 31 mandarin collar dress
        G& g = o.Add(T::Blouse, N::High, S::Cap, H(0xe05a6a), B::Slim, 0.7, 0, H(0xe05a6a), L::None,
                     kWhite, F::Heel, H(0xf2c65c));
        g.dress = true;
        g.collar = G::Collar::Mandarin;
        // The collar and the flower ink below share one gold value, which the shoes use too. Three
        // places have to change to recolour the trim.
        g.collarColor = H(0xf2c65c);
        g.topPattern = g.bottomPattern = P::Flowers;
        g.topInk = g.bottomInk = H(0xf2c65c);
    }
    {  // 32 ballerina
        G& g = o.Add(T::Leotard, N::Round, S::None, H(0xffd6e4), B::Tutu, 0.1, 70, H(0xffd6e4),
                     L::Tights, H(0xffe5ec), F::Slipper, H(0xffb7cf));
        g.waistBow = true;
        g.waistBowColor = H(0xffb7cf);
    }
    {  // 33 denim jacket and a skirt
        // The skirt's checks are inked further down in half-opaque white, so the pink of the cloth
        // stays visible between and through them.
        G& g = o.Add(T::Tee, N::Round, S::Short, H(0xfffcf0), B::ALine, 0.35, 50, H(0xffb7cf),
                     L::Knee, kWhite, F::Sneaker, H(0x7f9fd8));
        g.outer = G::Outer::Jacket;
        g.outerColor = H(0x8fb4e8);
        g.pockets = true;
        g.tucked = true;
        g.bottomPattern = P::Checks;
        g.bottomInk = DollColor{1, 1, 1, 0.5};
    }
    {  // 34 rainy day
        G& g = o.Add(T::Tee, N::Round, S::Short, kWhite, B::ALine, 0.3, 50, H(0xa0c4ff), L::None,
                     kWhite, F::Boot, H(0xfff06a));
        g.outer = G::Outer::Coat;
        g.outerColor = H(0xfff06a);
        g.outerLong = true;
        // Zero is set explicitly so that the default button count does not apply to this coat.
        g.buttons = 0;
        g.collar = G::Collar::Hood;
        // Replaces the white passed to Add with the coat's yellow. Base has already run by then,
        // so the ink still comes from white.
        g.topColor = H(0xfff06a);
    }
    {  // 35 starry pyjamas
        G& g = o.Add(T::Shirt, N::Collar, S::Long, H(0xc4e4ff), B::Pants, 1.0, 0, H(0xc4e4ff),
                     L::None, kWhite, F::Slipper, H(0xffd6e4));
        g.topPattern = g.bottomPattern = P::Stars;
        g.topInk = g.bottomInk = H(0xfff3a8);
        g.collar = G::Collar::Peter;
        g.buttons = 4;
    }
    {  // 36 angel
        G& g = o.Add(T::Blouse, N::Halter, S::None, kWhite, B::Gown, 0.95, 150, kWhite, L::None,
                     kWhite, F::Sandal, H(0xf2c65c));
        g.dress = true;
        g.belt = true;
        g.beltColor = H(0xf2c65c);
        g.sparkle = true;
    }
    {  // 37 mermaid gown
        G& g = o.Add(T::Corset, N::Strapless, S::None, H(0x3fc1a8), B::Mermaid, 1.0, 170,
                     H(0x7fe0d0), L::None, kWhite, F::Heel, H(0x3fc1a8));
        g.bottomPattern = P::Lace;
        // White at 60 percent over the sea-green skirt. The bodice has a separate pale green ink,
        // since the two halves have different colours here.
        g.bottomInk = DollColor{1, 1, 1, 0.6};
        g.topInk = H(0xb8f0e8);
        g.sparkle = true;
    }
    {  // 38 strawberry dress
        G& g = o.Add(T::Blouse, N::Round, S::Puff, H(0xff6f7f), B::Puffy, 0.36, 80, H(0xff6f7f),
                     L::Knee, kWhite, F::MaryJane, H(0xff6f7f));
        g.dress = true;
        g.topPattern = g.bottomPattern = P::Dots;
        g.topInk = g.bottomInk = H(0xfff3a8);
        g.collar = G::Collar::Frill;
        // The green frill stands against the red dress only because it is set here; the collar has
        // no link to the dress colour.
        g.collarColor = H(0x9be08a);
        g.lace = true;
    }
    {  // 39 parade jacket
        G& g = o.Add(T::Shirt, N::High, S::Long, kWhite, B::Pleated, 0.3, 60, H(0x3d4a7a), L::Thigh,
                     kWhite, F::KneeBoot, kBlack);
        g.outer = G::Outer::Gakuran;
        g.outerColor = H(0xe05a6a);
        g.epaulettes = true;
        g.belt = true;
        g.beltColor = kWhite;
    }
    {  // 40 golden ball gown
        G& g = o.Add(T::Corset, N::Strapless, S::None, H(0xf7dc9c), B::Gown, 1.0, 250, H(0xf7dc9c),
                     L::None, kWhite, F::Heel, H(0xf2c65c));
        g.bottomPattern = P::Flowers;
        // At 40 percent this is the faintest white ink in either table, so the flowers only
        // lighten the gold a little.
        g.bottomInk = DollColor{1, 1, 1, 0.4};
        g.sparkle = true;
        g.waistBow = true;
        g.waistBowColor = H(0xf2c65c);
    }
    // Returns forty garments, so girl numbers 1 to 40 each have their own outfit and 41 would
    // start again at the first.
    return o.list;
}

// Built like the girls' table, with thirty-two entries. Number 33 wraps to the white tee, and
// number 40 to index 39 % 32 = 7, the varsity jacket.
std::vector<G> BoyOutfits() {
    O o;
    using T = G::Top;
    using N = G::Neck;
    using S = G::Sleeve;
    using B = G::Bottom;
    using L = G::Legwear;
    using F = G::Shoe;
    // Shared by the trousers of outfits 1 and 16 only, which is why it is local to this table.
    const DollColor khaki = H(0xd9c8a8);
    {  // 01 white tee under an open shirt, beige trousers: the default look
        G& g = o.Add(T::Tee, N::Round, S::Short, kWhite, B::Pants, 1.0, 0, khaki, L::None, kWhite,
                     F::Sneaker, kWhite);
        // The tee stays the top and the open shirt is the outer layer, so sleeve and colour passed
        // to Add describe the tee.
        g.outer = G::Outer::Jacket;
        g.outerColor = H(0xa8ccf0);
        g.outerTrim = H(0x8fb4e8);
    }
    {  // 02 high-collar school jacket
        G& g = o.Add(T::Shirt, N::High, S::Long, kWhite, B::Pants, 1.0, 0, H(0x2f3440), L::None,
                     kWhite, F::Loafer, kBlack);
        g.outer = G::Outer::Gakuran;
        // Same value as the trousers. Nothing links outer and bottom colours, so a matching suit
        // states its colour twice, here and at the grey suit, tuxedo and butler.
        g.outerColor = H(0x2f3440);
    }
    {  // 03 blazer and tie
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Pants, 1.0, 0, H(0x8a8a9a), L::None,
                     kWhite, F::Loafer, kBrownShoe);
        g.collar = G::Collar::Shirt;
        g.neckwear = G::Neckwear::Tie;
        g.neckwearColor = H(0xc0607a);
        g.outer = G::Outer::Blazer;
        g.outerColor = H(0x3d4a7a);
        g.tucked = true;
        g.bottomPattern = P::Plaid;
        // The plaid ink repeats the blazer's colour, so recolouring the blazer means changing both
        // lines.
        g.bottomInk = H(0x3d4a7a);
    }
    {  // 04 grey suit
        G& g = o.Add(T::Shirt, N::Collar, S::Long, H(0xf0f4ff), B::Pants, 1.0, 0, H(0x6a6f80),
                     L::None, kWhite, F::Oxford, kBlack);
        g.collar = G::Collar::Shirt;
        g.neckwear = G::Neckwear::Tie;
        g.neckwearColor = H(0x4f7fa8);
        g.outer = G::Outer::Blazer;
        g.outerColor = H(0x6a6f80);
        g.tucked = true;
    }
    {  // 05 tuxedo
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Pants, 1.0, 0, H(0x2f3440), L::None,
                     kWhite, F::Oxford, kBlack);
        g.neckwear = G::Neckwear::BowTie;
        g.neckwearColor = H(0x2f3440);
        g.outer = G::Outer::Blazer;
        g.outerColor = H(0x2f3440);
        // A slightly lighter trim than the jacket itself, set because jacket, trousers and bow tie
        // all share 0x2f3440.
        g.outerTrim = H(0x4a4f60);
        g.tucked = true;
        g.buttons = 3;
    }
    {  // 06 hoodie and jeans
        G& g = o.Add(T::Hoodie, N::Round, S::Long, H(0xa0c4ff), B::Jeans, 1.0, 0, H(0x6f8fc8),
                     L::None, kWhite, F::Sneaker, H(0xe05a6a));
        g.collar = G::Collar::Hood;
        g.pockets = true;
        // A smaller drop than the girls' hoodie, which uses 20.
        g.topHem = 10;
    }
    {  // 07 tee and shorts
        G& g = o.Add(T::Tee, N::Round, S::Short, H(0xfff3a8), B::Shorts, 0.3, 0, H(0x88c057),
                     L::Ankle, kWhite, F::Sneaker, H(0x4f7fa8));
        g.print = 2;
        g.printColor = H(0xff9f7a);
    }
    {  // 08 varsity jacket
        G& g = o.Add(T::Tee, N::Round, S::Short, kWhite, B::Jeans, 1.0, 0, H(0x5a6f9a), L::None,
                     kWhite, F::Sneaker, kWhite);
        g.outer = G::Outer::Jacket;
        g.outerColor = H(0x8a3b4f);
        g.outerTrim = H(0xfdfbff);
        g.print = 4;
        g.printColor = H(0x8a3b4f);
    }
    {  // 09 cable sweater
        G& g = o.Add(T::Sweater, N::Round, S::Long, H(0xb8e0d2), B::Pants, 1.0, 0, H(0x5a4034),
                     L::None, kWhite, F::Loafer, kBrownShoe);
        g.collar = G::Collar::Shirt;
    }
    {  // 10 track suit
        G& g = o.Add(T::Tee, N::High, S::Long, H(0x4f7fa8), B::Pants, 1.0, 0, H(0x4f7fa8), L::None,
                     kWhite, F::Sneaker, kWhite);
        g.zipper = true;
        g.print = 3;
        g.printColor = kWhite;
        g.collar = G::Collar::Mandarin;
        // Repeats the top's colour to keep the collar part of the suit; left out, it would have
        // the garment's default collar colour.
        g.collarColor = H(0x4f7fa8);
    }
    {  // 11 prince
        G& g = o.Add(T::Shirt, N::High, S::Long, kWhite, B::Pants, 1.0, 0, kWhite, L::None, kWhite,
                     F::KneeBoot, H(0x3d4a7a));
        g.outer = G::Outer::Gakuran;
        // White over a white shirt and white trousers, so the cape, belt and epaulettes carry the
        // contrast.
        g.outerColor = kWhite;
        g.epaulettes = true;
        g.cape = true;
        g.capeColor = H(0x4f7fa8);
        g.capeLining = H(0xe05a6a);
        g.belt = true;
        g.beltColor = H(0xf2c65c);
    }
    {  // 12 knight
        G& g = o.Add(T::Armor, N::High, S::Long, H(0xd9dde6), B::Pants, 1.0, 0, H(0x3d4a7a),
                     L::None, kWhite, F::KneeBoot, H(0xd9dde6));
        g.cape = true;
        g.capeColor = H(0x8a3b4f);
        g.capeLining = H(0xf2c65c);
        g.belt = true;
        g.beltColor = H(0x5a4034);
    }
    {  // 13 wizard robe
        G& g = o.Add(T::Shirt, N::Round, S::Long, H(0x6c5a9c), B::Pants, 1.0, 0, H(0x3a3442),
                     L::None, kWhite, F::Boot, H(0x5a4034));
        g.outer = G::Outer::Robe;
        g.outerColor = H(0x4f3f7a);
        g.belt = true;
        g.beltColor = H(0xf2c65c);
        // Only the top gets the stars, and only topInk is replaced; the trousers stay plain with
        // their derived ink.
        g.topPattern = P::Stars;
        g.topInk = H(0xf2c65c);
    }
    {  // 14 beach shirt
        G& g = o.Add(T::Shirt, N::Collar, S::Short, H(0x9bf6ff), B::Shorts, 0.3, 0, H(0xf7f3e0),
                     L::None, kWhite, F::Sandal, H(0x8a5a44));
        g.topPattern = P::Flowers;
        g.topInk = H(0xff9fb0);
        g.collar = G::Collar::Shirt;
        // The collar is matched to the shirt by hand. The pattern ink is pink, while the shorts
        // keep no pattern.
        g.collarColor = H(0x9bf6ff);
        g.buttons = 3;
    }
    {  // 15 leather jacket
        G& g = o.Add(T::Tee, N::Round, S::Short, H(0xe8e8ee), B::Jeans, 1.0, 0, H(0x3a3f52),
                     L::None, kWhite, F::Boot, kBlack);
        g.outer = G::Outer::Jacket;
        g.outerColor = H(0x2f2a34);
        g.zipper = false;
        g.belt = true;
        g.beltColor = kBlack;
    }
    {  // 16 cardigan and chinos
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Pants, 1.0, 0, khaki, L::None, kWhite,
                     F::Loafer, kBrownShoe);
        g.collar = G::Collar::Shirt;
        g.outer = G::Outer::Cardigan;
        g.outerColor = H(0xbdb2ff);
        g.outerTrim = kWhite;
    }
    {  // 17 basketball
        G& g = o.Add(T::Tank, N::V, S::None, H(0xffb347), B::Shorts, 0.4, 0, H(0xffb347), L::Knee,
                     kWhite, F::Sneaker, H(0xe05a6a));
        g.print = 4;
        g.printColor = kWhite;
    }
    {  // 18 hakama
        G& g = o.Add(T::Kimono, N::Crossed, S::Kimono, H(0xf3eef7), B::Hakama, 1.0, 90, H(0x4a5a8a),
                     L::None, kWhite, F::Geta, H(0x3a3442));
        // A dark collar against the pale kimono. Unlike the girls' summer kimono this one is
        // tucked into a separate bottom and has no dress flag.
        g.collarColor = H(0x3a3442);
        g.tucked = true;
    }
    {  // 19 butler
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Pants, 1.0, 0, kBlack, L::None,
                     kWhite, F::Oxford, kBlack);
        g.outer = G::Outer::Tailcoat;
        g.outerColor = kBlack;
        g.neckwear = G::Neckwear::BowTie;
        g.neckwearColor = kBlack;
        g.tucked = true;
    }
    {  // 20 future suit
        G& g = o.Add(T::Bodysuit, N::High, S::Long, H(0xe8f0ff), B::Pants, 1.0, 0, H(0xe8f0ff),
                     L::None, kWhite, F::KneeBoot, H(0x4f7fa8));
        g.neon = true;
        // As in the girls' bodysuit, ink and belt share one accent colour. This one has trousers
        // in the suit's colour instead of tights.
        g.topInk = H(0x4fc1ff);
        g.zipper = true;
        g.belt = true;
        g.beltColor = H(0x4fc1ff);
    }
    {  // 21 denim jacket
        G& g = o.Add(T::Tee, N::Round, S::Short, H(0xffcfb3), B::Pants, 1.0, 0, H(0x3a3442),
                     L::None, kWhite, F::Sneaker, kWhite);
        g.outer = G::Outer::Jacket;
        g.outerColor = H(0x7f9fd8);
        g.pockets = true;
    }
    {  // 22 sweater vest and shorts
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Shorts, 0.45, 0, H(0x8a7a6a), L::Knee,
                     H(0x3d4a7a), F::Loafer, kBrownShoe);
        g.collar = G::Collar::Shirt;
        // The vest is an outer layer, so the shirt underneath keeps its long sleeves and the tie
        // its own colour.
        g.outer = G::Outer::Vest;
        g.outerColor = H(0xcaffbf);
        g.neckwear = G::Neckwear::Tie;
        g.neckwearColor = H(0x3f6b5a);
    }
    {  // 23 barista apron
        G& g = o.Add(T::Shirt, N::Collar, S::Elbow, H(0xe8f5c8), B::Pants, 1.0, 0, H(0x3a3442),
                     L::None, kWhite, F::Loafer, kBrownShoe);
        g.collar = G::Collar::Shirt;
        g.apron = true;
        g.apronColor = H(0x8a5a44);
        g.bottomLen = 1.0;
        g.tucked = true;
    }
    {  // 24 pyjamas
        G& g = o.Add(T::Shirt, N::Collar, S::Long, H(0xd6c1f0), B::Pants, 1.0, 0, H(0xd6c1f0),
                     L::None, kWhite, F::Slipper, H(0xa0c4ff));
        // Pattern and ink are set on both halves, so shirt and trousers match even though the
        // pyjamas are not flagged as a dress.
        g.topPattern = g.bottomPattern = P::Gingham;
        g.topInk = g.bottomInk = kWhite;
        g.collar = G::Collar::Shirt;
        g.buttons = 4;
    }
    {  // 25 sailor boy
        G& g = o.Add(T::Blouse, N::V, S::Short, kWhite, B::Shorts, 0.4, 0, kNavy, L::Knee, kWhite,
                     F::Loafer, kBrownShoe);
        g.collar = G::Collar::Sailor;
        g.collarColor = kNavy;
        g.neckwear = G::Neckwear::Scarf;
        g.neckwearColor = H(0xe05a6a);
    }
    {  // 26 trench coat
        G& g = o.Add(T::Sweater, N::High, S::Long, H(0x3a3442), B::Pants, 1.0, 0, H(0x3a3442),
                     L::None, kWhite, F::Boot, kBrownShoe);
        g.collar = G::Collar::Turtle;
        // Matches the sweater under the coat, since the collar colour is separate from topColor.
        g.collarColor = H(0x3a3442);
        g.outer = G::Outer::Coat;
        g.outerLong = true;
        g.outerColor = H(0xd9b38a);
        g.belt = true;
        g.beltColor = H(0xb08a5a);
    }
    {  // 27 winter parka
        G& g = o.Add(T::Sweater, N::Round, S::Long, H(0xffe5ec), B::Pants, 1.0, 0, H(0x5a6f9a),
                     L::None, kWhite, F::Boot, H(0x8a5a44));
        g.outer = G::Outer::Hoodie;
        g.outerColor = H(0x9be0c8);
        g.collar = G::Collar::Hood;
        // Replaces the pale pink passed to Add with the parka's own mint, after the ink was
        // already derived from the pink.
        g.topColor = H(0x9be0c8);
    }
    {  // 28 pirate
        G& g = o.Add(T::Blouse, N::V, S::Bishop, kWhite, B::Pants, 1.0, 0, H(0x5a4034), L::None,
                     kWhite, F::KneeBoot, kBlack);
        g.outer = G::Outer::Vest;
        g.outerColor = H(0x8a3b4f);
        g.sash = true;
        g.sashColor = H(0xe05a6a);
    }
    {  // 29 vampire
        G& g = o.Add(T::Shirt, N::Collar, S::Long, kWhite, B::Pants, 1.0, 0, kBlack, L::None,
                     kWhite, F::Oxford, kBlack);
        g.outer = G::Outer::Vest;
        g.outerColor = H(0x8a3b4f);
        g.cape = true;
        g.capeColor = kBlack;
        // The lining is the only strong red here; the cape's outside is the same black as the
        // trousers.
        g.capeLining = H(0xc0304a);
        g.neckwear = G::Neckwear::Jabot;
        g.neckwearColor = kWhite;
        g.tucked = true;
    }
    {  // 30 football kit
        G& g = o.Add(T::Polo, N::V, S::Short, H(0xe05a6a), B::Shorts, 0.35, 0, kWhite, L::Knee,
                     H(0xe05a6a), F::Sneaker, kBlack);
        g.print = 4;
        g.printColor = kWhite;
        g.topPattern = P::VStripes;
        // Half-opaque white stripes let the red of the shirt through, while the number print above
        // is solid white.
        g.topInk = DollColor{1, 1, 1, 0.5};
    }
    {  // 31 overalls
        G& g = o.Add(T::Tee, N::Round, S::Short, H(0xffd6a5), B::Pants, 1.0, 0, H(0x7f9fd8),
                     L::None, kWhite, F::Sneaker, H(0xe05a6a));
        g.apron = true;
        g.apronColor = H(0x7f9fd8);
        // The only entry that sets an apron length. At 0.02 almost nothing hangs below the waist,
        // and because the apron repeats the trousers' 0x7f9fd8, bib and trousers read as overalls.
        g.apronLen = 0.02;
        g.pockets = true;
        g.tucked = true;
    }
    {  // 32 night out: open vest, slacks
        G& g = o.Add(T::Shirt, N::V, S::Long, H(0x6c5a9c), B::Pants, 1.0, 0, H(0x2f3440), L::None,
                     kWhite, F::Oxford, kBlack);
        g.outer = G::Outer::Vest;
        g.outerColor = H(0x2f3440);
        g.sparkle = true;
        g.tucked = true;
    }
    return o.list;
}

}  // namespace

// The anatomy picks the table while the catalogue gives the numbers and skin names, so both
// arguments must belong to the same doll.
void AddOutfits(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    const std::vector<G> outfits = a.girl ? GirlOutfits() : BoyOutfits();
    // Both ends are included. Numbers start at 1, so number 7 reads index 6; a number below 1
    // would become a huge unsigned index before the remainder is taken.
    for (int code = c.first[kOutfit]; code <= c.last[kOutfit]; ++code) {
        // The tables hold one outfit per catalogue number; a longer catalogue reuses them in order.
        const G g = outfits[static_cast<size_t>(code - 1) % outfits.size()];
        const std::string n = DollCatalogue::Two(code);
        const std::string base = a.word + "/Outfit" + n + "/";
        // The reference is used until the end of this pass, and no other skin is added while it is
        // held.
        auto& skin = art.AddSkin(c.SkinLink(kOutfit, code));
        // The slot name serves twice, as the slot to attach to and as the last part of the
        // picture's path, so the name must match one in DollLayout's table. The helper holds
        // references to this pass's locals and must not outlive it.
        auto layer = [&](const std::string& slot, DollArtSet::Draw draw) {
            skin.layers.push_back({slot, base + slot, std::move(draw), {}});
        };
        // From here on, layers are added in the same back-to-front order as DollLayout's slots.
        // Parts the garment does not have get no layer at all, so no empty pictures are
        // registered.
        if (garment::HasBack(g)) {
            // Anatomy and garment are captured by copy because the callback is stored and g ends
            // with this pass. The colour argument is ignored: the outfit's colours come from the
            // garment.
            layer("OutfitBack",
                  [a, g](cairo_t* cr, const DollColor&) { garment::DrawBack(cr, a, g); });
        }
        if (garment::HasLegwear(g)) {
            layer("OutfitLegwear",
                  [a, g](cairo_t* cr, const DollColor&) { garment::DrawLegwear(cr, a, g); });
        }
        if (garment::HasShoes(g)) {
            layer("OutfitShoes",
                  [a, g](cairo_t* cr, const DollColor&) { garment::DrawShoes(cr, a, g); });
        }
        if (garment::HasBottom(g)) {
            layer("OutfitBottom",
                  [a, g](cairo_t* cr, const DollColor&) { garment::DrawBottom(cr, a, g); });
        }
        // The top has no test, so every outfit has at least this layer.
        layer("OutfitTop", [a, g](cairo_t* cr, const DollColor&) { garment::DrawTop(cr, a, g); });
        if (garment::HasSleeves(g)) {
            // The last argument picks the side, -1 for left and 1 for right, the same sign
            // convention DollLayout uses for limbs.
            layer("LeftSleeve",
                  [a, g](cairo_t* cr, const DollColor&) { garment::DrawSleeve(cr, a, g, -1); });
            layer("RightSleeve",
                  [a, g](cairo_t* cr, const DollColor&) { garment::DrawSleeve(cr, a, g, 1); });
        }
        DollArtSet::Preview p;
        p.category = kOutfit;
        p.code = code;
        p.sprite = c.PreviewPath(kOutfit, code);
        // Must follow the last layer call. The preview takes the list as it stands now, and layers
        // added to the skin afterwards would be absent from it.
        p.layers = skin.layers;
        art.previews.push_back(std::move(p));
    }
}

}  // namespace contentgen::dollart
