#pragma once

namespace QuillmereSDK {

class SponsorBreak;

// The sponsor break's screen: its own top-level canvas above every other canvas, a dark
// backdrop that catches every tap, a card with the sponsor's message, the countdown badge and
// the close button.
class SponsorBreakLayout {
  public:
    static SponsorBreak* Build();
};

}  // namespace QuillmereSDK
