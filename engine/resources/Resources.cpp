/*
 * Finds sprites, textures, texts and raw files in the content folder by relative path and hands
 * out shared objects. The constructor reads the atlas manifests into an index of sprites by path
 * and by folder, without opening their pages. A sprite request goes through MakeSprite to
 * TextureFor, which probes the picture and has the page cache make a texture that is decoded
 * later, when it is drawn or fetched ahead. Sprites and textures stay in maps, so repeated
 * requests share one object until ReleaseUnused drops those nobody else holds. OnFrame drives the
 * page cache's clock, and missing things are logged once.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <future>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TexturePageFile.h"
#include "engine/storage/JsonLimits.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasSuffix = ".atlas.json";
constexpr float kMaxPageSide = 16384;

// "folder/name", built in one string.
std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    joined.append(folder).append("/").append(name);
    return joined;
}

// "Sprite PATH of atlas WHERE" and what is wrong with it.
void WarnSprite(const std::string& path, const std::string& where, std::string_view what) {
    std::string line = "Sprite ";
    line.append(path).append(" of atlas ").append(where).append(what);
    Log::Warning(line);
}

// A resource path is relative, uses '/', and never leaves the content folder.
bool Normalize(std::string_view in, std::string& out) {
    // Cleared first, so a refused path leaves an empty result. Trailing slashes are dropped, so
    // "A/B/" becomes "A/B", while "/A", "A//B" and "A/../B" are refused.
    out.clear();
    while (!in.empty() && in.back() == '/') in.remove_suffix(1);
    if (in.empty() || in.front() == '/' || in.find('\\') != std::string_view::npos ||
        in.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= in.size()) {
        // In "a/b" the first pass checks "a" and moves to 2, the second finds no slash, takes the
        // end of the text and checks "b". The start then lands past the end, which stops the loop.
        const size_t end = std::min(in.find('/', start), in.size());
        const std::string_view part = in.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    out.assign(in);
    return true;
}

// "ItemDoll3/Girl" gives "ItemDoll3", and a path without a slash gives the empty string, which
// stands for the content folder itself.
std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// False for a missing key, a value that is not a number, or one that does not come out finite. In
// that last case the output has already been overwritten, so callers must use it only after a
// true.
bool ReadNumber(const nlohmann::json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

}  // namespace

Resources::Resources(std::filesystem::path contentDir, Renderer& renderer)
    : _contentDir(std::move(contentDir)),
      _renderer(renderer),
      _cache(std::make_shared<PageCache>(renderer)) {
    IndexAtlases();
}

void Resources::OnFrame(Engine& engine, FramePhase phase) {
    // Before anything draws, so that a release never pulls a texture from under a frame.
    if (phase == FramePhase::Early) _cache->Tick(engine.Time().unscaledTime);
}

Resources::~Resources() = default;

Resources* Resources::Current() {
    return SystemOf<Resources>();
}

// A missing content folder is logged and leaves the index empty; the object still works and
// reports each request as missing.
void Resources::IndexAtlases() {
    std::error_code ec;
    if (!std::filesystem::is_directory(_contentDir, ec)) {
        Log::Error("The content folder " + _contentDir.string() + " does not exist.");
        return;
    }
    // Sorted so that which of two atlases wins a duplicate path never depends on the file system.
    std::vector<std::filesystem::path> manifests;
    // The error-code forms make a folder that cannot be walked end the search instead of throwing.
    // Manifests found up to then are still indexed.
    for (auto it = std::filesystem::recursive_directory_iterator(
             _contentDir, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && EndsWith(it->path().filename().string(), kAtlasSuffix)) {
            manifests.push_back(it->path());
        }
    }
    std::sort(manifests.begin(), manifests.end());
    if (manifests.empty()) {
        Log::Warning("The content folder " + _contentDir.string() +
                     " holds no sprite atlases: its pictures are missing or it was not built.");
    }
    for (const auto& manifest : manifests) IndexManifest(manifest);
}

// Damage costs as little as possible: an unreadable manifest is skipped whole, a bad page loses
// only its sprites, and a bad entry loses only itself.
void Resources::IndexManifest(const std::filesystem::path& manifest) {
    std::vector<uint8_t> bytes;
    const std::string where = std::filesystem::relative(manifest, _contentDir).generic_string();
    if (!ReadFile(manifest, bytes)) {
        Log::Error("Could not read the sprite atlas " + where + ".");
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Checked on the raw text before parsing, so a manifest that nests too deeply is never built
    // into a tree.
    if (JsonLimits::TooDeep(text)) {
        Log::Error("The sprite atlas " + where + " nests deeper than " +
                   std::to_string(JsonLimits::kMaxDepth) + " levels; skipped.");
        return;
    }
    // With exceptions turned off, broken text gives a discarded value, which is tested below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("The sprite atlas " + where + " is not valid JSON; skipped.");
        return;
    }
    // Page names are relative to their manifest: "p0.png" in "UI/main.atlas.json" becomes
    // "UI/p0.png".
    const std::string folder = ParentOf(where);
    std::vector<std::string> pages;
    if (auto it = doc.find("pages"); it != doc.end() && it->is_array()) {
        for (const auto& page : *it) {
            std::string name;
            if (!page.is_string() || !Normalize(page.get<std::string>(), name) ||
                name.find('/') != std::string::npos) {
                Log::Warning("The sprite atlas " + where +
                             " names a page that is not a file name; "
                             "its sprites are skipped.");
                // Sprites name their page by position, so a bad entry keeps its place as an empty
                // string. If the second of three pages is bad, the third is still number 2, and
                // sprites on number 1 are refused below.
                pages.emplace_back();
                continue;
            }
            pages.push_back(folder.empty() ? name : JoinPath(folder, name));
            // Remembered so that LoosePicturesIn does not offer a whole atlas page as a sprite.
            _pages.insert(pages.back());
        }
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) {
        Log::Warning("The sprite atlas " + where + " has no sprite list.");
        return;
    }
    ++_atlasCount;
    for (const auto& entry : *sprites) {
        std::string path;
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() ||
            !Normalize(entry["path"].get<std::string>(), path)) {
            Log::Warning("The sprite atlas " + where +
                         " has a sprite without a usable path; skipped.");
            continue;
        }
        AtlasSprite sprite;
        float page = -1;
        // The order of the tests matters: the number is known to be in range before it is used as
        // an index. With two pages, 0 and 1 pass, while -1, 1.5 and 2 do not.
        if (!ReadNumber(entry, "page", page) || page < 0 ||
            page >= static_cast<float>(pages.size()) || page != std::floor(page) ||
            pages[static_cast<size_t>(page)].empty()) {
            WarnSprite(path, where, " is on no valid page; skipped.");
            continue;
        }
        sprite.page = pages[static_cast<size_t>(page)];
        Rect& r = sprite.rect;
        // The rectangle is held only to the general size limit here, since the page is not opened
        // while indexing. MakeSprite compares it with the real picture.
        if (!ReadNumber(entry, "x", r.x) || !ReadNumber(entry, "y", r.y) ||
            !ReadNumber(entry, "w", r.width) || !ReadNumber(entry, "h", r.height) || r.x < 0 ||
            r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > kMaxPageSide ||
            r.y + r.height > kMaxPageSide) {
            WarnSprite(path, where, " has no valid rectangle; skipped.");
            continue;
        }
        float pivot = 0;
        // Read into a local, so a missing or refused number leaves the sprite's default pivot as
        // it was.
        if (ReadNumber(entry, "pivotX", pivot)) sprite.pivot.x = pivot;
        if (ReadNumber(entry, "pivotY", pivot)) sprite.pivot.y = pivot;
        if (auto border = entry.find("border"); border != entry.end()) {
            bool ok = border->is_array() && border->size() == 4;
            for (size_t i = 0; ok && i < 4; ++i) {
                ok = (*border)[i].is_number() && (*border)[i].get<float>() >= 0;
                if (ok) sprite.border[i] = (*border)[i].get<float>();
            }
            // Opposite sides may meet but not overlap: left 30 and right 30 on a sprite 50 wide
            // add up to 60, so the border is dropped and the sprite is kept.
            if (!ok || sprite.border[0] + sprite.border[2] > r.width ||
                sprite.border[1] + sprite.border[3] > r.height) {
                WarnSprite(path, where, " has an unusable border; drawn without one.");
                // The loop may have stored some sides before it met a bad one, so all four are set
                // back to zero.
                std::fill(std::begin(sprite.border), std::end(sprite.border), 0.0f);
            }
        }
        // Manifests arrive in sorted order, so the winner is the same on every machine. A path
        // repeated within one manifest is treated the same way. Skipping here also keeps the
        // folder index unchanged.
        if (_atlasSprites.count(path)) {
            Log::Warning("Sprite " + path + " is in more than one atlas; the first one is used.");
            continue;
        }
        // Has to come before the next line, which moves the path away.
        _atlasFolders[ParentOf(path)].insert(NameOf(path));
        _atlasSprites.emplace(std::move(path), std::move(sprite));
    }
}

void Resources::LogMissingOnce(const std::string& what, const std::string& path) {
    // The kind is part of the key, so one path can be reported once as a missing sprite and once
    // more as a missing text.
    if (_missingLogged.insert(what + ":" + path).second) {
        Log::Warning("Missing " + what + " \"" + path + "\".");
    }
}

bool Resources::ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) const {
    return engine::ReadFile(path, out);
}

// An empty result means the name was refused. The file is not looked for, so a non-empty path may
// lead to nothing.
std::filesystem::path Resources::FullPath(std::string_view fileName) const {
    std::string name;
    if (!Normalize(fileName, name)) return {};
    return _contentDir / name;
}

// Gathers page names in a set first, so an atlas page shared by many matching sprites is requested
// once. Returns how many fetches this call started, not how many pages matched.
int Resources::PreloadUnder(std::initializer_list<std::string_view> prefixes) {
    std::set<std::string> pages;
    for (std::string_view prefix : prefixes) {
        for (const auto& [path, entry] : _atlasSprites) {
            // A plain text comparison that does not stop at folder borders: "Item" also matches
            // "ItemDoll3/Girl". The loose pictures below need a folder of exactly that name.
            if (path.compare(0, prefix.size(), prefix) == 0) {
                pages.insert(entry.page);
            }
        }
        // Loose pictures (and pages) in a folder of that name.
        std::error_code ec;
        const auto folder = _contentDir / std::string(prefix);
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (!file.is_regular_file(ec) || file.path().extension() != ".png") continue;
            const std::string name =
                std::filesystem::relative(file.path(), _contentDir, ec).generic_string();
            pages.insert(name);
        }
    }
    int fetching = 0;
    for (const std::string& name : pages) {
        // The texture map keeps the page alive while its fetch runs, even though no sprite uses it
        // yet. Calling ReleaseUnused before then would drop it.
        std::shared_ptr<Texture> texture = TextureFor(name, true);
        auto* page = dynamic_cast<PageTexture*>(texture.get());
        if (!page || page->Resident() || page->Fetching()) continue;
        _cache->FetchAhead(*page);
        // FetchAhead may decline, for example when a picture has no page file, so the count goes
        // by whether a fetch is really under way.
        fetching += page->Fetching() ? 1 : 0;
    }
    return fetching;
}

// Expects a path that is already normalized. Each variant of a file is a texture of its own with
// its own memory.
std::shared_ptr<Texture> Resources::TextureFor(const std::string& fileName, bool logMissing,
                                               bool grey, int halvings) {
    // "a.png" with two halvings is kept as "a.png (1/4)", and its grey form as "a.png (grey)".
    // Grey wins when both are asked for, and the halvings are then set to 0 below to match the
    // key.
    const std::string key = grey           ? fileName + " (grey)"
                            : halvings > 0 ? fileName + " (1/" + std::to_string(1 << halvings) + ")"
                                           : fileName;
    if (auto it = _textures.find(key); it != _textures.end()) return it->second;
    const std::filesystem::path full = _contentDir / fileName;
    // A damaged picture is probed (and reported) once, not again for every sprite on it.
    if (_unreadable.count(fileName)) return nullptr;
    PictureSource source = ProbePicture(full);
    if (!source.Valid()) {
        std::error_code ec;
        // A file that exists but cannot be used is remembered and always reported. One that is
        // absent is not remembered, so it is found if it turns up later, and it is logged only
        // when the caller wants that.
        if (std::filesystem::is_regular_file(full, ec)) {
            _unreadable.insert(fileName);
            LogMissingOnce("readable picture", fileName);
        } else if (logMissing) {
            LogMissingOnce("picture", fileName);
        }
        return nullptr;
    }
    source.grey = grey;
    source.halvings = grey ? 0 : halvings;
    std::shared_ptr<Texture> texture = _cache->Make(_cache, std::move(source), key);
    _textures.emplace(key, texture);
    return texture;
}

void Resources::DecodeNow(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    // Every page fetched side by side first, then each one waited for.
    for (const auto& sprite : sprites) {
        if (auto* page = sprite ? dynamic_cast<PageTexture*>(sprite->texture.get()) : nullptr) {
            // Sprites on the same page may repeat it here: FetchAhead does nothing for a page
            // already in flight or resident.
            _cache->FetchAhead(*page);
        }
    }
    for (const auto& sprite : sprites) {
        // Waits for the page's fetch, or decodes it on this thread when no fetch was started. The
        // texture returned is not needed; it stays with the page.
        if (sprite && sprite->texture) sprite->texture->Backing();
    }
}

// Expects a normalized path. An atlas entry wins over a loose PNG of the same path. Failures are
// not stored, so a later call looks again.
std::shared_ptr<Sprite> Resources::MakeSprite(const std::string& path, bool logMissing) {
    if (auto it = _sprites.find(path); it != _sprites.end()) return it->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->name = NameOf(path);
    if (auto it = _atlasSprites.find(path); it != _atlasSprites.end()) {
        const AtlasSprite& entry = it->second;
        sprite->texture = TextureFor(entry.page, true);
        if (!sprite->texture) return nullptr;
        // On a page 1024 wide, a sprite at x 1000 with width 50 would end at 1050 and read past
        // the picture, so it is refused. This can happen when a manifest and its page do not
        // match.
        if (entry.rect.x + entry.rect.width > static_cast<float>(sprite->texture->Width()) ||
            entry.rect.y + entry.rect.height > static_cast<float>(sprite->texture->Height())) {
            LogMissingOnce("sprite inside its page", path);
            return nullptr;
        }
        sprite->rect = entry.rect;
        sprite->pivot = entry.pivot;
        std::copy(std::begin(entry.border), std::end(entry.border), sprite->border);
    } else {
        // The lookup stays silent about an absent file, because the miss is reported below under
        // the sprite's own path.
        sprite->texture = TextureFor(path + ".png", false);
        if (!sprite->texture) {
            if (logMissing) LogMissingOnce("sprite", path);
            return nullptr;
        }
        // A loose picture is one sprite covering all of it, with the default centred pivot and no
        // border.
        sprite->rect = {0, 0, static_cast<float>(sprite->texture->Width()),
                        static_cast<float>(sprite->texture->Height())};
    }
    _sprites.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    std::string normalized;
    if (!Normalize(path, normalized)) {
        LogMissingOnce("sprite (not a resource path)", std::string(path));
        return nullptr;
    }
    return MakeSprite(normalized, true);
}

// Looks only for an entry or a file and logs nothing. LoadSprite can still return null after a
// true, when the picture is damaged or the sprite lies outside its page.
bool Resources::HasSprite(std::string_view path) {
    std::string normalized;
    if (!Normalize(path, normalized)) return false;
    if (_sprites.count(normalized) || _atlasSprites.count(normalized)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(_contentDir / (normalized + ".png"), ec);
}

// The listing is made once for each folder and kept, even when empty, so files added afterwards
// are not seen. A folder that cannot be opened gives an empty list.
const std::vector<std::string>& Resources::LoosePicturesIn(const std::string& folder) {
    auto it = _looseFolders.find(folder);
    if (it != _looseFolders.end()) return it->second;
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path dir = folder.empty() ? _contentDir : _contentDir / folder;
    for (auto entry = std::filesystem::directory_iterator(dir, ec);
         !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
        const std::string file = entry->path().filename().string();
        if (!EndsWith(file, ".png") || !entry->is_regular_file(ec)) continue;
        const std::string rel = folder.empty() ? file : JoinPath(folder, file);
        if (_pages.count(rel)) continue;  // atlas pages are not sprites of their own
        // The ending tested above is four characters long, so "hat.png" becomes "hat".
        names.push_back(file.substr(0, file.size() - 4));
    }
    return _looseFolders.emplace(folder, std::move(names)).first->second;
}

// Takes only sprites directly in the folder, not those in folders below it. Sprites that cannot be
// made are left out of the result and, when the caller passes a list, reported there.
std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(
    std::string_view folder, std::vector<UnusableSprite>* unusable) {
    std::vector<std::shared_ptr<Sprite>> result;
    std::string normalized;
    if (!Normalize(folder, normalized)) {
        LogMissingOnce("sprite folder (not a resource path)", std::string(folder));
        return result;
    }
    // The set merges atlas and loose names, so a name found in both appears once, and it fixes the
    // order: byte by byte, "Item10" comes before "Item2".
    std::set<std::string> names;  // std::string compares byte-wise
    if (auto it = _atlasFolders.find(normalized); it != _atlasFolders.end()) names = it->second;
    for (const std::string& name : LoosePicturesIn(normalized)) names.insert(name);
    for (const std::string& name : names) {
        const std::string path = JoinPath(normalized, name);
        if (auto sprite = MakeSprite(path, true)) {
            result.push_back(std::move(sprite));
        } else if (unusable) {
            // Names the file to blame: the shared page for an atlas sprite, its own PNG for a
            // loose one.
            auto atlas = _atlasSprites.find(path);
            unusable->push_back(
                {name, atlas != _atlasSprites.end() ? atlas->second.page : path + ".png"});
        }
    }
    // Only a folder with no names at all counts as missing. One whose sprites all failed has had
    // its faults logged already.
    if (names.empty()) LogMissingOnce("sprite folder", normalized);
    return result;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::string normalized;
    if (!Normalize(path, normalized)) {
        LogMissingOnce("text (not a resource path)", std::string(path));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The first form that can be read wins, so with both "a.json" and "a.txt" present, "a" gives
    // the JSON. The empty ending comes last and lets a full file name such as "notes.txt" work
    // too.
    for (const char* ext : {".json", ".txt", ""}) {
        const std::filesystem::path full = _contentDir / (normalized + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(full, ec) && ReadFile(full, bytes)) {
            return std::string(bytes.begin(), bytes.end());
        }
    }
    LogMissingOnce("text", normalized);
    return std::nullopt;
}

// Takes the exact file name with its ending, unlike LoadText. A refused name, an absent file and a
// failed read all give the same log line and no value.
std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view fileName) {
    std::string normalized;
    std::vector<uint8_t> bytes;
    std::error_code ec;
    if (!Normalize(fileName, normalized) ||
        !std::filesystem::is_regular_file(_contentDir / normalized, ec) ||
        !ReadFile(_contentDir / normalized, bytes)) {
        LogMissingOnce("file", std::string(fileName));
        return std::nullopt;
    }
    return bytes;
}

std::filesystem::path Resources::SkeletonPath(std::string_view name) {
    std::string normalized;
    if (!Normalize(name, normalized) || normalized.find('/') != std::string::npos) {
        LogMissingOnce("skeleton (not a name)", std::string(name));
        return {};
    }
    // The name is used twice, for the folder and the file: "Girl" leads to
    // "Skeleton/Girl/Girl.json". That is why a name with a slash is refused above.
    std::filesystem::path path = _contentDir / "Skeleton" / normalized / (normalized + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        LogMissingOnce("skeleton", normalized);
        return {};
    }
    return path;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view fileName) {
    std::string normalized;
    if (!Normalize(fileName, normalized)) {
        LogMissingOnce("picture (not a resource path)", std::string(fileName));
        return nullptr;
    }
    return TextureFor(normalized, true);
}

std::shared_ptr<Texture> Resources::LoadGreyTexture(std::string_view fileName) {
    std::string normalized;
    if (!Normalize(fileName, normalized)) {
        LogMissingOnce("picture (not a resource path)", std::string(fileName));
        return nullptr;
    }
    return TextureFor(normalized, true, true);
}

std::shared_ptr<Texture> Resources::LoadReducedTexture(std::string_view fileName, int halvings) {
    std::string normalized;
    if (!Normalize(fileName, normalized)) {
        LogMissingOnce("picture (not a resource path)", std::string(fileName));
        return nullptr;
    }
    // Three halvings, an eighth of each side, is the limit: 5 is taken as 3, and -1 as 0. With 0
    // the key is the plain file name, so the caller shares the full-size texture.
    return TextureFor(normalized, true, false, std::clamp(halvings, 0, 3));
}

std::vector<std::string> Resources::AtlasSpritePaths() const {
    std::vector<std::string> paths;
    paths.reserve(_atlasSprites.size());
    for (const auto& [path, sprite] : _atlasSprites) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A use count of 1 means that only the map still holds the object. Sprites go first, because each
// one holds its texture; the other way round, textures used only by dropped sprites would survive
// until the next call.
void Resources::ReleaseUnused() {
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        it = it->second.use_count() == 1 ? _sprites.erase(it) : std::next(it);
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Erasing the last reference destroys the page, which takes itself out of the cache's
        // totals.
        it = it->second.use_count() == 1 ? _textures.erase(it) : std::next(it);
    }
}

}  // namespace engine
