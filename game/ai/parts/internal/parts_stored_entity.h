#pragma once
// An entity stored by its 16-bit id in hexadecimal, as the parties and
// their observer keep their members, buildings and candidates.
namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReaderIterator;
class eWriter;
}

namespace Game::AI::Parts {

// Nothing for a null entity.
void WriteEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity);
// The entity the item's id names; null, with the console line
// "<loader>::Load() <<what> not found, id <id>>.", when none has it.
xEntity::eEntity* ReadEntity(xIo::xSdl::eReaderIterator& item, const char* loader, const char* what);

}  // namespace Game::AI::Parts
