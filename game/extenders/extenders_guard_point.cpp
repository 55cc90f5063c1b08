// The guard point: its guards, the patrol triangles, the debug circles and
// the stored form.
#include "game/extenders/extenders_guard_point.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/debug.h"
#include "base/format.h"
#include "base/synced_math.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "render/draw/line.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/helper/helper_zone.h"

namespace Game {
namespace {

// Keeps a list of guards around its owner and hands out triangles of patrol points between an
// inner zone radius and an outer guard radius. Each request turns the triangle by a fixed step,
// and that angle is stored with the rest. Links in the list can become empty when a guard is gone,
// so code that walks it tests them first. Edits and loading check the radii before taking them,
// and the guard radius is tested against the zone radius already held.
constexpr xDebug::eWhere kNotRemoved{"EntityExtenders/GuardPoint", 90};
constexpr xDebug::eWhere kBadZoneRadius{"EntityExtenders/GuardPoint", 135};
constexpr xDebug::eWhere kBadGuardRadius{"EntityExtenders/GuardPoint", 146};
constexpr xDebug::eWhere kBadMinRadius{"EntityExtenders/GuardPoint", 301};
constexpr xDebug::eWhere kBadGuardRadiusLoad{"EntityExtenders/GuardPoint", 315};
constexpr xDebug::eWhere kGuardNotFound{"EntityExtenders/GuardPoint", 332};

// Radians in one degree; the angles are kept in degrees and converted just before the sine and
// cosine.
constexpr float kDegrees = 0.017453292f;
// The circles' lift over the land.
constexpr float kCircleStep = 3.0f;
constexpr eRGBAColor kZoneColour(255, 255, 0, 255);   // 0xFFFFFF00
constexpr eRGBAColor kGuardColour(0, 0, 0, 255);      // 0xFF000000

// Puts the gap into the message as a whole number, so the text follows kMinGap if it changes.
string WithGap(const char* text) { return (format(text) % int(GuardPoint::kMinGap)).str(); }

}  // namespace

GuardPoint::GuardPoint() = default;

GuardPoint::~GuardPoint() = default;

int GuardPoint::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void GuardPoint::AddGuard(xEntity::eEntity* guard)
{
    // A null guard or one already in the list is ignored, which keeps each living guard in it
    // once.
    if (!guard || FindGuard(guard->Id()))
        return;
    guards_.emplace_back(guard);
}

void GuardPoint::RemoveGuard(xEntity::eEntityId id)
{
    // An empty link has no id to compare, so it never matches and stays in the list.
    const auto found = std::find_if(guards_.begin(), guards_.end(),
                                    [&](const auto& link) { return link.Get() && link->Id() == id; });
    if (found == guards_.end()) {
        xDebug::Warning(0, kNotRemoved, "Is not removed guard.");
        return;
    }
    guards_.erase(found);
}

// The answer points into guards_, so it holds only until the list is next changed.
const eSoftLink<xEntity::eEntity>* GuardPoint::FindGuard(xEntity::eEntityId id) const
{
    for (const auto& link : guards_)
        if (link.Get() && link->Id() == id)
            return &link;
    return nullptr;
}

std::vector<Vec2> GuardPoint::GetPatrolPoints()
{
    // The span drops any fraction. With radii 5 and 15 it is 10, the draw gives 0 to 9, and the
    // radius runs from 5 to 14. A guard radius below the zone radius counts as 0.
    const auto span = static_cast<uint32_t>(std::max(0.0f, guardRadius_ - zoneRadius_));
    // A span of 0 would make the remainder a division by zero. In that case no number is drawn and
    // the radius is the zone radius.
    const uint32_t r = span == 0 ? 0 : xRnd::randomizer->Next() % span;
    const float radius = float(r) + zoneRadius_;
    const Vec3 at = Owner() ? Owner()->Position() : Vec3(0, 0, 0);
    std::vector<Vec2> points(3, Vec2(at.x, at.y));
    for (int i = 0; i < 3; ++i) {
        // Three corners 120 degrees apart: a start angle of 30 gives 30, 150 and 270. All three
        // share one radius, so the triangle is equilateral.
        const float a = (startAngle_ + 120.0f * float(i)) * kDegrees;
        points[size_t(i)].x += xMath::Cos(a) * radius;
        points[size_t(i)].y += xMath::Sin(a) * radius;
    }
    // The next call starts further round, so calling this has a lasting effect even if the points
    // are not used. A single subtraction is enough for steps up to 360: 350 plus 20 becomes 370,
    // then 10.
    startAngle_ += deltaAngle_;
    if (startAngle_ >= 360.0f)
        startAngle_ -= 360.0f;
    return points;
}

void GuardPoint::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>() || Notify<xEntity::NC_Spawn>() || Notify<xEntity::NC_Placement>()) {
    } else if (Notify<xEntity::NC_Paint>()) {
        if (debugInfo_)
            Paint();
    }
}

void GuardPoint::Paint() const
{
    if (!Owner())
        return;
    // One liner serves both circles, the zone in yellow and the guard radius in black.
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
    xHelper::DrawGroundedCircle(Owner()->Position(), zoneRadius_, kZoneColour, liner, kCircleStep);
    xHelper::DrawGroundedCircle(Owner()->Position(), guardRadius_, kGuardColour, liner, kCircleStep);
}

void GuardPoint::RIX_Handle()
{
    xRix::Param("debug info", debugInfo_);
    // Both radii are edited through copies, so a refused entry leaves the field as it was. To
    // raise both past the present guard radius, the guard radius has to be raised first, since the
    // zone is checked against it.
    float zone = zoneRadius_;
    if (xRix::Param("zone radius", zone) & xRix::eServeChanged) {
        if (zone >= 1.0f && zone <= guardRadius_ - kMinGap)
            zoneRadius_ = zone;
        else
            xDebug::Warning(0, kBadZoneRadius,
                            WithGap("Invalid radius, uses: (radius >= 1.0fm and radius <= guard radius - %1%m)"));
    }
    float guard = guardRadius_;
    if (xRix::Param("guard radius", guard) & xRix::eServeChanged) {
        if (guard >= zoneRadius_ + kMinGap)
            guardRadius_ = guard;
        else
            xDebug::Warning(0, kBadGuardRadius, WithGap("Invalid radius, uses: (radius >= zone radius + %1%m)"));
    }
    if (xRix::SublevelBegin("guards")) {
        // The parameter gets a copy, so editing it doesn't change the list.
        const int count = int(guards_.size());
        xRix::Param("count", count);
        xRix::SublevelEnd();
    }
    eExtender::RIX_Handle();
}

void GuardPoint::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["deltaangle"] << deltaAngle_;
    writer["startangle"] << startAngle_;
    // The zone radius must be written before the guard radius, because LoadIt tests the second
    // against the first.
    writer["zoneradius"] << zoneRadius_;
    writer["guardradius"] << guardRadius_;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "guards");
        // Empty links are left out, so a guard that is gone drops from the list with the next
        // save.
        for (const auto& link : guards_)
            if (link.Get()) {
                xEntity::Store(link.Get(), writer);
                writer << xIo::xSdl::endl;
            }
    }
    writer["debuginfo"] << debugInfo_;
}

void GuardPoint::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const GuardPoint*>(prototype);
    if (!source)
        return;
    deltaAngle_ = source->deltaAngle_;
    startAngle_ = source->startAngle_;
    zoneRadius_ = source->zoneRadius_;
    guardRadius_ = source->guardRadius_;
    // The links are copied, so the new point names the same guard entities as its prototype.
    guards_ = source->guards_;
    debugInfo_ = source->debugInfo_;
}

void GuardPoint::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    float number = 0.0f;
    if (item.IsKey("deltaangle")) {
        item >> deltaAngle_;
    } else if (item.IsKey("startangle")) {
        item >> startAngle_;
    } else if (item.IsKey("zoneradius")) {
        item >> number;
        // Only the lower bound is tested here: the guard radius follows in the stored order and is
        // tested against this value when it is read.
        if (number >= 1.0f)
            zoneRadius_ = number;
        else
            xDebug::Warning(0, kBadMinRadius, "Uses (minRadius >= 1.0fm).");
    } else if (item.IsKey("guardradius")) {
        item >> number;
        if (number >= zoneRadius_ + kMinGap)
            guardRadius_ = number;
        else
            xDebug::Warning(0, kBadGuardRadiusLoad, WithGap("Invalid radius, uses: (guardradius >= zoneradius + %1%m)"));
    } else if (item.IsKey("guards")) {
        // The list may already hold guards copied from the prototype; the stored ones replace them
        // rather than join them.
        guards_.clear();
        xIo::xSdl::eReader& reader = item.Reader();
        // The ids carry no count, so reading goes on until the next item is not an integer.
        while (reader.Test(xIo::xSdl::lexInt)) {
            // A guard gone after the whole load is reported and kept as an
            // empty place, as the save had it.
            Utility::LinkStoredIdOrReport(guards_.emplace_back(), reader.GetInt(), kGuardNotFound,
                                          "Guard entity not found!");
        }
    } else if (item.IsKey("debuginfo")) {
        item >> debugInfo_;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
