#pragma once
// Group meshes: static meshes of many entities drawn together. The scene's
// views enter their poly meshes with GroupMeshUpdate; while the scene
// paints, each grouped mesh reports its parts to its group instead of
// drawing them; once every entity is painted the scene has every group
// drawn in one go.
//
//     xRender::xGroupMesh::eParameters parameters;      // identity, no layer, grey
//     parameters.transform = bone->MatrixWorld();
//     xRender::GroupMeshUpdate(mesh, xRender::GMU_ADD, parameters);
//     ... the scene paints its entities ...
//     xRender::xGroupMesh::Paint();   // every group, once a frame
//
// No group is built yet: an update is only recorded, for a recorder in
// force (tests and headless runs), and the groups' paint draws nothing.
#include <cstdint>
#include <vector>

#include "geometry/matrix34.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {

namespace xPolyMesh {
class ePolyMesh;
}

// What GroupMeshUpdate does with a mesh's parts; other values do nothing.
enum eGroupMeshUpdateMode : int {
    GMU_ADD = 0,     // enter or refresh
    GMU_HIDE = 1,    // hide, the geometry kept
    GMU_REMOVE = 2,  // leave the group
};

namespace xGroupMesh {

// What the caller gives for the mesh it enters.
struct RENDER_API eParameters {
    // Identity, OP_NONE, L_NONE, 0xFF808080.
    eParameters();

    Matrix34 transform;     // object to world
    eOperationId operation;
    eLayerId layer;
    uint32_t color;         // ARGB
};

// Draws every group with the parts reported this frame.
RENDER_API void Paint();
// Reports the grouped mesh's parts for this frame: flags are the paint
// targets with 16 (receives shadows) and 32 (boundary haze) added for the
// scene; depth orders it among the others.
RENDER_API void Paint(xPolyMesh::ePolyMesh* mesh, uint32_t flags, float depth);

}  // namespace xGroupMesh

// Applies the mode to the mesh's part of the groups.
RENDER_API void GroupMeshUpdate(xPolyMesh::ePolyMesh* mesh, int mode, const xGroupMesh::eParameters& parameters);

}  // namespace xRender

namespace xRender::xGroupMesh::xInternal {

// Internal: what GroupMeshUpdate and the mesh Paint were asked, in order,
// while the recorder is in force; recorders nest, the newest one hears.
class RENDER_API eUpdateRecorder {
public:
    struct eUpdate {
        const xPolyMesh::ePolyMesh* mesh;
        int mode;
        eParameters parameters;
    };

    eUpdateRecorder();
    ~eUpdateRecorder();
    eUpdateRecorder(const eUpdateRecorder&) = delete;
    eUpdateRecorder& operator=(const eUpdateRecorder&) = delete;

    struct ePaint {
        const xPolyMesh::ePolyMesh* mesh;
        uint32_t flags;
        float depth;
    };

    std::vector<eUpdate> updates;
    std::vector<ePaint> paints;

private:
    eUpdateRecorder* previous_;
};

}  // namespace xRender::xGroupMesh::xInternal
