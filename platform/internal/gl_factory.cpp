// The GL back end's factory.
#include "platform/internal/gl_factory.h"

namespace xPlatform::xGL {

IDirect3D9* CreateFactory(uint32_t) { return nullptr; }

}  // namespace xPlatform::xGL
