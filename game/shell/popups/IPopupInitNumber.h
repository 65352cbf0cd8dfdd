#pragma once

// A popup initialised with one number when the popup hub opens it: the battle hint's index,
// the diamonds received.
class IPopupInitNumber {
  public:
    virtual ~IPopupInitNumber() = default;
    virtual void Init(int number) = 0;
};
