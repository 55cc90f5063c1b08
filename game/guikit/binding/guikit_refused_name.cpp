// Names from data climbing out of the resource folders.
#include "game/guikit/binding/internal/guikit_refused_name.h"

#include "io/name.h"

namespace Game::Internal {

bool RefusedName(const xDebug::eWhere& where, const char* name)
{
    if (name == nullptr)
        return true;
    if (!xIo::ClimbsAboveRoot(name))
        return false;
    ReportError(where, string("The name leaves the resource folders: ") + name);
    return true;
}

}  // namespace Game::Internal
