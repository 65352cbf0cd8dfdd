#pragma once
#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skin.h"
#include "engine/tween/Tween.h"
#include "game/data/Configs.h"
#include "game/data/ItemColors.h"
#include "game/data/ItemSetConfigData.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

// Owns one doll (a girl or a boy) and decides what it wears: one skin link per category
// (Folder/<Girl|Boy>FolderNN, e.g. FrontHair/GirlFrontHair05; only the last two characters, the
// item code, are ever read; "" wears nothing), composed on every change into one combined skin
// on the doll's skeleton. Every screen dresses dolls only through this component.
//
// A screen's layout adds it, then sets the references: SetAnim (the skeleton), blinskPos,
// fxTouch, dollType, and the hooks of the screens built on top of the doll (the background
// layers, the dress-up session's catalogue, the home screen's hearts), which stay empty where
// that screen is not. A doll never applies its
// links by itself: the screen calls SetDollData, ResetSkin, SetSkinById, an item-set or random
// operation, or ChangeSkin before the doll is shown.
class DollController : public engine::Component {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;

    static constexpr const char* kCombinedSkinName = "character-anim-skin";
    static constexpr const char* kEventHeart = "EventHeart";
    // The remote switch of the seasonal look, which also colours the home screen's hearts.
    static constexpr const char* kRemoteThemeChristmas = "ui_theme_christmas";
    static constexpr engine::Color kHeartColorChristmas{1.0f, 0.460951f, 0.460951f, 1.0f};
    static constexpr engine::Color kHeartColor{0.993123f, 0.437736f, 1.0f, 1.0f};
    // The reaction face: eyes, eyebrows and mouth of this item code, for this long.
    static constexpr const char* kReactionCode = "50";
    static constexpr float kReactionSeconds = 1.0f;
    // The "pop": up to this times the base scale and back, each half this long.
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopSeconds = 0.2f;
    // A random outfit changes this many categories beyond the mixed ones: 5, 6 or 7.
    static constexpr int kMinExtraCategories = 5;
    static constexpr int kMaxExtraCategories = 7;

    // What this doll needs of its background controller (built with the background layers):
    // its object, which ShowHideBackground shows and hides, and its UpdateBackground(listData,
    // doll, isChooseItem). Absent (both empty) until that controller links itself.
    struct BackgroundLink {
        engine::Ref<engine::GameObject> object;
        std::function<void(const std::vector<std::string>& listData, DollController& doll,
                           bool isChooseItem)>
            UpdateBackground;
    };

    // ---- The 23 category links by their design names, over one array in ITEM_TYPE order ----
    std::string& skin() { return _links[static_cast<size_t>(ITEM_TYPE::SKIN)]; }
    const std::string& skin() const { return _links[static_cast<size_t>(ITEM_TYPE::SKIN)]; }
    std::string& eye() { return _links[static_cast<size_t>(ITEM_TYPE::EYE)]; }
    const std::string& eye() const { return _links[static_cast<size_t>(ITEM_TYPE::EYE)]; }
    std::string& eyebrow() { return _links[static_cast<size_t>(ITEM_TYPE::EYEBROW)]; }
    const std::string& eyebrow() const { return _links[static_cast<size_t>(ITEM_TYPE::EYEBROW)]; }
    std::string& frontHair() { return _links[static_cast<size_t>(ITEM_TYPE::FRONT_HAIR)]; }
    const std::string& frontHair() const {
        return _links[static_cast<size_t>(ITEM_TYPE::FRONT_HAIR)];
    }
    std::string& backHair() { return _links[static_cast<size_t>(ITEM_TYPE::BACK_HAIR)]; }
    const std::string& backHair() const {
        return _links[static_cast<size_t>(ITEM_TYPE::BACK_HAIR)];
    }
    std::string& nose() { return _links[static_cast<size_t>(ITEM_TYPE::NOSE)]; }
    const std::string& nose() const { return _links[static_cast<size_t>(ITEM_TYPE::NOSE)]; }
    std::string& mouth() { return _links[static_cast<size_t>(ITEM_TYPE::MOUTH)]; }
    const std::string& mouth() const { return _links[static_cast<size_t>(ITEM_TYPE::MOUTH)]; }
    std::string& cheeks() { return _links[static_cast<size_t>(ITEM_TYPE::CHEEKS)]; }
    const std::string& cheeks() const { return _links[static_cast<size_t>(ITEM_TYPE::CHEEKS)]; }
    std::string& leftHand() { return _links[static_cast<size_t>(ITEM_TYPE::LEFT_HAND)]; }
    const std::string& leftHand() const {
        return _links[static_cast<size_t>(ITEM_TYPE::LEFT_HAND)];
    }
    std::string& rightHand() { return _links[static_cast<size_t>(ITEM_TYPE::RIGHT_HAND)]; }
    const std::string& rightHand() const {
        return _links[static_cast<size_t>(ITEM_TYPE::RIGHT_HAND)];
    }
    std::string& outfit() { return _links[static_cast<size_t>(ITEM_TYPE::OUTFIT)]; }
    const std::string& outfit() const { return _links[static_cast<size_t>(ITEM_TYPE::OUTFIT)]; }
    std::string& necklace() { return _links[static_cast<size_t>(ITEM_TYPE::NECKLACE)]; }
    const std::string& necklace() const { return _links[static_cast<size_t>(ITEM_TYPE::NECKLACE)]; }
    std::string& choker() { return _links[static_cast<size_t>(ITEM_TYPE::CHOKER)]; }
    const std::string& choker() const { return _links[static_cast<size_t>(ITEM_TYPE::CHOKER)]; }
    std::string& mask() { return _links[static_cast<size_t>(ITEM_TYPE::MASK)]; }
    const std::string& mask() const { return _links[static_cast<size_t>(ITEM_TYPE::MASK)]; }
    std::string& earring() { return _links[static_cast<size_t>(ITEM_TYPE::EARRING)]; }
    const std::string& earring() const { return _links[static_cast<size_t>(ITEM_TYPE::EARRING)]; }
    std::string& blindfold() { return _links[static_cast<size_t>(ITEM_TYPE::BLINDFOLD)]; }
    const std::string& blindfold() const {
        return _links[static_cast<size_t>(ITEM_TYPE::BLINDFOLD)];
    }
    std::string& glasses() { return _links[static_cast<size_t>(ITEM_TYPE::GLASSES)]; }
    const std::string& glasses() const { return _links[static_cast<size_t>(ITEM_TYPE::GLASSES)]; }
    std::string& headdress() { return _links[static_cast<size_t>(ITEM_TYPE::HEADDRESS)]; }
    const std::string& headdress() const {
        return _links[static_cast<size_t>(ITEM_TYPE::HEADDRESS)];
    }
    std::string& wings() { return _links[static_cast<size_t>(ITEM_TYPE::WINGS)]; }
    const std::string& wings() const { return _links[static_cast<size_t>(ITEM_TYPE::WINGS)]; }
    std::string& scenery() { return _links[static_cast<size_t>(ITEM_TYPE::SCENERY)]; }
    const std::string& scenery() const { return _links[static_cast<size_t>(ITEM_TYPE::SCENERY)]; }
    std::string& plain() { return _links[static_cast<size_t>(ITEM_TYPE::PLAIN)]; }
    const std::string& plain() const { return _links[static_cast<size_t>(ITEM_TYPE::PLAIN)]; }
    std::string& pattern() { return _links[static_cast<size_t>(ITEM_TYPE::PATTERN)]; }
    const std::string& pattern() const { return _links[static_cast<size_t>(ITEM_TYPE::PATTERN)]; }
    std::string& gradient() { return _links[static_cast<size_t>(ITEM_TYPE::GRADIENT)]; }
    const std::string& gradient() const { return _links[static_cast<size_t>(ITEM_TYPE::GRADIENT)]; }

    // Anchor whose child number i (i = 0…18) marks where the sparkle shows for category i.
    engine::Ref<engine::GameObject> blinskPos;
    // The sparkle played when an item is chosen.
    engine::Ref<engine::ParticleSystem> fxTouch;
    DollType dollType = DollType::GIRL;
    bool isPlaySoundGirl1 = false;
    bool isPlaySoundBoy1 = false;

    // ---- Hooks into the dress-up session (GamePlay) and the home screen ----
    // The category of the session's open catalogue tab (GamePlay._currentCatalogueBtn); empty,
    // or returning nothing, when no session shows its catalogue.
    std::function<std::optional<ITEM_TYPE>()> currentCatalogueType;
    // GamePlay.UpdateSelectItemPreview: marks grid item indexItemUpdate of the open tab.
    std::function<void(int indexItemUpdate)> updateSelectItemPreview;
    // The home screen's heart particles (its heartParticle), which the skeleton event
    // EventHeart colours and plays; null on every other screen.
    engine::Ref<engine::ParticleSystem> homeHeartParticle;

    DollController();

    // ---- References set by the layout ----
    // The skeleton renderer; HandleEvent follows its animation state's events.
    void SetAnim(engine::SkeletonGraphic* anim);
    engine::SkeletonGraphic* GetAnim() const;
    void SetBackgroundController(BackgroundLink link) { _backgroundController = std::move(link); }
    const BackgroundLink& GetBackgroundController() const { return _backgroundController; }

    // ---- Dressing ----
    // Sets the category's link (types 0-22; any other sets nothing), recomposes, and clears
    // IsDefaultSkin.
    void ChangeSkin(const std::string& link, ITEM_TYPE type, bool isChooseItem);
    // Writes the default outfit into all 23 links; does not recompose.
    void SetDefaultSkin();
    // The default outfit, composed; IsDefaultSkin becomes true.
    void ResetSkin();
    // A uniform set: every worn must-have category (and the headdress) of item number id.
    void SetSkinById(int id);
    // Defaults, then every entry routed to the category whose Folder/<doll word> it contains
    // (in any order; entries of the other doll match nothing), composed.
    void SetDollData(const std::vector<std::string>& list);
    // The 23 links by ITEM_TYPE. The same list object is refilled on every call.
    std::vector<std::string>& GetDollData();
    bool CheckCurrentSkin(ITEM_TYPE type, const std::string& link) const;
    // Composes the combined skin from all 23 links, sets it on the skeleton with the slots back
    // to the setup pose, then lets the background controller redraw.
    void UpdateCabinedSkin(bool isChooseItem);
    bool IsDefaultSkin() const { return _isDefaultSkin; }
    // Puts back a look taken earlier with GetDollData (an undo step): all 23 links exactly as
    // given (a shorter list leaves the rest empty), one composition, and the default flag.
    void RestoreDollData(const std::vector<std::string>& links, bool isDefaultSkin);

    // ---- Item colours (swatches), kept beside the links ----
    // Set with the links they go with: loading an outfit (SetDollData) keeps them, the default
    // outfit (ResetSkin) takes them off. Each change is drawn from the next frame on.
    const ItemColors& GetColors() const { return _colors; }
    std::string GetColorText() const { return _colors.ToText(); }
    void SetColors(const ItemColors& colors);
    void SetColorText(std::string_view text) { SetColors(ItemColors::FromText(text)); }
    // Swatch n (0: the item's own colours) for a category with swatches; false otherwise.
    bool SetItemColor(ITEM_TYPE type, int swatch);

    // ---- Outfits from the catalogue and the item sets ----
    // The mixed categories plus 5-7 more of the shown tabs, each an unlocked or free item.
    void RandomSkin();
    void SetDollItemSetHome();
    // The Mix: a random item set; the categories in keep (the player's padlocks) stay exactly
    // as they are.
    void SetDollItemSetGameplay(const std::bitset<Configs::ITEM_TYPE_COUNT>& keep = {});
    // The battle opponent: a random item set plus 5-7 random categories, locks ignored.
    void SetDollItemSetVersus();
    // Null for a doll type other than GIRL or BOY, or when the type has no item sets.
    const ItemSetConfigData* RandomItemSetConfig() const;
    const ItemSetConfigData* GetItemSetConfigDataInRange() const;
    // The links of a set's pairs in order: the category's first preview name without its code,
    // plus the pair's code in two digits. A category without previews is left out (logged).
    std::vector<std::string> GetItemSetLinks(const ItemSetConfigData& set) const;
    void LoadDataFirst();

    // ---- Touch reactions ----
    void ShowBlinkEffect(ITEM_TYPE type);
    void RunFxScale();
    // The reaction face for kReactionSeconds, then the previous face and callback(true).
    void SetEffectCharracter(std::function<void(bool)> callback);
    void PlaySoundWhenTouch();
    void ShowHideBackground(bool show);
    void HandleEvent(const engine::TrackEntry& trackEntry, const engine::SkeletonEvent& e);

    void Awake() override;
    void OnDestroy() override;

    // The link field of a category; null outside 0-22.
    std::string* LinkOf(ITEM_TYPE type);
    const std::string* LinkOf(ITEM_TYPE type) const;
    // The categories the last random or versus outfit drew beyond the fixed ones, for tests
    // and the battle's opponent preview.
    const std::vector<ITEM_TYPE>& LastExtraCategories() const { return _lastExtraCategories; }
    // The skin names the last composition did not find as named (whether or not their fallback
    // was found): empty when the content has every skin the links ask for.
    const std::vector<std::string>& LastMissingSkins() const { return _lastMissing; }
    const engine::Vec3& BaseScale() const { return _baseScale; }
    const engine::Sequence& SeqScale() const { return _seqScale; }
    const std::vector<ITEM_TYPE>& ListTabAll() const { return _listTabAll; }

  private:
    // Looks the name up and adds it to the combined skin; a missing name is retried once with
    // its item code replaced by 01 (must-have categories) or 00 (optional ones).
    void AddSkin(std::string_view name, ITEM_TYPE category);
    // SetDollData's routing without the composition.
    void RouteDollData(const std::vector<std::string>& list);
    // "part/ + P + part + C" for the multi-skin categories.
    // Gives the slots of one found skin the colour of its category, or takes theirs off.
    void ApplyColorTo(const engine::Skin& skin, ITEM_TYPE category);
    // The colours on the slots of the skin composed now, without composing again.
    void ApplyColors();
    void AddPart(std::string_view slotFolder, std::string_view code, ITEM_TYPE category);
    void Subscribe();
    void Unsubscribe();
    // Draws n from kMin/kMaxExtraCategories and moves that many of pool into categories.
    void PickExtraCategories(std::vector<ITEM_TYPE>& pool, std::vector<ITEM_TYPE>& categories);
    std::optional<ITEM_TYPE> OpenCatalogueType() const;
    // The link of an item-set pair; empty (logged) when the category has no previews.
    std::string ItemSetLink(int type, int code) const;

    std::array<std::string, Configs::ITEM_TYPE_COUNT> _links;
    ItemColors _colors;
    // The category each slot's attachment came from in the last composition (-1: none).
    std::vector<int> _slotCategory;
    engine::Ref<engine::SkeletonGraphic> _anim;
    BackgroundLink _backgroundController;
    std::vector<std::string> _listData;
    bool _isDefaultSkin = false;
    engine::Vec3 _baseScale{1, 1, 1};
    engine::Sequence _seqScale;
    std::string _preNameSkin;
    std::vector<ITEM_TYPE> _listTabAll;

    engine::Skin _combinedSkin{kCombinedSkinName};
    std::string _name;          // scratch for the names of one composition
    std::string _fallbackName;  // scratch for a name's fallback
    std::set<std::string, std::less<>> _missingLogged;
    std::vector<ITEM_TYPE> _lastExtraCategories;
    std::vector<std::string> _lastMissing;
    // The graphic the event handler is subscribed to, and the subscription.
    engine::Ref<engine::SkeletonGraphic> _subscribed;
    engine::Connection _animEvents;
};
