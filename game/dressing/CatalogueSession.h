#pragma once
#include "game/data/Configs.h"

class CatalogueBtn;
class ItemBtn;

// What the catalogue (item buttons, tab buttons, the background layers) needs of the running
// dress-up session (GamePlay): its mode and battle theme, the tap counter, the selection of the
// item grid and the switch of the open tab. The session registers itself while it exists
// (SetCurrent(this) when created, SetCurrent(nullptr) or its destruction when it goes); without
// one the buttons only play their click sound and a tab does not open.
class CatalogueSession {
  public:
    virtual ~CatalogueSession();

    // The session of this run, or null.
    static CatalogueSession* Current();
    static void SetCurrent(CatalogueSession* session);

    // GamePlay._gameMode.
    virtual Configs::GAME_MODE GameMode() const = 0;
    // GamePlay.IndexBgBattle: the battle theme, which picks the battle hint.
    virtual int IndexBgBattle() const = 0;
    // GamePlay._choiceItemCount (ChoiceItemCount), read and written by every item tap.
    virtual int ChoiceItemCount() const = 0;
    virtual void SetChoiceItemCount(int value) = 0;
    // The chosen item button becomes the selected one: the previous one loses its border, the
    // session counts it for battle and checks it against the cosplay target.
    virtual void SelectItemPreview(ItemBtn* itemBtn, bool isCountItemBattle,
                                   bool isUpdateProgressCosplay) = 0;
    // A worn item was tapped again: the grid's first button is chosen when it is a "none" one.
    virtual void HandleSelectBackItemNone() = 0;
    // Fills the item grid with the category's items.
    virtual void LoadItemButton(Configs::ITEM_TYPE itemType) = 0;
    // The tab becomes the open one (after LoadItemButton).
    virtual void ChangeCatalogueBtn(CatalogueBtn* btn) = 0;
    // GamePlay._currentCatalogueBtn: the open tab, or null.
    virtual CatalogueBtn* CurrentCatalogueBtn() const = 0;
};
