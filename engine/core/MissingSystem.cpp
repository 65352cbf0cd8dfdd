/*
 * Logs one error that names the type, then prints it to stderr and aborts unless NDEBUG is
 * defined; with NDEBUG, control returns to the caller.
 */
#include "engine/core/MissingSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void ReportMissingSystem(std::string_view typeName) {
    const std::string message = std::string(typeName) +
                                " is not installed: the run's set-up (the Engine's constructor or "
                                "the game's run set-up) must install it before it is looked up.";
    Log::Error(message);
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
}

}  // namespace engine
