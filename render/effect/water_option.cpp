// The water's "video" options.
#include "base/named_enum.h"
#include "loombase/options_choice.h"
#include "render/effect/internal/water_state.h"
#include "render/effect/water.h"
#include "rix/param.h"
#include "rix/serve_copy.h"

namespace xRender::xWater {

namespace {

// The entry with a null name ends the list.
const xEnumWithNames::eItem kTypes[] = {
    {"none", REFLECTION_NONE}, {"fake", REFLECTION_FAKE}, {"real", REFLECTION_REAL}, {nullptr, 0}};

void Rebuild()
{
    // The release must come first, since creation returns at once while a target exists. For any
    // type but "real" creation makes nothing, so leaving "real" just frees the target.
    ReleaseDeviceObjects();
    CreateDeviceObjects();
}

}  // namespace

void eOpReflection::RIX_Handle()
{
    if (!xRix::SublevelBegin("water"))
        return;
    static const int unknown = -1;
    // Kept before the option is served, because serving may write reflection_type; only a real
    // difference pays for a rebuild.
    const int before = reflection_type;
    xOptions::ServeChoice("reflection", kTypes, reflection_type,
                          xRix::MakeSelectInfo(&xOptions::AllNames, kTypes), &unknown);
    xRix::ServeCopy("bump", xInternal::xWaterState::bump);
    xRix::SublevelEnd();
    if (reflection_type != before)
        Rebuild();
}

void eOpReflection::ApplyChanges(bool flag)
{
    if (flag)
        Rebuild();
}

}  // namespace xRender::xWater
