#pragma once

// What the ScreenRegistry needs of a screen to switch to it: show or hide its view, and say
// whether it is shown. Every registered screen implements it (directly or through the
// interface its callers know it by).
class IScreen {
  public:
    virtual ~IScreen() = default;
    // Only ScreenRegistry::Show (and the screen itself, when it hides itself) calls this.
    virtual void Show(bool isShow) = 0;
    virtual bool IsShown() const = 0;
};
