#pragma once
#include "game/progression/PopupGiftController.h"

// What a gift, a claim gift or a daily reward brought ("PopupGiftReceived"): the gift popup
// without its offer.
class PopupGiftReceivedController : public PopupGiftController {};
