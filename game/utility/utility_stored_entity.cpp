// Entity references in stored blocks.
#include "game/utility/utility_stored_entity.h"

#include <cstdint>

#include "base/console.h"
#include "base/debug.h"
#include "game/utility/internal/utility_pending_links.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_entity_link.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace Utility {
namespace {

using Internal::LinkMiss;
using Internal::PendingLinks;

void WriteId(xIo::xSdl::eWriter& writer, const char* key, int id)
{
    // The writer is set back to decimal after the id, so numbers stored after it are not written
    // in hexadecimal.
    writer[key] << xIo::xSdl::hex << id << xIo::xSdl::dec;
}

// The one road of every stored link.
void Link(EntityLink& link, int id, const LinkMiss& miss)
{
    // An id that names no entity at all is told now.
    if (id >= 0 && id < 0xFFFF && PendingLinks::Deferring()) {
        // The old target is dropped before the link is queued, so it does not pass for the stored
        // one during the load. The range test above makes the 16-bit cast lossless.
        link = nullptr;
        PendingLinks::Get()->Add(link, uint16_t(id), miss);
        return;
    }
    // Reached when no load is deferring, or at once for a negative id or 0xFFFF, which are never
    // queued.
    link = EntityOfStoredId(id);
    if (!link.Get())
        miss.Report(id);
}

void Read(xIo::xSdl::eReaderIterator& item, EntityLink& link, const LinkMiss& miss)
{
    // Starts at -1, which is outside the range that can wait: an item that leaves it unset is
    // looked up and reported now.
    int id = -1;
    item >> id;
    Link(link, id, miss);
}

}  // namespace

void StoreEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity)
{
    if (entity)
        WriteId(writer, key, int(entity->Id()));
}

void StoreEntity(xIo::xSdl::eWriter& writer, const char* key, const EntityLink& link)
{
    // A waiting link has no entity to ask for an id yet; writing the id it waits for keeps the
    // reference when it is stored before the load ends.
    if (link.Waiting())
        WriteId(writer, key, int(link.WaitingId()));
    else
        StoreEntity(writer, key, link.Get());
}

void LoadEntityLink(xIo::xSdl::eReaderIterator& item, EntityLink& link, const char* className, const char* what)
{
    Read(item, link, LinkMiss{nullptr, nullptr, className, what});
}

void LoadEntityLink(xIo::xSdl::eReaderIterator& item, EntityLink& link, const xDebug::eWhere& where,
                    const char* text)
{
    Read(item, link, LinkMiss{&where, text, nullptr, nullptr});
}

void LoadEntityLink(xIo::xSdl::eReaderIterator& item, EntityLink& link) { Read(item, link, LinkMiss{}); }

void TakeStoredId(xEntity::eExtender& extender, int id, TakeEntity take)
{
    // An extender without an owner is not queued; it takes the entity at once, even during a load.
    if (id >= 0 && id < 0xFFFF && extender.Owner() && PendingLinks::Deferring()) {
        PendingLinks::Get()->AddTaker(extender, uint16_t(id), take);
        return;
    }
    // Called for a miss too, with a null entity and the id, so the callback must handle null.
    take(extender, EntityOfStoredId(id), id);
}

void LinkStoredId(EntityLink& link, int id) { Link(link, id, LinkMiss{}); }

void LinkStoredId(EntityLink& link, int id, const char* className, const char* what)
{
    Link(link, id, LinkMiss{nullptr, nullptr, className, what});
}

void LinkStoredIdOrReport(EntityLink& link, int id, const xDebug::eWhere& where, const char* text)
{
    // The last flag is what sets this miss apart from that of LoadEntityLink with the same place
    // and text: an error report instead of a warning.
    Link(link, id, LinkMiss{&where, text, nullptr, nullptr, true});
}

xEntity::eEntity* LoadEntity(xIo::xSdl::eReaderIterator& item, const char* className, const char* what)
{
    // Looked up at once even during a load, since a plain pointer cannot be filled in later; an
    // entity that is not there yet counts as missing.
    int id = -1;
    item >> id;
    xEntity::eEntity* entity = EntityOfStoredId(id);
    if (!entity)
        LinkMiss{nullptr, nullptr, className, what}.Report(id);
    return entity;
}

}  // namespace Utility
