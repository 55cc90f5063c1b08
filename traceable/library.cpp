// The library's registrations at load, in the order they must run: the
// library itself, then each class's type number with its name, and the
// "v_volumeSides" setting between the box and the polyhedron. Kept in one
// file because the order across files is unspecified; the type numbers
// and the order of the registry are the order of the definitions below.
#include "base/debug.h"
#include "base/intrusive_registrator_head.h"
#include "base/set.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/internal/settings.h"
#include "traceable/polyhedron.h"
#include "traceable/sphere.h"

INTRUSIVE_REGISTRY(TRACEABLE_API, eIntrusiveRegInfo<xTraceable::eObject, const char*>, xTraceable::eObject);
EXTENSIBLE_ENUM(TRACEABLE_API, xTraceable::eObject, 0);

namespace {

const xDebug::eRegisterLib registration("loom", "traceable");

template <class T>
xTraceable::eObject* CreateShape()
{
    return new T();
}

}  // namespace

namespace xTraceable {

const eEnum<eObject, 0> TYPE_CYLINDER;
eIntrusiveRegInfo<eObject, const char*> eCylinder::ir_info("cylinder", &CreateShape<eCylinder>);
const eEnum<eObject, 0> TYPE_BOX;
eIntrusiveRegInfo<eObject, const char*> eBox::ir_info("box", &CreateShape<eBox>);

namespace xInternal {
xSet::eSet<bool> volumeSides("v_volumeSides", false);
}

const eEnum<eObject, 0> TYPE_POLYHEDRON;
eIntrusiveRegInfo<eObject, const char*> ePolyhedron::ir_info("polyhedron", &CreateShape<ePolyhedron>);
const eEnum<eObject, 0> TYPE_SPHERE;
eIntrusiveRegInfo<eObject, const char*> eSphere::ir_info("sphere", &CreateShape<eSphere>);

}  // namespace xTraceable
