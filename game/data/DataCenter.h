#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/data/Configs.h"
#include "game/data/HintBattleSO.h"
#include "game/data/ItemNewSO.h"
#include "game/data/ItemSetConfigData.h"
#include "game/data/ItemTypeDictionary.h"
#include "game/data/ListItemCosplay.h"
#include "game/data/PerDoll.h"

// The game's read-only content: the preview sprites of every item (which are the catalogue:
// position k of a category's previews is catalogue position k everywhere), the item sets, the
// cosplay table, the new items, the battle hints and the art and texts several screens share.
class DataCenter : public Singleton<DataCenter> {
  public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    // Content resources of the shared art and texts.
    static constexpr const char* kItemSetGirlPath = "Json/ItemSetConfigGirl";
    static constexpr const char* kItemSetBoyPath = "Json/ItemSetConfigBoy";
    static constexpr const char* kFixedCosplayPath = "Json/FixedConfigItemCosplay";
    static constexpr const char* kAvatarPath = "Json/ListAvatar";
    static constexpr const char* kCommentPath = "Json/CommentData";
    static constexpr const char* kColorFilterPath = "Json/ListColorFilter";
    static constexpr const char* kBattleThemePath = "Json/BattleTheme";
    // Tab icons: every sprite of the folder in ascending name order, one per category.
    static constexpr const char* kTabIconFolder = "Ui/TabIcon";
    static constexpr const char* kTabIconChristmasFolder = "Ui/TabIconChristmas";

    HintBattleSO hintBattleSO;
    SpriteList _listAvatar;
    std::vector<std::string> _commentData;
    SpriteList listSpriteButtonTab;
    SpriteList listSpriteButtonTabChristmas;
    // One colour per FilterColor, in enum order.
    std::vector<engine::Color> ListColorFilter;
    SpriteList ListSpriteBgBattle;
    SpriteList ListSpriteNameBgBattle;
    // The text of the fixed cosplay table; nothing when the content lacks it.
    std::optional<std::string> fixedConfigItemCosplay;
    ItemNewSO itemNewSO;
    ListItemCosplay listItemCosplay;
    // The previews per doll and category; ListDataGirlPreview and ListDataBoyPreview are the
    // design's names for its halves.
    PerDoll<ItemTypeDictionary<SpriteList>> previews;
    ItemTypeDictionary<SpriteList>& ListDataGirlPreview = previews.girl;
    ItemTypeDictionary<SpriteList>& ListDataBoyPreview = previews.boy;

    const std::vector<ItemSetConfigData>& ListItemSetConfigGirl() const {
        return _listItemSetConfig.girl;
    }
    const std::vector<ItemSetConfigData>& ListItemSetConfigBoy() const {
        return _listItemSetConfig.boy;
    }
    // The girl's sets for GIRL, the boy's for every other doll type.
    const std::vector<ItemSetConfigData>& ListItemSetConfig(DollType dollType) const {
        return dollType == DollType::GIRL ? _listItemSetConfig.girl : _listItemSetConfig.boy;
    }

    // When created: the fields the scene sets are read from the content tables.
    void Awake() override;
    // First frame: empty item-set lists, then the previews and both item-set tables.
    void Start() override;

    // The previews of a category of the boy (BOY) or of the girl (any other value); empty for
    // a category outside 0-22 or before the previews are loaded.
    const SpriteList& GetPreview(Configs::ITEM_TYPE itemType, DollType dollType) const;
    // Previews the content lists for a category but could not give this run (a missing or
    // damaged picture); the catalogue positions of the others then differ from a whole start.
    const std::vector<engine::Resources::UnusableSprite>& UnreadablePreviews(
        Configs::ITEM_TYPE itemType, DollType dollType) const;
    void LoadPreview();
    void LoadItemSetConfigGirl();
    void LoadItemSetConfigBoy();
    void LoadFixedDataCosplay();
    bool IsItemNew(DollType dollType, Configs::ITEM_TYPE itemType, int itemId) const;

    // Reads the scene-set fields (hints, avatars, comments, tab icons, filter colours, battle
    // backgrounds and titles, the fixed cosplay text, the new items) from the content.
    void LoadSceneContent();

    // The item number a preview's name ends in (its last two characters as a decimal number);
    // nothing when they are not two digits.
    static std::optional<int> ItemNumberOf(std::string_view spriteName);

  private:
    void LoadItemSetConfig(const char* path, std::vector<ItemSetConfigData>& into);

    PerDoll<std::vector<ItemSetConfigData>> _listItemSetConfig;
    PerDoll<ItemTypeDictionary<std::vector<engine::Resources::UnusableSprite>>> _unreadable;
};
