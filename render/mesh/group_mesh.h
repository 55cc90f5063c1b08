#pragma once
// Group meshes: static meshes of many entities drawn together. The scene's
// views enter their poly meshes with GroupMeshUpdate; the parts that fit
// are baked into world space, into vertex pools shared by every part of
// the same material, format, colour and layer (one group per such key).
// While the scene paints, each grouped mesh reports its parts to its group
// instead of drawing them; once every entity is painted the scene has
// every group drawn in one go, a few primitives per pool.
//
//     xRender::xGroupMesh::eParameters parameters;      // identity, no layer, grey
//     parameters.transform = bone->MatrixWorld();
//     xRender::GroupMeshUpdate(mesh, xRender::GMU_ADD, parameters);
//     ... the scene paints its entities ...
//     xRender::xGroupMesh::Paint();   // every group, once a frame
#include <cstdint>
#include <vector>

#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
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

// Whether the scene is loading or running; while it runs only parts that
// were grouped before, or whose parameters allow it, enter.
enum eScenePhaze : int {
    SP_LOADING = 0,
    SP_RUNNING = 1,
};

// What the caller gives for the mesh it enters.
struct RENDER_API eParameters {
    // Flags.
    static constexpr uint32_t UV_FROM_POSITION = 0x100;  // texture set 1 from uvMatrix
    static constexpr uint32_t SET_COLOR = 0x200;         // vertex colour := color
    static constexpr uint32_t SET_ALPHA = 0x400;         // vertex alpha := color's alpha
    static constexpr uint32_t MODULATE_COLOR = 0x800;    // vertex colour × color
    static constexpr uint32_t MODULATE_ALPHA = 0x1000;   // vertex alpha × color's alpha
    static constexpr uint32_t WHILE_RUNNING = 0x2000;    // may enter while the scene runs
    static constexpr uint32_t KEY_BITS = 0xFF;           // part of the group key

    // Identity, OP_NONE, L_NONE, 0xFF808080, no flags.
    eParameters();

    Matrix34 transform;     // object to world
    Matrix44 uvMatrix;      // world position to texture set 1; read with UV_FROM_POSITION
    eOperationId operation; // not read by the groups
    eLayerId layer;
    uint32_t color;         // ARGB
    uint32_t flags;
};

// The process-wide phase; the scene sets it as it loads and starts.
RENDER_API void ScenePhaze(eScenePhaze phase);
RENDER_API eScenePhaze ScenePhaze();
// Draws every group with the parts reported this frame.
RENDER_API void Paint();
// Reports the grouped mesh's parts for this frame: flags are the paint
// targets with 16 (receives shadows) and 32 (boundary haze) added for the
// scene; depth orders it among the others.
RENDER_API void Paint(xPolyMesh::ePolyMesh* mesh, uint32_t flags, float depth);
// Gives the groups whose material reflects the global environment map
// their keys anew; groups that come to share a key become one.
RENDER_API void UpdateEnvmap();
// Hands every pool in use to the preloading (xRender::Preload).
RENDER_API void Preload();
// Destroys every group; the parts still in one are told they are not.
RENDER_API void Clear();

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
