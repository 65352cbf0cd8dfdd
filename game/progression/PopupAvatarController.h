#pragma once
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class BtnAvatarController;

// The avatar picker: one button per avatar picture, spawned from the pool on the first
// opening; a tap chooses that avatar for the profile and home.
class PopupAvatarController : public Popup, public IPopupInit {
  public:
    engine::Ref<engine::Image> _imgCurrentAvatar;
    engine::ObjectTemplate _btnAvatarTemplate;
    // The scroll list's content, where the buttons go.
    engine::Ref<engine::GameObject> scrAvatars;
    std::vector<engine::Ref<BtnAvatarController>> _listBtnAvatar;

    void Init() override;
    void RefreshUI();
    void ChooseAvatar(int avatarIndex);

  private:
    void SpawnButtons();
};
