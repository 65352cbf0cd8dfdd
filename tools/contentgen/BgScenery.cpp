/*
 * Lists the painters behind the two background sets and runs a chosen one over the canvas. The
 * tables hold plain function pointers with a flag, so a painter such as PaintBeach serves both
 * sets and shows its second look in the battle one. PaintScene seeds a random source, lets the
 * painter draw inside a saved cairo state, then lays a vignette over the result.
 */
#include "tools/contentgen/BgScenery.h"

#include "tools/contentgen/BgShapes.h"

namespace contentgen::bg {

const std::vector<Scene>& Sceneries() {
    static const std::vector<Scene> scenes = {
        {"Bedroom", PaintBedroom, false},
        {"Park", PaintPark, false},
        {"Beach", PaintBeach, false},
        {"City night", PaintCityNight, false},
        {"Sakura street", PaintSakura, false},
        {"Classroom", PaintClassroom, false},
        {"Cafe", PaintCafe, false},
        {"Stage", PaintStage, false},
        {"Starry sky", PaintStarrySky, false},
        {"Snow", PaintSnow, false},
        {"Candy land", PaintCandyLand, false},
        {"Flower garden", PaintGarden, false},
        {"Sunset pier", PaintSunset, false},
        {"Funfair", PaintFunfair, false},
        {"Ballroom", PaintBallroom, false},
        {"Underwater", PaintUnderwater, false},
        {"Cloud kingdom", PaintCloudKingdom, false},
        {"Autumn path", PaintAutumn, false},
        {"Fairy castle", PaintCastle, false},
        {"Library", PaintLibrary, false},
    };
    return scenes;
}

const std::vector<Scene>& BattleScenes() {
    static const std::vector<Scene> scenes = {
        {"Beach", PaintBeach, true},
        {"Cafe", PaintCafe, true},
        {"Casual", PaintShoppingStreet, false},
        {"Fantasy", PaintCastle, true},
        {"Future", PaintFutureCity, false},
        {"Gym", PaintGym, false},
        {"Night club", PaintNightClub, false},
        {"Park", PaintPark, true},
        {"Party", PaintParty, false},
        {"School", PaintSchool, false},
    };
    return scenes;
}

void PaintScene(cairo_t* cr, const Scene& scene, uint64_t seed) {
    // The generator starts afresh from the seed on each call, so a scene's random details don't
    // depend on what was painted before it.
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    scene.paint(cr, rng, scene.alt);
    cairo_restore(cr);
    // Drawn after the restore, so a clip or transform left behind by the painter can't cut or
    // shift it.
    Vignette(cr, 0.16);
}

}  // namespace contentgen::bg
