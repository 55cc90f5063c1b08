/*
 * Creates shapes through the registry and supplies the table of side names.
 */
#include "traceable/object.h"

namespace xTraceable {

eObject::~eObject() = default;

eObject* Create(const char* name)
{
    return eObject::IR_Create(name);
}

}  // namespace xTraceable

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xTraceable::ePlaneID>::Get()
{
    using namespace xTraceable;
    // Static so that the returned pointer outlives the call; the null name ends the table.
    static const eItem names[] = {
        {"front", PLANE_FRONT}, {"back", PLANE_BACK}, {"left", PLANE_LEFT}, {"right", PLANE_RIGHT},
        {"top", PLANE_TOP},     {"bottom", PLANE_BOTTOM}, {nullptr, 0},
    };
    return names;
}
