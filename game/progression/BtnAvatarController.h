#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class PopupAvatarController;

// One avatar of the picker; the tick marks the current one.
class BtnAvatarController : public engine::Component {
  public:
    engine::Ref<engine::Image> _imgAvatar;
    engine::Ref<engine::GameObject> _tickObject;
    engine::Ref<PopupAvatarController> _popupAvatarController;
    int _avatarIndex = 0;

    void Init(int avatarIndex, PopupAvatarController* popup);
    void ShowTick(int currentAvatarIndex);
    void OnClick();
};
