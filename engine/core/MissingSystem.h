#pragma once
#include <string_view>

namespace engine {

// A lookup found no system of the type named: the run's set-up did not install it, which is a
// fault of the set-up, never a reason to make one on the spot (the order systems run in would
// then depend on what was used first). Debug builds stop here with the type's name; release
// builds log an error and the caller goes on with its safe result.
void ReportMissingSystem(std::string_view typeName);

}  // namespace engine
