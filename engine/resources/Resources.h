#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/PageCache.h"

namespace engine {

class Renderer;

// Content read by resource path (a path inside the content folder without extension) from the
// content folder: sprites from the atlases or loose pictures, all sprites of a folder, text
// assets and raw bytes. Atlas manifests are indexed when it opens. A sprite costs only the
// header of its picture: pictures are decoded when first drawn (or fetched ahead), from their
// texture page file when there is one, and released under the texture budget when unused for a
// while (PageCache). A missing resource reads as null or empty and is logged once per path.
// Lives in the engine as a system so that game code reaches it through Resources::Current().
class Resources final : public EngineSystem {
  public:
    Resources(std::filesystem::path contentDir, Renderer& renderer);
    ~Resources() override;

    // The current engine's resources, or null when it has none.
    static Resources* Current();
    void OnFrame(Engine& engine, FramePhase phase) override;

    const std::filesystem::path& ContentDir() const { return _contentDir; }

    // An atlas sprite, else the loose <path>.png; null when neither exists.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Whether LoadSprite would find it, without loading or logging anything.
    bool HasSprite(std::string_view path);
    // A sprite the content names that could not be made, and the picture file at fault.
    struct UnusableSprite {
        std::string name;
        std::string file;
    };
    // The sprites whose parent folder is `folder`, in ascending byte-wise order of their names.
    // Those an atlas lists but whose page is missing or damaged, and loose pictures that can't
    // be decoded, are left out; `unusable` (when given) receives them, in the same order.
    std::vector<std::shared_ptr<Sprite>> LoadAllSprites(
        std::string_view folder, std::vector<UnusableSprite>* unusable = nullptr);
    // A text asset: <path>.json, else <path>.txt, else the path as given (with its extension).
    std::optional<std::string> LoadText(std::string_view path);
    // The bytes of a file named with its extension ("Audio/Click.wav").
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view fileName);
    // Skeleton/<name>/<name>.json; empty when it does not exist.
    std::filesystem::path SkeletonPath(std::string_view name);
    // Starts decoding, side by side on worker threads, every picture not resident that holds a
    // sprite whose path starts with one of the prefixes (atlas pages, and loose pictures in a
    // folder of that name), for a screen about to show them; returns at once. A draw before a
    // fetch has finished waits for it. Returns the fetches started (pictures already resident or
    // on their way are left alone).
    int PreloadUnder(std::initializer_list<std::string_view> prefixes);
    // A picture file of the content folder as a cached texture, decoded when first drawn
    // (skeleton atlas pages).
    std::shared_ptr<Texture> LoadTexture(std::string_view fileName);
    // The same picture desaturated (grey dolls): derived from the colour page when it is decoded,
    // shared by every grey doll, and released under the budget like any page.
    std::shared_ptr<Texture> LoadGreyTexture(std::string_view fileName);
    // The same picture in colour at 1 / 2^halvings (1..3) the size each way, blocks averaged,
    // for pictures drawn much smaller than they are; shared and budgeted like the grey copy.
    std::shared_ptr<Texture> LoadReducedTexture(std::string_view fileName, int halvings);
    // The absolute path of a file of the content folder; empty when the name is not acceptable.
    std::filesystem::path FullPath(std::string_view fileName) const;

    // Decoded pictures resident now: count and bytes (4 per pixel).
    size_t LoadedTextureCount() const { return _cache->ResidentCount(); }
    size_t LoadedTextureBytes() const { return _cache->ResidentBytes(); }
    // Makes every picture of the sprites given resident now, their pages decoded side by side;
    // returns when all are (benchmarks, tools, a screen that must not wait on its first draw).
    void DecodeNow(const std::vector<std::shared_ptr<Sprite>>& sprites);
    // The texture budget and the pages under it.
    PageCache& Pages() { return *_cache; }
    const PageCache& Pages() const { return *_cache; }
    size_t AtlasCount() const { return _atlasCount; }
    size_t IndexedSpriteCount() const { return _atlasSprites.size(); }
    // Every atlas sprite's path, sorted.
    std::vector<std::string> AtlasSpritePaths() const;
    // Drops cached sprites and textures that nothing outside the cache uses any more, and
    // releases the decoded pictures of every page not held by a sprite in use.
    void ReleaseUnused();

  private:
    struct AtlasSprite {
        std::string page;  // page picture, relative to the content folder
        Rect rect;
        Vec2 pivot{0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
    };

    void IndexAtlases();
    void IndexManifest(const std::filesystem::path& manifest);
    std::shared_ptr<Sprite> MakeSprite(const std::string& path, bool logMissing);
    std::shared_ptr<Texture> TextureFor(const std::string& fileName, bool logMissing,
                                        bool grey = false, int halvings = 0);
    const std::vector<std::string>& LoosePicturesIn(const std::string& folder);
    void LogMissingOnce(const std::string& what, const std::string& path);
    bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) const;

    std::filesystem::path _contentDir;
    Renderer& _renderer;
    std::shared_ptr<PageCache> _cache;
    size_t _atlasCount = 0;
    std::unordered_map<std::string, AtlasSprite> _atlasSprites;
    // Folder -> names of the atlas sprites in it (kept sorted by std::set).
    std::map<std::string, std::set<std::string>> _atlasFolders;
    std::set<std::string> _pages;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> _sprites;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
    std::unordered_map<std::string, std::vector<std::string>> _looseFolders;
    std::set<std::string> _missingLogged;
    // Pictures of the content that could not be decoded.
    std::set<std::string> _unreadable;
};

}  // namespace engine
