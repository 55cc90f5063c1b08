// The composed names of the entity-extender kinds with a sub-name.
#include "scene/entity/internal/entity_kind_names.h"

namespace xEntity::xInternal {
namespace {

string Composed(const char* base, const char* sub)
{
    string name(base);
    if (*sub) {
        name += '.';
        name += sub;
    }
    return name;
}

}  // namespace

// Each built on its first call, during the library's load, and kept.
const string& PillarSimulatorName()
{
    static const string name = Composed("simulator", "pillar");
    return name;
}

const string& RigidSimulatorName()
{
    static const string name = Composed("simulator", "");
    return name;
}

const string& LandPatchCutName()
{
    static const string name = Composed("land_patch", "cut");
    return name;
}

const string& LandPatchHeightName()
{
    static const string name = Composed("land_patch", "height");
    return name;
}

}  // namespace xEntity::xInternal
