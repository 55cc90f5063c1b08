// Drawing the group meshes.
#include "render/group_mesh.h"

namespace xRender::xGroupMesh {

void Paint()
{
    // No group exists: nothing reported, nothing drawn.
}

}  // namespace xRender::xGroupMesh
