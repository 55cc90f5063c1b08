// Entities by their stored ids.
#include "game/ai/parts/internal/parts_stored_entity.h"

#include "base/console.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::AI::Parts {

// Stores an entity as its hexadecimal id and turns a stored id back into an entity. A null entity
// writes no key at all; an id that resolves to nothing gives null and a console warning naming the
// loader and the item.
void WriteEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity)
{
    if (entity)
        writer[key] << xIo::xSdl::hex << int(entity->Id()) << xIo::xSdl::dec;
}

xEntity::eEntity* ReadEntity(xIo::xSdl::eReaderIterator& item, const char* loader, const char* what)
{
    int id = -1;
    item >> id;
    xEntity::eEntity* entity = Utility::EntityOfStoredId(id);
    if (!entity)
        xConsole::eWriter(3) << loader << "::Load() <" << what << " not found, id " << id << ">." << xConsole::endl;
    return entity;
}

}  // namespace Game::AI::Parts
