#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/contentgen/UiRandom.h"

// The painted sceneries and battle backgrounds, drawn in 1080 × 1920 reference units.
namespace contentgen::bg {

using ScenePainter = void (*)(cairo_t* cr, Rng& rng, bool alt);

struct Scene {
    const char* name;
    ScenePainter paint;
    bool alt;  // the painter's second look (another time of day or colour scheme)
};

// Sceneries in item-number order: entry 0 is Scenery01.
const std::vector<Scene>& Sceneries();
// Battle backgrounds in battle-theme order (beach, café, casual, fantasy, future, gym,
// night club, park, party, school).
const std::vector<Scene>& BattleScenes();

// Paints a scene over the whole reference area with a fixed seed per scene.
void PaintScene(cairo_t* cr, const Scene& scene, uint64_t seed);

// The individual painters (outdoor, indoor and battle-only scenes).
void PaintPark(cairo_t* cr, Rng& rng, bool alt);
void PaintBeach(cairo_t* cr, Rng& rng, bool alt);
void PaintCityNight(cairo_t* cr, Rng& rng, bool alt);
void PaintSakura(cairo_t* cr, Rng& rng, bool alt);
void PaintStarrySky(cairo_t* cr, Rng& rng, bool alt);
void PaintSnow(cairo_t* cr, Rng& rng, bool alt);
void PaintCandyLand(cairo_t* cr, Rng& rng, bool alt);
void PaintGarden(cairo_t* cr, Rng& rng, bool alt);
void PaintSunset(cairo_t* cr, Rng& rng, bool alt);
void PaintFunfair(cairo_t* cr, Rng& rng, bool alt);
void PaintUnderwater(cairo_t* cr, Rng& rng, bool alt);
void PaintCloudKingdom(cairo_t* cr, Rng& rng, bool alt);
void PaintAutumn(cairo_t* cr, Rng& rng, bool alt);
void PaintCastle(cairo_t* cr, Rng& rng, bool alt);
void PaintBedroom(cairo_t* cr, Rng& rng, bool alt);
void PaintClassroom(cairo_t* cr, Rng& rng, bool alt);
void PaintCafe(cairo_t* cr, Rng& rng, bool alt);
void PaintStage(cairo_t* cr, Rng& rng, bool alt);
void PaintBallroom(cairo_t* cr, Rng& rng, bool alt);
void PaintLibrary(cairo_t* cr, Rng& rng, bool alt);
void PaintShoppingStreet(cairo_t* cr, Rng& rng, bool alt);
void PaintFutureCity(cairo_t* cr, Rng& rng, bool alt);
void PaintGym(cairo_t* cr, Rng& rng, bool alt);
void PaintNightClub(cairo_t* cr, Rng& rng, bool alt);
void PaintParty(cairo_t* cr, Rng& rng, bool alt);
void PaintSchool(cairo_t* cr, Rng& rng, bool alt);
// The Christmas look's pictures (alt: the lighter photo-frame look of the winter scene).
void PaintWinterHome(cairo_t* cr, Rng& rng, bool alt);
void PaintWinterStudio(cairo_t* cr, Rng& rng, bool alt);

}  // namespace contentgen::bg
