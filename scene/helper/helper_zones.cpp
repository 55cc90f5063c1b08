// Zone sets: names, kinds, renames and the index by id.
#include "scene/helper/internal/helper_rix_request.h"
#include "scene/helper/helper_zones.h"

#include "base/debug.h"
#include "base/event_value.h"
#include "base/format.h"
#include "base/registry.h"
#include "rix/entry.h"
#include "rix/request.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/helper/helper_search_generic.h"
#include "scene/helper/helper_search_ids.h"
#include "scene/helper/helper_triggers.h"

namespace xHelper {
namespace {

using xInternal::FileRequest;

constexpr xDebug::eWhere kUnknownKind{"helper_zones", 40};
// The vector's flags: named, rename, delete, capability; added from the
// offered kind names.
constexpr uint16_t kZoneVectorFlags = 0x5A | 0x01 << 8;


const xRix::eBrowseEntry browseZones("zone_browser", &GetZones);

}  // namespace

eZones::eZones()
{
    VectorInfo().Set(kZoneVectorFlags);
    const eRegistry key("editor/view/zone");
    if (key.Exist())
        view_ = xEntity::RootBoneOf(xEntity::xRaw::eId(key.Value()));
}

eZones::~eZones() { Clear(); }

void eZones::Item_GetName(string& name, const xRix::eServer* item) const
{
    const auto* zone = static_cast<const eZone*>(item);
    if (FileRequest()) {
        const char* kind = zone->IR_Id();
        name = kind ? kind : "";
    } else {
        name = zone->Id().Name();
    }
}

bool eZones::Item_Name(xRix::eServer* item, const string& name) const
{
    auto* zone = static_cast<eZone*>(item);
    eRemapableId renamed(name);
    if (!zone->Id().empty()) {
        eRemapableId old = zone->Id();
        eSearchReplace replace(SID_ZONE, &old, &renamed, nullptr);
        replace.Process();
        const eEventValue<const string> data(&renamed.Name());
        eEvent(eTriggers::EVENT_RENAMED, &data).Send();
    }
    zone->Id(renamed);
    dirty_ = true;
    return true;
}

xRix::eServer* eZones::Item_New(const string& kind)
{
    eZone* zone = eZone::IR_Create(kind.c_str());
    if (!zone)
        xDebug::Error(kUnknownKind, format("%1%: Unknown zone type") % kind);
    if (view_)
        zone->ViewSkeleton(static_cast<xBone::eBone*>(view_->GetInstance(1)));
    zone->Owner(this);
    dirty_ = true;
    return zone;
}

xRix::eServer* eZones::Item_Get(const string& name, bool* created)
{
    if (!FileRequest())
        return xRix::eTemplatedVector<eZone>::Item_Get(name, created);
    struct eNamedAgain {
        ~eNamedAgain() { info.Set(xRix::eVectorInfo::eNamed); }
        xRix::eVectorInfo& info;
    } again{VectorInfo()};
    VectorInfo().Clear(xRix::eVectorInfo::eNamed);
    return xRix::eTemplatedVector<eZone>::Item_Get(name, created);
}

void eZones::Item_GetList(strings& names) const
{
    for (const auto& info : eZone::IR_Infos())
        names.push_back(info.key);
}

void eZones::Item_Delete(xRix::eServer* item)
{
    dirty_ = true;
    delete static_cast<eZone*>(item);
}

void eZones::UpdatePositions()
{
    for (int i = 0; i < Size(); ++i)
        Zone(i)->UpdatePosition();
}

}  // namespace xHelper
