#include <filesystem>

#include "tools/contentgen/Context.h"
#include "tools/contentgen/UiContactSheet.h"
#include "tools/contentgen/UiKit.h"

namespace contentgen {

namespace ui {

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
    AtlasBuilder kit;
    ui::AddIcons(kit);
    ui::AddButtons(kit);
    ui::AddPanels(kit);
    ui::AddMarks(kit);
    ui::AddWidgets(kit);

    WritePng(ContactSheet("Interface sprites", {&kit}).get(),
             ctx.outDir / "Review" / "ContactSheetInterface.png");
    kit.WriteSpriteAtlas(ctx.outDir / "Ui", "Ui");
}

}  // namespace contentgen
