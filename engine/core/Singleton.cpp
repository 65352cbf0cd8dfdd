/*
 * Turns a compiler's type name into a bare class name, so that the mangled form of
 * engine::Scheduler gives Scheduler.
 */
#include "engine/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace detail {

std::string SingletonObjectName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace detail
