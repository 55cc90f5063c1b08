// The land patches' mesh steps on the land's big mesh.
#include "scene/land/land_patch_mesh.h"

#include <vector>

#include "geometry/polygon2.h"
#include "render/mesh/mesh_slicer.h"
#include "scene/land/land_heightmap.h"
#include "scene/view/view_big_cut.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_selection.h"

namespace xScene::xLand {

void FitBigMesh(xBigMesh::eBigMesh& mesh, const Matrix34& world, const eHeightmap& ground, const xGeometry::eBox3& box)
{
    Matrix34 back;
    // A placement that cannot be inverted leaves the mesh untouched and unmarked.
    if (!back.SetInverse(world))
        return;
    const xBigMesh::eCellSelection cells(&mesh, box, world);
    const xBigMesh::eFaceSelection faces(cells);
    const xBigMesh::eVertexSelection vertices(faces);
    // The selection works by whole cells and faces, so it also brings in vertices outside the box.
    // The test in x and y drops those: with x from 10 to 20, a vertex at 20 is moved and one at
    // 20.5 stays. Height is not tested.
    for (int v : vertices) {
        Vec3 p = world.Xform(mesh.Position(v));
        if (p.x < box.min.x || p.x > box.max.x || p.y < box.min.y || p.y > box.max.y)
            continue;
        p.z = ground.Altitude(Vec2(p.x, p.y), 0);
        // The height was set in world space, so the point goes back through the inverse before it
        // is stored.
        mesh.Position(v, back.Xform(p));
    }
    mesh.Dirty().verticesChanged = 1;
}

bool CutBigMesh(xBigMesh::eBigMesh& mesh, const Matrix34& world, const xGeometry::ePolygon2& outline)
{
    Matrix34 back;
    if (!back.SetInverse(world))
        return false;
    // Into the mesh's frame; the transform keeps the edges counter-clockwise
    // as the slicer's inside test needs them.
    xGeometry::ePolygon2 local = outline;
    xGeometry::Xform(local, back);
    xRender::xMesh::eSlicer slicer;
    std::vector<int> inside;
    // These steps depend on each other: PrepareCut fills the slicer and the inside list, Process
    // cuts, and ApplyCut changes the mesh only after the result proved valid.
    xBigMesh::PrepareCut(mesh, slicer, inside, local);
    slicer.Process(local, xRender::xMesh::eSlicer::OUTSIDE);
    if (!slicer.Valid())
        return false;
    xBigMesh::ApplyCut(mesh, slicer, inside);
    return true;
}

}  // namespace xScene::xLand
