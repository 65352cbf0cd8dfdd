/*
 * Loads the game's read-only content from resource files and answers questions about it. Awake
 * loads the scene content (hints, new items, avatars, comments, filter colours, battle themes, tab
 * icons); Start loads the item previews and the set configurations of both dolls. The fixed
 * cosplay table takes two steps: LoadSceneContent keeps its text, and LoadFixedDataCosplay parses
 * it later, so the first has to run before the second. Without a current Resources object the
 * loaders find no text and no sprites, and the lists they rebuild stay empty or hold null sprites.
 */
#include "game/data/DataCenter.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/CategoryTable.h"
#include "game/data/JsonFields.h"

namespace {

std::optional<std::string> LoadText(const char* path) {
    engine::Resources* resources = engine::Resources::Current();
    return resources ? resources->LoadText(path) : std::nullopt;
}

// An empty path gives a null sprite without asking Resources, so callers can still add the result
// and keep their positions.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
    engine::Resources* resources = engine::Resources::Current();
    return resources && !path.empty() ? resources->LoadSprite(path) : nullptr;
}

// Wants exactly eight hex digits in the order rrggbbaa, without a prefix. from_chars stops quietly
// at the first character it can't use, so the end pointer is checked too: "FF00GG80" stops after
// four digits and is refused.
std::optional<engine::Color> ParseHexColor(std::string_view text) {
    if (text.size() != 8) {
        return std::nullopt;
    }
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + 8, value, 16);
    if (ec != std::errc() || ptr != text.data() + 8) {
        return std::nullopt;
    }
    return engine::Color::Hex(value);
}

// Lives as long as the program, because GetPreview returns a reference and needs something to
// refer to when a category has no list.
const DataCenter::SpriteList kNoSprites;

}  // namespace

void DataCenter::Awake() {
    LoadSceneContent();
}

void DataCenter::Start() {
    // The set loaders append to these lists, so without this reset a second Start would enter
    // every set twice.
    _listItemSetConfig = {};
    LoadPreview();
    LoadItemSetConfigGirl();
    LoadItemSetConfigBoy();
}

// Reads only the last two characters: "GirlNose26" gives 26 and "Item126" gives 26 as well, while
// "Nose7" gives nothing because "e" is no digit.
std::optional<int> DataCenter::ItemNumberOf(std::string_view spriteName) {
    if (spriteName.size() < 2) {
        return std::nullopt;
    }
    const char tens = spriteName[spriteName.size() - 2];
    const char ones = spriteName[spriteName.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return std::nullopt;
    }
    return (tens - '0') * 10 + (ones - '0');
}

const DataCenter::SpriteList& DataCenter::GetPreview(Configs::ITEM_TYPE itemType,
                                                     DollType dollType) const {
    const auto& lists = dollType == DollType::BOY ? previews.boy : previews.girl;
    const SpriteList* list = lists.Find(itemType);
    return list ? *list : kNoSprites;
}

const std::vector<engine::Resources::UnusableSprite>& DataCenter::UnreadablePreviews(
    Configs::ITEM_TYPE itemType, DollType dollType) const {
    static const std::vector<engine::Resources::UnusableSprite> kNone;
    const auto& lists = dollType == DollType::BOY ? _unreadable.boy : _unreadable.girl;
    const auto* list = lists.Find(itemType);
    return list ? *list : kNone;
}

// Rebuilds the sprite lists of both dolls and the record of sprites that couldn't be used.
// References obtained earlier from GetPreview or UnreadablePreviews shouldn't be kept across this
// call.
void DataCenter::LoadPreview() {
    engine::Log::Info("Load Preview Sprite");
    // Cheap: a sprite is its page's header and a rectangle; the item pages are decoded when the
    // catalogue first draws them.
    engine::Resources* resources = engine::Resources::Current();
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        auto& lists = *previews.Find(doll);
        auto& unreadable = *_unreadable.Find(doll);
        lists = {};
        unreadable = {};
        for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
            const auto category = static_cast<Configs::ITEM_TYPE>(c);
            SpriteList sprites;
            std::vector<engine::Resources::UnusableSprite> missing;
            if (resources) {
                sprites = resources->LoadAllSprites(CategoryTable::PreviewFolder(category, doll),
                                                    &missing);
            }
            lists.Set(category, std::move(sprites));
            // Stored only when there is something to report; otherwise UnreadablePreviews answers
            // with an empty list.
            if (!missing.empty()) {
                unreadable.Set(category, std::move(missing));
            }
        }
    }
    engine::Log::Info("Load Done Preview");
}

void DataCenter::LoadItemSetConfig(const char* path, std::vector<ItemSetConfigData>& into) {
    std::optional<std::string> text = LoadText(path);
    if (!text) {
        return;
    }
    for (ItemSetConfigData& data : ItemSetConfigData::ParseList(*text, path)) {
        into.push_back(std::move(data));
    }
}

void DataCenter::LoadItemSetConfigGirl() {
    LoadItemSetConfig(kItemSetGirlPath, _listItemSetConfig.girl);
}

void DataCenter::LoadItemSetConfigBoy() {
    LoadItemSetConfig(kItemSetBoyPath, _listItemSetConfig.boy);
}

// Parses the text that LoadSceneContent kept. If there is none, the list is emptied, so no older
// entries remain.
void DataCenter::LoadFixedDataCosplay() {
    listItemCosplay = fixedConfigItemCosplay
                          ? ListItemCosplay::Parse(*fixedConfigItemCosplay, kFixedCosplayPath)
                          : ListItemCosplay{};
}

bool DataCenter::IsItemNew(DollType dollType, Configs::ITEM_TYPE itemType, int itemId) const {
    const auto& configs =
        dollType == DollType::BOY ? itemNewSO.listItemBoyNew : itemNewSO.listItemGirlNew;
    for (const ItemNewConfig& config : configs) {
        if (config.itemType != itemType) {
            continue;
        }
        for (int id : config.listItemId) {
            if (id == itemId) {
                return true;
            }
        }
        // The first entry of a category settles the answer, so all new items of a category belong
        // in one entry; a second one wouldn't be searched.
        return false;
    }
    return false;
}

void DataCenter::LoadSceneContent() {
    // The sprites named here (hints, avatars, battle art, tab icons) cost no decoding: their
    // pages are decoded when a screen first draws them, so the first frame never waits for them.
    if (std::optional<std::string> text = LoadText(HintBattleSO::kResourcePath)) {
        hintBattleSO = HintBattleSO::Parse(*text, HintBattleSO::kResourcePath);
    }
    // When the text can't be loaded, itemNewSO keeps its current value, unlike the lists below,
    // which are cleared first.
    if (std::optional<std::string> text = LoadText(ItemNewSO::kResourcePath)) {
        itemNewSO = ItemNewSO::Parse(*text, ItemNewSO::kResourcePath);
    }
    fixedConfigItemCosplay = LoadText(kFixedCosplayPath);

    _listAvatar.clear();
    if (std::optional<std::string> text = LoadText(kAvatarPath)) {
        if (auto doc = JsonFields::ParseObject(*text, kAvatarPath)) {
            const JsonFields::Json* list = JsonFields::Member(*doc, "listAvatar");
            if (list && list->is_array()) {
                // Null entries keep their place: the position is the stored avatar index.
                for (const auto& path : *list) {
                    _listAvatar.push_back(path.is_string() ? LoadSprite(path.get<std::string>())
                                                           : nullptr);
                }
            }
        }
    }

    _commentData.clear();
    if (std::optional<std::string> text = LoadText(kCommentPath)) {
        if (auto doc = JsonFields::ParseObject(*text, kCommentPath)) {
            const JsonFields::Json* list = JsonFields::Member(*doc, "commentData");
            if (list && list->is_array()) {
                for (const auto& comment : *list) {
                    // Entries that aren't text are dropped and the later ones move up, unlike the
                    // avatars above, whose positions matter.
                    if (comment.is_string()) {
                        _commentData.push_back(comment.get<std::string>());
                    }
                }
            }
        }
    }

    // One place per FilterColor value, so a filter that the file doesn't mention stays clear. If
    // the file names a filter twice, the later colour wins.
    ListColorFilter.assign(5, engine::Color::Clear());
    if (std::optional<std::string> text = LoadText(kColorFilterPath)) {
        if (auto doc = JsonFields::ParseObject(*text, kColorFilterPath)) {
            const JsonFields::Json* list = JsonFields::Member(*doc, "ListColorFilter");
            if (list && list->is_array()) {
                for (const auto& entry : *list) {
                    std::optional<FilterColor> filter = ParseFilterColor(
                        JsonFields::String(entry, "filterColor", kColorFilterPath));
                    std::optional<engine::Color> color =
                        ParseHexColor(JsonFields::String(entry, "color", kColorFilterPath));
                    if (!filter || !color) {
                        engine::Log::Warning(
                            "An entry of " + std::string(kColorFilterPath) +
                            " has no known filter or no rrggbbaa colour; skipped.");
                        continue;
                    }
                    // The index fits the list because ParseFilterColor only returns values from 0
                    // to 4.
                    ListColorFilter[static_cast<size_t>(*filter)] = *color;
                }
            }
        }
    }

    ListSpriteBgBattle.clear();
    ListSpriteNameBgBattle.clear();
    if (std::optional<std::string> text = LoadText(kBattleThemePath)) {
        if (auto doc = JsonFields::ParseObject(*text, kBattleThemePath)) {
            const JsonFields::Json* list = JsonFields::Member(*doc, "listBattleTheme");
            if (list && list->is_array()) {
                for (const auto& entry : *list) {
                    // Both lists grow by one for each entry, even when a sprite is null, so the
                    // same position in both belongs to the same theme.
                    ListSpriteBgBattle.push_back(
                        LoadSprite(JsonFields::String(entry, "spriteBgBattle", kBattleThemePath)));
                    ListSpriteNameBgBattle.push_back(LoadSprite(
                        JsonFields::String(entry, "spriteNameBgBattle", kBattleThemePath)));
                }
            }
        }
    }

    engine::Resources* resources = engine::Resources::Current();
    listSpriteButtonTab = resources ? resources->LoadAllSprites(kTabIconFolder) : SpriteList{};
    listSpriteButtonTabChristmas =
        resources ? resources->LoadAllSprites(kTabIconChristmasFolder) : SpriteList{};
}
