// The meshes of patch views: a land view's triangles come from its poly
// mesh, and an align view's mesh is draped over the working heightmap.
#include <gtest/gtest.h>

#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/land/land_queries.h"
#include "scene/view/view_poly.h"
#include "support/poly_mesh_body.h"
#include "tests/scene/land/land_support.h"

using namespace xScene::xLand;

namespace {

// A strip of two triangles, 0.5 above its bone, from x -1 to 1.
xTest::eBody Strip()
{
    xTest::eBody b;
    b.Bounds(Vec3(-1, -0.5f, 0.5f), Vec3(1, 0.5f, 0.5f))
        .Sub(xRender::VF_POSITION, 0, 1, 0, 3, 0, "road")
        .Sub(xRender::VF_POSITION, 1, 1, 0, 4, 0, "road")
        .Vertices({Vec3(-1, -0.5f, 0.5f), Vec3(1, -0.5f, 0.5f), Vec3(1, 0.5f, 0.5f), Vec3(-1, 0.5f, 0.5f)})
        .Indices({0, 1, 2, 0, 2, 3});
    return b;
}

class eOpenPatch : public eExtenderPatchHeight {
public:
    using eExtenderPatch::ViewTriangles;
};

TEST(LandPatchViews, LandViewTrianglesAreTheMeshsFaces)
{
    xRender::eHeadlessDevice headless;
    ePolyView view;
    eOpenPatch patch;
    std::vector<eExtenderPatch::eTriangle> triangles;
    patch.ViewTriangles(view, triangles);  // no mesh: none
    EXPECT_TRUE(triangles.empty());
    view.Mesh(Strip().Made());
    patch.ViewTriangles(view, triangles);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[1].a.x, -1.0f);
    EXPECT_EQ(triangles[1].b.y, 0.5f);
    EXPECT_EQ(triangles[1].c.x, -1.0f);
    EXPECT_EQ(triangles[1].c.y, 0.5f);
}

// A road on the map's land (0.2 higher per unit along x) whose "align" view
// follows the ground once its mesh has vertices of its own.
class LandDrape : public xTest::eLandMap {
protected:
    LandDrape()
    {
        File("Entity/Props/Road.DEF",
             "{entity {constrain ground} {skeleton {bone \"Strip\" {parameters \"align\"} {view poly}}}}\n"
             "{\"land_patch.height\" {alignenabled}}\n");
        File("Map/Map1/MAP", "{\"land\" {entity} {water_altitude -5}}\n"
                             "{entity \"road\" 0x0030\n\t{position 5 5}\n}\n");
        Load();
    }

    static ePolyView* StripView(xEntity::eEntity* entity)
    {
        xBone::eBone* bone = entity->Skeleton()->Find(eTag("strip"));
        return bone && !bone->Views().empty() ? static_cast<ePolyView*>(bone->Views()[0]) : nullptr;
    }

    xRender::eHeadlessDevice headless;
};

TEST_F(LandDrape, AlignViewsFollowTheGroundAndKeepThePrototypeMesh)
{
    xEntity::eEntity* road = xEntity::Find(xEntity::eEntityId(0x30));
    ASSERT_NE(road, nullptr);
    const xEntity::eEntity* prototype = road->RawId().Entity();
    ASSERT_NE(prototype, nullptr);
    ePolyView* model = StripView(const_cast<xEntity::eEntity*>(prototype));
    ePolyView* view = StripView(road);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Flag(ePolyView::F_ANIMATED_MESH));  // its bone carries "align"
    model->Mesh(Strip().Made());
    // The instance's copy flags give it vertices of its own.
    view->Mesh(static_cast<xRender::xPolyMesh::ePolyMesh*>(model->Mesh()->GetInstance(view->GetCopyFlags())));
    ASSERT_NE(view->Mesh()->VertexBuffer(), model->Mesh()->VertexBuffer());

    auto* patch = static_cast<eExtenderPatch*>(road->ExtenderFind(xEntity::eLandExtender::FastId()));
    ASSERT_NE(patch, nullptr);
    patch->On(false);  // clears the aligned mark
    patch->On(true);
    EXPECT_NE(patch->MeshFlags() & eExtenderPatch::MF_Aligned, 0);

    const Matrix34& world = view->Bone()->MatrixWorld();
    const xRender::xMesh::eVertices draped = view->Mesh()->Vertices(0);
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = world.Xform(draped[i].Position());
        const float ground = xScene::LandAltitude(Vec2(p.x, p.y));
        EXPECT_NEAR(p.z, ground + 0.5f + 0.025f, 1e-3f) << i;
    }
    // The bound spans the draped vertices in x and y.
    EXPECT_EQ(view->Mesh()->Bound().min.x, -1.0f);
    EXPECT_EQ(view->Mesh()->Bound().max.y, 0.5f);
    // The prototype's mesh keeps its flat vertices.
    EXPECT_EQ(model->Mesh()->Vertices(0)[1].Position().z, 0.5f);
}

// A view sharing its prototype's vertices is not draped: that would move
// every road of the kind.
TEST_F(LandDrape, SharedVerticesAreNotDraped)
{
    xEntity::eEntity* road = xEntity::Find(xEntity::eEntityId(0x30));
    ePolyView* model = StripView(const_cast<xEntity::eEntity*>(road->RawId().Entity()));
    ePolyView* view = StripView(road);
    model->Mesh(Strip().Made());
    view->Mesh(static_cast<xRender::xPolyMesh::ePolyMesh*>(model->Mesh()->GetInstance(1)));
    auto* patch = static_cast<eExtenderPatch*>(road->ExtenderFind(xEntity::eLandExtender::FastId()));
    patch->On(false);
    patch->On(true);
    EXPECT_EQ(model->Mesh()->Vertices(0)[1].Position().z, 0.5f);
}

}  // namespace
