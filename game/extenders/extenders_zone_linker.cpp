// The zone linker: its links from the list, the follow step and the stored
// and reflected list.
#include "game/extenders/extenders_zone_linker.h"

#include <algorithm>
#include <string_view>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/helper/helper_zones.h"

namespace Game {
namespace {

xHelper::eZone* MissionZone(const eTag& zoneId)
{
    xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    return zones && !zoneId.empty() ? zones->Find(xHelper::eRemapableId(zoneId.str())) : nullptr;
}

}  // namespace

ZoneLinker::ZoneLinker() { links_.reserve(4); }

ZoneLinker::~ZoneLinker() = default;

int ZoneLinker::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void ZoneLinker::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Quant>()) {
        Follow();
    }
}

void ZoneLinker::AddZone(const xHelper::eZone* zone)
{
    if (!zone)
        return;
    const eTag zoneId(zone->Id().Name().c_str());
    // A link names its zone by id, the one a look-up of the id finds.
    const bool linked = std::any_of(links_.begin(), links_.end(), [&](const ZoneLink& link) { return link.zoneId == zoneId; });
    if (linked)
        return;
    links_.push_back({zoneId});
    zoneList_ += ' ';
    zoneList_ += zoneId.str();
}

void ZoneLinker::AddZoneById(const eTag& zoneId) { AddZone(MissionZone(zoneId)); }

void ZoneLinker::Link(const xEntity::eEntity* entity, const xHelper::eZone* zone)
{
    if (ZoneLinker* linker = Extender<ZoneLinker>(entity))
        linker->AddZone(zone);
}

void ZoneLinker::Link(const xEntity::eEntity* entity, const eTag& zoneId) { Link(entity, MissionZone(zoneId)); }
void ZoneLinker::Link(const xEntity::eEntity* entity, const string& zoneId) { Link(entity, eTag(zoneId.c_str())); }
void ZoneLinker::Link(const xEntity::eEntity* entity, const char* zoneId) { Link(entity, eTag(zoneId ? zoneId : "")); }

void ZoneLinker::SetZoneList(const string& list)
{
    zoneList_ = list;
    Rebuild();
}

void ZoneLinker::Rebuild()
{
    links_.clear();
    const std::string_view list(zoneList_);
    size_t at = 0;
    while (at < list.size()) {
        const size_t end = std::min(list.find(' ', at), list.size());
        if (end > at)
            links_.push_back({eTag(string(list.substr(at, end - at)).c_str())});
        at = end + 1;
    }
}

void ZoneLinker::Follow()
{
    const xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    const Vec3& position = owner->Position();
    for (const ZoneLink& link : links_) {
        // By id every time: the mission may have deleted or renamed it.
        xHelper::eZone* zone = MissionZone(link.zoneId);
        if (!zone)
            continue;
        // The zone makes its area on first use, from where it stands, and
        // keeps it: made before the move, it is then shifted in place.
        auto* area = const_cast<xGeometry::eBoundingObject*>(zone->Area());
        const Vec3 zonePosition = zone->Position();
        const Vec3 offset(position.x - zonePosition.x, position.y - zonePosition.y, position.z - zonePosition.z);
        // Position runs OnPosition when the point changes.
        zone->Position(position);
        if (area)
            area->Xform(Vec3(offset.x, offset.y, 0.0f));
    }
}

void ZoneLinker::RIX_Handle()
{
    // Reflection's loads and stores (kinds 0x30 and 0x40) get nothing: the
    // list is stored in the extender's own block.
    const xRix::eContext* context = xRix::eContext::current;
    const uint32_t kind = context && context->request ? context->request->Kind() & 0xFF : 0;
    if (kind == 0x30 || kind == 0x40) {
        eExtender::RIX_Handle();
        return;
    }
    xRix::eValueInfo info = xRix::MakeSelectInfo(&xHelper::GetZones, nullptr);
    info.flags |= 16;
    info.mask |= 16;
    string list = zoneList_;
    if (xRix::Param("Zones", list, &info) & xRix::eServeChanged)
        SetZoneList(list);
    eExtender::RIX_Handle();
}

void ZoneLinker::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["l_zones"] << zoneList_;
}

void ZoneLinker::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const ZoneLinker*>(prototype))
        SetZoneList(source->zoneList_);
}

void ZoneLinker::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("l_zones")) {
        string list;
        item >> list;
        SetZoneList(list);
        return;
    }
    eExtender::LoadIt(item);
    SkipItem(item);
}

}  // namespace Game
