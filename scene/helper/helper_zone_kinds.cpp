// The zone kinds, registered in this one file so that "circle" comes before
// "poly".
#include "base/intrusive_registrator_head.h"
#include "scene/helper/helper_zone.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::eZone, const char*>, xHelper::eZone);

namespace xHelper {
namespace {

eZone* MakeCircle() { return new eZoneCircle; }
eZone* MakePolygon() { return new eZonePolygonal; }

const eIntrusiveRegInfo<eZone, const char*> circleKind("circle", &MakeCircle);
const eIntrusiveRegInfo<eZone, const char*> polygonKind("poly", &MakePolygon);

}  // namespace

const eIntrusiveRegInfo<eZone, const char*>* eZoneCircle::IR_Info() const { return &circleKind; }

const eIntrusiveRegInfo<eZone, const char*>* eZonePolygonal::IR_Info() const { return &polygonKind; }

}  // namespace xHelper
