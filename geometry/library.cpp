// The library's registrations at load, in the order they must run: the
// library itself, then the reflected vector types. Kept in one file because
// the order across files is unspecified.
#include "base/debug.h"
#include "geometry/internal/vec_reflection.h"

namespace {

using namespace xGeometry::xInternal;

const xDebug::eRegisterLib registration("loom", "geometry");

struct eVectorTypes {
    eVectorTypes()
    {
        RegisterVec2();
        RegisterVec3();
    }
};

const eVectorTypes vectorTypes;

}  // namespace
