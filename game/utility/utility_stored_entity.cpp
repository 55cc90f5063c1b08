// Entity references in stored blocks.
#include "game/utility/utility_stored_entity.h"

#include "base/console.h"
#include "base/debug.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Utility {

void StoreEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity)
{
    if (entity)
        writer[key] << xIo::xSdl::hex << int(entity->Id()) << xIo::xSdl::dec;
}

xEntity::eEntity* LoadEntity(xIo::xSdl::eReaderIterator& item, const char* className, const char* what)
{
    int id = -1;
    item >> id;
    xEntity::eEntity* entity = EntityOfStoredId(id);
    if (!entity)
        xConsole::eWriter(3) << className << "::Load() <" << what << " not found, id " << id << ">."
                             << xConsole::endl;
    return entity;
}

xEntity::eEntity* LoadEntityOrWarn(xIo::xSdl::eReaderIterator& item, const xDebug::eWhere& where, const char* text)
{
    int id = -1;
    item >> id;
    xEntity::eEntity* entity = EntityOfStoredId(id);
    if (!entity)
        xDebug::Warning(1, where, text);
    return entity;
}

}  // namespace Utility
