// A waypoint in the editor: its marker, its id and its height offset.
#include <cmath>

#include "base/color.h"
#include "base/format.h"
#include "render/draw/line.h"
#include "render/text/text.h"
#include "scene/helper/helper_waypoint.h"

namespace xHelper::xWaypoint {
namespace {

// Centred on the point (1) and on its height (16).
constexpr int kIdTextFlags = 17;
constexpr float kIdLift = 1.5f;
constexpr float kOffsetEpsilon = 1e-5f;

}  // namespace

void eWaypoint::Paint()
{
    ePointed::Paint();
    const Vec3& p = Position();
    // The id may change between frames: the text is set each time.
    xRender::xText::TextPrepare(this, 0);
    xRender::xText::TextSet(format("<e(shadow)c(00ffff)>%1%") % id_.Name());
    xRender::xText::TextRender(Vec3(p.x, p.y, p.z + kIdLift), xRender::L_INFO, kIdTextFlags);
    if (std::fabs(offsetZ_) < kOffsetEpsilon)
        return;
    const xRender::xLine::eLiner liner(xRender::L_ONGROUNDDYNAMIC, true);
    liner.Add(p, Vec3(p.x, p.y, p.z + offsetZ_), offsetZ_ > 0 ? xColors::RED : xColors::BLUE);
}

}  // namespace xHelper::xWaypoint
