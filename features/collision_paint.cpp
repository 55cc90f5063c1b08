// The resolver's debug drawing: each track's points coloured by the time
// left until its entity is there, its pather state, and the danger zones.
#include "base/color.h"
#include "features/chassis.h"
#include "features/collision_resolver.h"
#include "features/internal/library_records.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "render/draw/line.h"
#include "render/draw/shape.h"
#include "render/text/text.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"

namespace xPather::xCollision {

namespace {

const char* StateName(xEntity::ePatherState state)
{
    static const char* const names[] = {"idle", "rotate", "move", "breaking", "waiting"};
    // The state's number is the index, so the names have to keep the order of the enumerators'
    // values: 2 gives "move", and a number outside 0 to 4 gives "?" instead of reading past the
    // table.
    return state >= 0 && state < 5 ? names[state] : "?";
}

eRGBAColor ColorOfTimeLeft(float t)
{
    // Tested from the longest time down, so the first limit exceeded picks the colour: 2.0 s fails
    // 3.0 and 2.25 and gets DGREEN. Times already past are negative and fall through to CYAN.
    if (t > 3.0f)
        return xColors::DBLUE;
    if (t > 2.25f)
        return xColors::BLUE;
    if (t > 1.5f)
        return xColors::DGREEN;
    if (t > 0.75f)
        return xColors::GREEN;
    return xColors::CYAN;
}

Vec3 OnGround(const Vec2& p) { return Vec3(p.x, p.y, xScene::LandAltitude(p)); }

void Circle(const xRender::xLine::eLiner& liner, const Vec3& centre, float radius, const eRGBAColor& color)
{
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(centre.x, centre.y, 0);
    xRender::eShape().Circle(radius).Color(color).Height(centre.z).Draw(liner, at);
}

}  // namespace

void eResolver::Paint()
{
    if (!xFeatures::xSettings::PathCollision())
        return;
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    const uint32_t now = eQuantImpl::current;
    for (const auto& [id, track] : tracks_) {
        // front() below needs at least one point.
        if (track.points.empty())
            continue;
        if (track.chassis && xRender::xText::TextPrepare(&track, 0))
            xRender::xText::TextSet(StateName(track.chassis->PatherState()));
        xRender::xText::TextRender(OnGround(track.points.front()), xRender::L_INFO, 0x21);
        // The unsigned difference read as signed goes negative once the track has begun, even
        // across a wrap of the counter: started 500 ms ago, lead is -0.5, so with a step of 0.5
        // the point at index 2 is 0.5 s away.
        const float lead = float(int32_t(track.start - now)) * 0.001f;
        for (size_t i = 0; i < track.points.size(); ++i) {
            const Vec3 at = OnGround(track.points[i]);
            Circle(liner, at, track.radius, ColorOfTimeLeft(lead + float(i) * track.step));
            if (i + 1 < track.points.size())
                liner.Add(at, OnGround(track.points[i + 1]), xColors::CYAN);
        }
    }
    for (const eDangerZone& zone : zones_)
        if (zone.source)
            Circle(liner, zone.source->Position(), zone.radius, xColors::RED);
}

}  // namespace xPather::xCollision
