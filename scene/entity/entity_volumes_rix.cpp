// The reflection of the volumes extender: the functions Able and Altitude.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "geometry/vec2.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_queries.h"
#include "traceable/object.h"

namespace xEntity {
namespace {

// Offers two functions to reflection calls, both working on the volumes whose names match a mask:
// Able switches abilities, Altitude measures the height above the land. RIX_Handle declares each
// function with its parameters and, once the arguments of a real call are in, hands over to
// SetAbles or Altitude.
constexpr char kFile[] = "volumes";
constexpr xDebug::eWhere kUnknownAble{kFile, __LINE__};
constexpr xDebug::eWhere kNoVolumes{kFile, __LINE__};

constexpr float kNoAltitude = 1e38f;

// The cast holds only while the current request is a call, so this is used after PopForCall has
// returned true.
xRix::eValue* CallResult() { return static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result; }

}  // namespace

void eVolumes::RIX_Handle()
{
    {
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Able", &typeid(void), call)) {
        // Listing the arguments and calling share one path through Param; PopForCall decides
        // whether the work is done.
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            string mask;
            string ables;
            xRix::Param("mask", mask);
            xRix::Param("ables", ables);
            if (call.PopForCall())
                SetAbles(mask, ables);
            break;
        }
        default:
            break;
        }
    }
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("Altitude", &typeid(float), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        string mask;
        xRix::Param("mask", mask);
        if (call.PopForCall()) {
            float altitude = 0;
            // On failure no result is packed, only the warning from Altitude is given.
            if (Altitude(mask, altitude))
                xRix::Pack(altitude, CallResult());
        }
        break;
    }
    default:
        break;
    }
}

void eVolumes::SetAbles(const string& mask, const string& ables)
{
    struct eChange {
        int id;
        bool on;
    };
    // The text is parsed once, ahead of the volumes, so an unknown name is warned of once and not
    // for each volume.
    std::vector<eChange> changes;
    std::string_view rest(ables);
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        // Without a space left, the token is the whole rest. The text "+a -b c" gives a on, b off,
        // c on, and doubled spaces give empty tokens that are skipped.
        const std::string_view token = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        if (token.empty())
            continue;
        const char sign = token.front();
        const bool on = sign != '-';
        const string name(token.substr(sign == '-' || sign == '+' ? 1 : 0));
        const int id = eVolumeAbles::Definition().Find(name.c_str());
        if (id < 0) {
            xDebug::Warning(0, kUnknownAble, format("volumes/Able: uknown volume able %1%") % string(token));
            continue;
        }
        changes.push_back({id, on});
    }
    for (eVolume* volume : volumes_) {
        if (!Matches(volume, mask))
            continue;
        // Changes apply in the order written, so of two for the same ability the last one wins.
        for (const eChange& change : changes)
            volume->Able(change.id, change.on);
        volume->NoStoreAbles(true);
    }
}

bool eVolumes::Altitude(const string& mask, float& altitude)
{
    float lowest = kNoAltitude;
    std::vector<Vec3> points;
    for (eVolume* volume : volumes_) {
        if (!volume->Box() || !Matches(volume, mask))
            continue;
        // GetBoundaryPoints appends, so the points of the volume before must go first.
        points.clear();
        volume->Box()->GetBoundaryPoints(volume->Transform(), points);
        // The land is sampled under each point: heights 5 and 7 over land at 3 and 6 leave 2 and
        // 1, so the result is 1.
        for (const Vec3& point : points)
            lowest = std::min(lowest, point.z - xScene::LandAltitude(Vec2(point.x, point.y)));
    }
    // Still at its starting value, lowest met no point at all. The caller's altitude is then left
    // untouched.
    if (std::abs(lowest - kNoAltitude) <= 1e-5f) {
        xDebug::Warning(0, kNoVolumes, format("volumes/Altitude: no volumes matched \"%1%\"") % mask);
        return false;
    }
    altitude = lowest;
    return true;
}

}  // namespace xEntity
