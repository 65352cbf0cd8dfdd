#pragma once
#include "engine/core/Singleton.h"

// The object of the main scene that the screens reached from home and from the session (the
// gallery, the cosplay list, the battle background chooser, the photo, versus and result
// screens) are built under. They are found by identity in the ScreenRegistry, not here.
class TransactionScene : public Singleton<TransactionScene> {};
