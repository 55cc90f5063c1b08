// Zones as the mission file and the editor see them.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_remapable_id_param.h"
#include "scene/helper/internal/helper_rix_request.h"
#include "scene/helper/helper_zone.h"

namespace xHelper {
namespace {

using xInternal::FileRequest;

constexpr xDebug::eWhere kBadCount{"helper_zone_rix", 30};

const xRix::eValueInfo kStored(xRix::eValueInfo::eStored, true);


// "<file> (<line>): " of the request's reader, when it reads one.
string Where()
{
    const xRix::eContext* c = xRix::eContext::current;
    xIo::xSdl::eReader* reader = c && c->request ? c->request->reader : nullptr;
    if (!reader || !reader->Opened())
        return string();
    return format("%1% (%2%): ") % reader->Parser().DbgName() % reader->Parser().Line();
}

}  // namespace

void eZone::RIX_Handle()
{
    ePointed::RIX_Handle();
    eRemapableId id = id_;
    ParamId("id", id);
    if (id != id_)
        Id(id);
}

void eZoneCircle::RIX_Handle()
{
    eZone::RIX_Handle();
    xRix::Param("radius", radius_, &kStored);
}

void eZonePolygonal::RIX_Handle()
{
    eZone::RIX_Handle();
    if (FileRequest()) {
        int32_t count = int32_t(points_.size());
        xRix::Param("count", count, &kStored);
        if (count != int32_t(points_.size())) {
            // Checked before it sizes the list.
            if (count < 0 || count > kMaxPoints)
                xDebug::Error(kBadCount, format("%1%polygon zone \"%2%\": point count %3% is not within 0 to %4%") %
                                             Where() % Id().Name() % count % kMaxPoints);
            points_.resize(size_t(count), Vec2(0, 0));
        }
    }
    for (size_t i = 0; i < points_.size(); ++i)
        xRix::Param(PointPath(int(i)).c_str(), points_[i], &kStored);
}

}  // namespace xHelper
