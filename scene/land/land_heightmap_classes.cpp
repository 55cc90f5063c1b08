// TEMPORARY stand-in until the land types are merged (not committed).
#include "scene/land/internal/land_heightmap_classes.h"

namespace xScene::xLand::xInternal {

namespace {
const char* const pp[] = {"undef", "ground", "no_pass", "shallow_water", "water", "deep_water"};
const char* const ii[] = {"undef", "ground", "air", "underwater", "shallow_water", "water", "deep_water"};
}  // namespace

int PPClassByName(const eTag& name)
{
    for (int i = 0; i < 6; ++i)
        if (name == eTag(pp[i]))
            return i;
    return 0;
}
int IIClassByName(const eTag& name)
{
    for (int i = 0; i < 7; ++i)
        if (name == eTag(ii[i]))
            return i;
    return 0;
}
eTag PPClassName(int value) { return value < 6 ? eTag(pp[value]) : eTag(); }
eTag IIClassName(int value) { return value < 7 ? eTag(ii[value]) : eTag(); }
eRGBAColor PPClassColor(int) { return eRGBAColor(96, 96, 96, 255); }
eRGBAColor IIClassColor(int) { return eRGBAColor(96, 96, 96, 255); }

}  // namespace xScene::xLand::xInternal
