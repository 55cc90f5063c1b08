// Names of entities and references to them in files.
#include "scene/entity/entity_api.h"

#include <cstdint>
#include <string>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/stream.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_manager.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kBadId{"entity_api", __LINE__};
constexpr uint16_t kNone = eEntityId::None;

// Null becomes 0xFFFF here and Resolve turns 0xFFFF back into null, so a null reference survives a
// Store and Load round trip.
uint16_t IdOf(const eEntity* entity) { return entity ? entity->Id().Get() : kNone; }

eEntity* Resolve(uint16_t id) { return id == kNone ? nullptr : Find(eEntityId(id)); }

}  // namespace

string Name(const eEntity* entity) { return entity ? entity->RawId().Text() : string("NULL!"); }

string Dump(const eEntity* entity)
{
    if (!entity)
        return "NULL!";
    const bool actor = entity->IsActor();
    string number;
    // Raw is tested before actor, while the brackets depend on the actor flag alone, so an actor
    // prototype reads "name[raw]" and any other "name{raw}".
    if (entity->Raw())
        number = "raw";
    else if (actor)
        number = std::to_string(entity->ActorId().Get());
    else
        number = format("0x%x") % static_cast<uint32_t>(entity->Id().Get());
    return Name(entity) + (actor ? "[" : "{") + number + (actor ? "]" : "}");
}

void Store(eEntity* entity, xIo::eStream& stream) { stream << IdOf(entity); }

void Store(eEntity* entity, xIo::xSdl::eWriter& writer) { writer << xIo::xSdl::hex << IdOf(entity); }

void Load(eEntity** entity, xIo::eStream& stream)
{
    // Starts as the null id, so a read that leaves it untouched resolves to null.
    uint16_t id = kNone;
    stream >> id;
    *entity = Resolve(id);
}

void Load(eEntity** entity, xIo::xSdl::eReader& reader)
{
    const int id = reader.GetInt();
    // The range is tested on the full int because the cast below keeps only 16 bits: 65536 would
    // become 0 and name another entity, and -1 would pass for null.
    if (id < 0 || id > kNone)
        xDebug::Error(kBadId, format("Bad entity id %1%") % id);
    *entity = Resolve(static_cast<uint16_t>(id));
}

}  // namespace xEntity
