#pragma once
#include <cairo.h>

#include <filesystem>

namespace contentgen {

// Writes a surface as a texture page file (engine/resources/TexturePageFormat.h): straight-alpha
// pixels in the renderer's layout, un-premultiplied exactly as cairo's PNG writer does, so the
// page and its PNG hold the same pixels. Throws on failure.
void WriteTexturePage(cairo_surface_t* surface, const std::filesystem::path& file);

// A picture of the game's content: its PNG (for people and tools) and, when it is large enough
// for loading to matter, its texture page beside it ("<name>.tpage").
void WritePicture(cairo_surface_t* surface, const std::filesystem::path& pngFile);

}  // namespace contentgen
