// Automation scripts: every line either a step or an error naming it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const app::ParsedScript parsed =
        app::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (parsed.error && parsed.error->line < 1) std::abort();
    for (const app::ScriptStep& step : parsed.steps) {
        if (step.line < 1) std::abort();
    }
    return 0;
}
