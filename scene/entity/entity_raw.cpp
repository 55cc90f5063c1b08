// The registry of prototype descriptions, and raw ids in files.
#include "scene/entity/entity_raw.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/internal/entity_raw_registry.h"

namespace xEntity::xRaw {
namespace {

constexpr xDebug::eWhere kRedefinition{"entity_raw", __LINE__};

const char kDefExtension[] = ".def";
const char kModelExtension[] = ".mdl";
const char kFolder[] = "/entity/";

void Insert(eDescs& descs, const xIo::eResourceName& file)
{
    // The id is the base name alone: "/entity/units/peasant.def" gives "peasant", so files of the
    // same name in different folders collide.
    const eId id(xIo::GetItem(file, xIo::eItemTitle));
    // try_emplace leaves an existing entry untouched, so the first file registered keeps the id.
    const auto [at, added] = descs.try_emplace(id);
    if (!added) {
        xDebug::Warning(0, kRedefinition, format("Entity redefinition: %1%") % id.Text());
        return;
    }
    at->second.file = file;
}

// Resets the descriptor before destroying the prototype, so a lookup of the id made during Destroy
// cannot return the dying entity. Clearing failed lets the next Entity call read the file again.
void Forget(eDesc& desc)
{
    eEntity* prototype = desc.prototype;
    desc.prototype = nullptr;
    desc.failed = false;
    desc.readOrder.reset();
    if (prototype)
        prototype->Destroy();
}

}  // namespace

bool eDesc::IsDef() const { return xIo::GetItem(file, xIo::eItemExtension) == kDefExtension; }

eDescriptors::~eDescriptors()
{
    for (auto& [id, desc] : descs_)
        Forget(desc);
}

void eDescriptors::GM_Create()
{
    using xIo::xRepository::eSelect;
    // This pass must run first, as the model pass looks in descs_ for the definitions it
    // registered.
    for (eSelect s{xIo::eResourceName(kFolder), xIo::eResourceName(kDefExtension)}; s.Valid(); s.Next())
        Insert(descs_, s.Name());
    // A ".def" wins over every ".mdl" of its base name, wherever they lie.
    for (eSelect s{xIo::eResourceName(kFolder), xIo::eResourceName(kModelExtension)}; s.Valid(); s.Next()) {
        const auto taken = descs_.find(eId(xIo::GetItem(s.Name(), xIo::eItemTitle)));
        // Skipped here, the model causes no redefinition warning. Two models of one name still
        // reach Insert, which keeps the first and warns.
        if (taken != descs_.end() && taken->second.IsDef())
            continue;
        Insert(descs_, s.Name());
    }
}

eDescriptors* eDescriptors::Get() { return static_cast<eDescriptors*>(GM_Get(static_id)); }

eDescriptors* eDescriptors::Find() { return static_cast<eDescriptors*>(GM_Find(static_id)); }

const eDescs& Descs() { return eDescriptors::Get()->Map(); }

void Register(const xIo::eResourceName& file) { Insert(eDescriptors::Get()->Map(), file); }

void Purge()
{
    // Find, not Get: purging must not build the registry just to empty it.
    if (eDescriptors* registry = eDescriptors::Find())
        for (auto& [id, desc] : registry->Map())
            Forget(desc);
}

eDesc* xInternal::Lookup(const eId& id)
{
    // An empty id returns before Get, so it never causes the registry to be made.
    if (!id.Valid())
        return nullptr;
    eDescs& descs = eDescriptors::Get()->Map();
    const auto found = descs.find(id);
    // The pointer leads into a std::map node, so it stays valid while other ids are registered.
    return found == descs.end() ? nullptr : &found->second;
}

const eDesc* eId::Desc() const { return xInternal::Lookup(*this); }

void eId::Destroy() const
{
    if (eDesc* desc = xInternal::Lookup(*this))
        Forget(*desc);
}

xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eId& id)
{
    string text = reader.GetString();
    xIo::NormalizeName(&text);
    id = eId(text);
    return reader;
}

xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eId& id)
{
    writer.WriteString(id.c_str());
    return writer;
}

}  // namespace xEntity::xRaw
