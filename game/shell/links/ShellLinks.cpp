/*
 * Fetches the current engine's ShellLinks; callers must check for null.
 */
#include "game/shell/links/ShellLinks.h"

#include <memory>

#include "engine/core/Engine.h"

ShellLinks* ShellLinks::Get() {
    return engine::SystemOf<ShellLinks>();
}
