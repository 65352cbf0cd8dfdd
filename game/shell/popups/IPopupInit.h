#pragma once

// A popup whose initialisation takes no arguments (tasks, claim gift, profile, avatar,
// settings, free diamonds): the popup hub calls Init() each time it opens it.
class IPopupInit {
  public:
    virtual ~IPopupInit() = default;
    virtual void Init() = 0;
};
