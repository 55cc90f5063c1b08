// Entering meshes into the group meshes, and drawing the groups.
#include "render/mesh/group_mesh.h"

namespace xRender {
namespace {

// The recorder in force; null for none.
xGroupMesh::xInternal::eUpdateRecorder* recorder = nullptr;

}  // namespace

namespace xGroupMesh {

eParameters::eParameters() : transform(Matrix34::ID), operation(OP_NONE), layer(L_NONE), color(0xFF808080u) {}

void Paint()
{
    // No group exists: nothing reported, nothing drawn.
}

void Paint(xPolyMesh::ePolyMesh* mesh, uint32_t flags, float depth)
{
    if (recorder && mesh)
        recorder->paints.push_back({mesh, flags, depth});
}

namespace xInternal {

eUpdateRecorder::eUpdateRecorder() : previous_(recorder) { recorder = this; }

eUpdateRecorder::~eUpdateRecorder() { recorder = previous_; }

}  // namespace xInternal
}  // namespace xGroupMesh

void GroupMeshUpdate(xPolyMesh::ePolyMesh* mesh, int mode, const xGroupMesh::eParameters& parameters)
{
    if (recorder && mesh)
        recorder->updates.push_back({mesh, mode, parameters});
}

}  // namespace xRender
