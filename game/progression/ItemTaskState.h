#pragma once

// Where a daily task stands: not yet done (a go button), done (claim), claimed.
enum class ItemTaskState : int { Go = 0, Claim = 1, Done = 2 };
