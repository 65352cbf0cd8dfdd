#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

class DollController;

// The girl and the boy of one couple on screen: which of them is being dressed, and the
// couple-wide operations the screens use (set up for a mode, load outfits, reset, dress at
// random or from item sets, swap, count and report what is worn).
class CoupleDollController : public engine::Component {
  public:
    engine::Ref<DollController> dollGirl;
    engine::Ref<DollController> dollBoy;

    CoupleDollController() = default;
    // The scene's wiring: the dolls' places are taken when the component is created.
    CoupleDollController(DollController* girl, DollController* boy);

    void Awake() override;

    void InitDoll(Configs::GAME_MODE mode, int indexDollEdit, DollType dollType);
    void InitDataCoupleDoll(const std::vector<std::string>& girlData,
                            const std::vector<std::string>& boyData);
    void InitDataSingleDoll(const std::vector<std::string>& data, DollType dollType);
    // Both dolls' item colours as the other couple's dolls have them (a couple shown again on
    // another screen); a doll missing on either side is left as it is.
    void CopyColorsFrom(const CoupleDollController& other);
    void ResetSkinCoupleDoll();
    void RandomSkinCouple();
    void RandomSkinSetHome();
    void RandomSkinSetVersus();
    void LoadDataFirst();
    void RefrshUI(bool isRunFxScale);
    void SwapDoll();
    void ChooseDollGirl();
    void ChooseDollBoy();
    void ResetPositionDoll(Configs::GAME_MODE mode);
    void ShowHideDoll(Configs::GAME_MODE mode, DollType dollType);

    DollController* GetDoll() const;
    bool IsChooseDollGirl() const { return _isChooseDollGirl; }
    int GetIndexDollEdit() const { return _indexDollEdit; }
    DollController* GetDollGirl() const;
    DollController* GetDollBoy() const;

    // Items worn by both dolls, without the nose, the "none" items and the default items 01
    // of the must-have categories.
    int GetTotalItemChoosed() const;
    static int CountItemsChoosed(const std::vector<std::string>& dollData);
    void LogEventItemsUsed() const;
    // The worn-item event names of one doll's data, in sending order.
    static std::vector<std::string> ItemsUsedEvents(const std::vector<std::string>& dollData,
                                                    DollType dollType);

    float DollGirlPosX() const { return _dollGirlPosX; }
    float DollBoyPosX() const { return _dollBoyPosX; }

  private:
    void AfterDollChosen();

    engine::Ref<DollController> _dollChoosen;
    bool _isChooseDollGirl = true;
    int _indexDollEdit = -1;
    float _dollGirlPosX = 0;
    float _dollBoyPosX = 0;
};
