/*
 * Keeps world and inverse a matching pair: when the inversion fails, both become the identity
 * together.
 */
#include "traceable/transform.h"

#include "base/console.h"

namespace xTraceable {

eTransform::eTransform(const Matrix34& m) : world(m)
{
    if (inverse.SetInverse(world))
        return;
    xConsole::eWriter(2) << "!inverse.SetInvert(world)" << xConsole::endl;
    world = Matrix34::ID;
    inverse = Matrix34::ID;
}

}  // namespace xTraceable
