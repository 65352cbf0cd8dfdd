#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class CatalogueSession;

// One tab of the dress-up screen's catalogue bar: its category's icon (everyday or seasonal),
// the border of the open tab; a tap opens its category in the item grid. The bar keeps its tabs
// for the whole run and sets them up again (Init) whenever it is rebuilt. The bar names the
// tab's object after its category (FRONT_HAIR).
class CatalogueBtn : public engine::Component {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;

    // The remote switch of the seasonal tab icons.
    static constexpr const char* kRemoteThemeChristmas = "ui_theme_christmas";
    // Action events are sent for this many tab taps of a run before the first saved dress-up.
    static constexpr int kMaxActionEvents = 20;

    static constexpr const char* kLockSprite = "Ui/Mark/Lock";
    // The padlock of an open category is drawn this faint.
    static constexpr float kUnlockedAlpha = 0.35f;

    // ---- Parts, set by the layout ----
    engine::Ref<engine::Image> imgCatalouge;
    // The Mix padlock in the tab's corner, named "Lock" + the category (LockOUTFIT).
    engine::Ref<engine::Image> imgLock;
    void SetParts(engine::GameObject* border, engine::GameObject* uiItem);

    // ---- Operations ----
    // Remembers the session, the category and the bar position; sets the icon; on the first
    // set-up hides the content (the scroll view shows it when it comes into view).
    void Init(ITEM_TYPE type, int catalogueIndex);
    // The tap (bound to the button by the layout): click sound, analytics, then opens the tab.
    void OnClickCatalogueBtn();
    // Opens this tab unless it is open already or there is no session.
    void HandleChangeCatalouge();
    // Icon = the category's entry of the seasonal or everyday tab icons, at native size.
    void UpdateImageCatalouge();
    // Shows or hides the border of the open tab.
    void MoveOn(bool on);
    // Shows or hides the content (the scroll view's visibility calls).
    void OnOffItemCatalogue(bool on);
    ITEM_TYPE GetCatalougeItemType() const { return _type; }
    // For the four background tabs: shows or hides the whole tab. Other tabs ignore it.
    void CheckHideCatalouge(bool show);

    int CatalogueIndex() const { return _catalogueIndex; }
    int InitCount() const { return _initCount; }
    bool IsMovedOn() const;

    static bool IsBackgroundTab(ITEM_TYPE type);

    // The padlock's tap: Mix leaves the category of the dressed doll as it is, or mixes it again.
    void OnClickLock();
    // Shows the dressed doll's padlock state; hidden where the session has no Mix (cosplay).
    void RefreshLock();
    bool IsLocked() const;

  private:
    engine::Ref<engine::GameObject> _border;
    engine::Ref<engine::GameObject> _uiItem;
    ITEM_TYPE _type = ITEM_TYPE::SKIN;
    CatalogueSession* _gameplay = nullptr;
    int _initCount = 0;
    int _catalogueIndex = 0;
};
