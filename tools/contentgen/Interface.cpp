/*
 * Draws the interface sprites into seven atlases in memory, then clears the old output, writes the
 * atlases and the versus pictures, and finishes with one contact sheet of all seven. Drawing comes
 * first, so an exception there leaves the previous output untouched. ui::Add is the shared way to
 * put a finished picture into an atlas together with its slicing borders and pivot.
 */
#include <filesystem>

#include "tools/contentgen/Context.h"
#include "tools/contentgen/OutputFolders.h"
#include "tools/contentgen/TexturePage.h"
#include "tools/contentgen/UiContactSheet.h"
#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiVersusArt.h"

namespace contentgen {

namespace ui {

// Takes over the image. Borders are stored in the order left, top, right, bottom.
void Add(AtlasBuilder& atlas, const std::string& path, Surface image, int left, int top, int right,
         int bottom, double pivotX, double pivotY) {
    AtlasEntry e;
    e.name = path;
    e.image = std::move(image);
    e.pivotX = static_cast<float>(pivotX);
    e.pivotY = static_cast<float>(pivotY);
    e.border[0] = left;
    e.border[1] = top;
    e.border[2] = right;
    e.border[3] = bottom;
    atlas.Add(std::move(e));
}

}  // namespace ui

void GenerateInterface(const Context& ctx) {
    // One atlas per family, so a screen only needs the pages of the families it shows.
    AtlasBuilder kit;
    ui::AddButtons(kit);
    ui::AddPanels(kit);
    ui::AddMarks(kit);
    ui::AddIcons(kit);
    ui::AddWidgets(kit);
    AtlasBuilder seasonal;
    // Fills two atlases at once, so seasonal must exist before the kit is complete.
    ui::AddTabIcons(kit, seasonal);
    ui::AddSeasonal(seasonal);
    AtlasBuilder screens;
    ui::AddScreens(screens);
    AtlasBuilder battleKit;
    ui::AddResult(battleKit);
    AtlasBuilder avatars;
    ui::AddAvatars(avatars);
    AtlasBuilder particles;
    ui::AddParticles(particles);
    AtlasBuilder battle;
    ui::AddBattleArt(battle);

    // Four atlases and the Versus pictures share the Ui folder, so it is emptied once, before the
    // first of them is written; a later reset would delete its neighbours.
    for (const char* folder : {"Ui", "Avatar", "Particles"}) ResetFolder(ctx.outDir / folder);
    ResetFolder(ctx.outDir / "Skeleton" / "Versus");
    RemoveAtlas(ctx.outDir / "Battle", "Battle");  // Battle/Background belongs to the backgrounds
    kit.WriteSpriteAtlas(ctx.outDir / "Ui", "Ui");
    seasonal.WriteSpriteAtlas(ctx.outDir / "Ui", "UiChristmas");
    screens.WriteSpriteAtlas(ctx.outDir / "Ui", "UiScreens");
    battleKit.WriteSpriteAtlas(ctx.outDir / "Ui", "UiBattle");
    avatars.WriteSpriteAtlas(ctx.outDir / "Avatar", "Avatar");
    particles.WriteSpriteAtlas(ctx.outDir / "Particles", "Particles");
    battle.WriteSpriteAtlas(ctx.outDir / "Battle", "Battle");
    WritePicture(ui::VersusBackdrop().get(), ctx.outDir / "Ui" / "Versus" / "BgBolt.png");
    WritePicture(ui::VersusStage().get(), ctx.outDir / "Ui" / "Versus" / "BgStage.png");
    ui::WriteVersusSkeleton(ctx.outDir);

    WritePng(ContactSheet("Interface sprites",
                          {&kit, &seasonal, &screens, &battleKit, &avatars, &particles, &battle})
                 .get(),
             ctx.reviewDir / "ContactSheetInterface.png");
}

}  // namespace contentgen
