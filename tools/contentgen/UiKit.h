#pragma once
#include <string>

#include "tools/contentgen/Atlas.h"
#include "tools/contentgen/UiPaint.h"

// The interface kit: each function adds its group of sprites (named by resource path) to an
// atlas. Sprites are drawn at the canvas's reference resolution (1080 × 1920 units), so a
// sprite's native size is its size on screen.
namespace contentgen::ui {

// Adds a sprite; border is left, top, right, bottom for nine-slice sprites.
void Add(AtlasBuilder& atlas, const std::string& path, Surface image, int left = 0, int top = 0,
         int right = 0, int bottom = 0, double pivotX = 0.5, double pivotY = 0.5);

void AddButtons(AtlasBuilder& atlas);   // Ui/Button/...
void AddPanels(AtlasBuilder& atlas);    // Ui/Panel/..., Ui/Popup/..., Ui/Common/...
void AddMarks(AtlasBuilder& atlas);     // Ui/Mark/..., Ui/Badge/..., Ui/Item/...
void AddIcons(AtlasBuilder& atlas);     // Ui/Icon/...
void AddWidgets(AtlasBuilder& atlas);   // Ui/Switch/..., Ui/Progress/..., Ui/Photo/...
void AddScreens(AtlasBuilder& atlas);   // Ui/Home/, Ui/Leaderboard/, Ui/Daily/, Ui/Cosplay/...
void AddResult(AtlasBuilder& atlas);    // Ui/Result/..., Ui/Versus/..., Ui/Cheer/..., Ui/Battle/...
void AddSeasonal(AtlasBuilder& atlas);  // Ui/Christmas/...
void AddTabIcons(AtlasBuilder& everyday,
                 AtlasBuilder& seasonal);  // Ui/TabIcon, ../TabIconChristmas
void AddAvatars(AtlasBuilder& atlas);      // Avatar/AvatarNN
void AddParticles(AtlasBuilder& atlas);    // Particles/...
void AddBattleArt(AtlasBuilder& atlas);    // Battle/Title/..., Battle/Card/...

// Shared looks, reused by the seasonal kit.
Surface PillButton(int w, int h, Rgba base);
Surface PopupFrameArt(Rgba edge, Rgba inner, bool hearts);
Surface RibbonArt(int w, int h, Rgba base);

// Draws a named icon centred on (cx, cy) fitting a square of the given size; false when the
// name is unknown. Shared by icons, buttons, tab icons and screens.
bool DrawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size);

// The versus emblem skeleton (Skeleton/Versus/Versus.json and its atlas page).
void WriteVersusSkeleton(const std::filesystem::path& contentDir);

}  // namespace contentgen::ui
