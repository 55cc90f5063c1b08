// What the heightmap asks of the land types.
#include "scene/land/internal/land_heightmap_classes.h"

#include <cstring>

#include "scene/land/land_types.h"

namespace xScene::xLand::xInternal {

namespace {

// The "color" parameter read as a 4-byte colour; grey without one.
eRGBAColor ColorOf(const xRix::eValue* value)
{
    eRGBAColor color(96, 96, 96, 255);
    if (value && value->Size() >= int(sizeof color))
        std::memcpy(&color, value->Data(), sizeof color);
    return color;
}

const eParamId& ColorId()
{
    static const eParamId color("color");
    return color;
}

}  // namespace

int PPClassByName(const eTag& name) { return EnumPP(name); }

int IIClassByName(const eTag& name) { return EnumII(name); }

eTag PPClassName(int value) { return eType(ePPEnum(value), eIIEnum(0)).PP(); }

eTag IIClassName(int value) { return eType(ePPEnum(0), eIIEnum(value)).II(); }

eRGBAColor PPClassColor(int value) { return ColorOf(TypeParam(ePPEnum(value), ColorId())); }

eRGBAColor IIClassColor(int value) { return ColorOf(TypeParam(eIIEnum(value), ColorId())); }

}  // namespace xScene::xLand::xInternal
