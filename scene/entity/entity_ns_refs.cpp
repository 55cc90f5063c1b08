// What script notifications say of entities: entity references in
// structured text, and the dump lines.
#include "base/console.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/internal/entity_ns_datum.h"

namespace xEntity {

// Passes entity references to and from structured text through xEntity::Store and xEntity::Load.
// The datum overloads serve values that hold an eEntity*, called from eValueT; StoreEntity and
// LoadEntity do the same for the notification's own entity_, which Dump prints to the console.
void xInternal::StoreDatum(xIo::xSdl::eWriter& writer, eEntity* datum) { xEntity::Store(datum, writer); }

void xInternal::LoadDatum(xIo::xSdl::eReader& reader, eEntity*& datum) { xEntity::Load(&datum, reader); }

void eNotifyScript::StoreEntity(xIo::xSdl::eWriter& writer) const { xEntity::Store(entity_, writer); }

void eNotifyScript::LoadEntity(xIo::xSdl::eReader& reader) { xEntity::Load(&entity_, reader); }

void eNotifyScript::Dump() const
{
    xConsole::eWriter(0) << "NS: " << RIX_Name() << (frozen_ ? " [frozen]" : "") << xConsole::endl;
    xConsole::eWriter(0) << "NS.entity: \"" << xEntity::Dump(entity_) << xConsole::endl;
}

}  // namespace xEntity
