#include "tests/support/TestLog.h"
