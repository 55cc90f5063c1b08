// The big poly view's pool items: how the faces are cut into items, the
// faces each item draws for the cells in sight, and the shadow receivers.
#include "scene/view/view_big_poly.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/effect/water.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/material/render_flags.h"
#include "scene/view/view_big_mesh.h"
#include "support/big_mesh_ground.h"
#include "scene/view/view_big_pool.h"
#include "support/setting_guard.h"

namespace {

using xBigMesh::eBigMesh;
using xBigMesh::eBigPolyView;
using xBigMesh::ePoolItem;

// A ground of columns × rows unit squares, two faces each, plus extra
// single faces along its first row.
eBigMesh* Ground(int columns, int rows, int extra = 0)
{
    auto* mesh = new eBigMesh(12, 1);
    mesh->GrowVertexBuffer((columns + 1) * (rows + 1), false);
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x)
            mesh->Position(y * (columns + 1) + x, Vec3(float(x), float(y), 0));
    std::vector<uint32_t>& indices = mesh->Indices();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const uint32_t a = y * (columns + 1) + x, b = a + 1, c = a + columns + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    for (int e = 0; e < extra; ++e)
        indices.insert(indices.end(), {uint32_t(e), uint32_t(e + 1), uint32_t(e + columns + 2)});
    mesh->AddSubMesh({1, 0, static_cast<uint32_t>(indices.size() / 3), nullptr});
    mesh->Create();
    return mesh;
}

class BigPolyPool : public testing::Test {
protected:
    BigPolyPool()
        : camera(*xRender::cameraPerspective),
          shadowType(xRender::xShadow::type),
          reflectionType(xRender::xWater::reflection_type)
    {
        xRender::xShadow::type = 0;
        xRender::xWater::reflection_type = 0;
    }
    ~BigPolyPool() override
    {
        *xRender::cameraPerspective = camera;
        xRender::xShadow::type = shadowType;
        xRender::xWater::reflection_type = reflectionType;
    }
    int Drawn() const
    {
        int n = 0;
        for (const ePoolItem* item : view.Pool())
            n += item->FacesThisFrame();
        return n;
    }

    xRender::eHeadlessDevice headless;
    const xRender::eCamera camera;
    const int shadowType, reflectionType;
    eBigPolyView view;
};

TEST_F(BigPolyPool, ItemsHoldAtMostTheirShareOfFaces)
{
    struct eCase {
        int extra;
        size_t items;
    } const cases[] = {{0, 1}, {1, 2}};
    for (const eCase& c : cases) {
        view.Mesh(Ground(200, 130, c.extra));  // 52000 faces and the extra
        view.UpdatePool();
        ASSERT_EQ(view.Pool().size(), c.items) << c.extra;
        EXPECT_EQ(view.Pool()[0]->IndexMap().size(), 156000u);
        EXPECT_EQ(view.PoolId(51999), 0);
        if (c.items == 2) {
            EXPECT_EQ(view.PoolId(52000), 1);
            EXPECT_EQ(view.Pool()[1]->FirstIndex(), 156000);
            EXPECT_EQ(view.Pool()[1]->IndexMap().size(), 3u);
        }
        EXPECT_EQ(view.Mesh()->Dirty().facesChanged, 0);
    }
}

// Faces added without the faces-changed flag go to one extra item from
// the split on, which alone is rebuilt.
TEST_F(BigPolyPool, UnflaggedAdditionsGetAnItemOfTheirOwn)
{
    eBigMesh* mesh = Ground(5, 1);
    view.Mesh(mesh);
    view.UpdatePool();
    ASSERT_EQ(view.Pool().size(), 1u);
    mesh->Indices().insert(mesh->Indices().end(), {0, 1, 7, 1, 2, 8});
    mesh->Dirty().addedCount = 2;
    mesh->Dirty().verticesChanged = 1;
    view.UpdatePool();
    ASSERT_EQ(view.Pool().size(), 2u);
    EXPECT_EQ(view.PoolId(9), 0);
    EXPECT_EQ(view.PoolId(10), 1);
    EXPECT_EQ(view.Pool()[0]->IndexMap().size(), 30u);
    EXPECT_EQ(view.Pool()[1]->FirstIndex(), 30);
    EXPECT_EQ(view.Pool()[1]->IndexMap(), (std::vector<uint16_t>{0, 1, 2, 1, 3, 4}));
}

// Only the faces of cells in sight are drawn; the shadow receivers are
// made once a camera frame.
TEST_F(BigPolyPool, FacesOfTheCellsInSightAndShadowReceivers)
{
    eBigMesh* mesh = Ground(40, 10);  // cells of 12.8: columns 0 to 3, row 0
    view.Mesh(mesh);
    xRender::cameraPerspective->SetXform(xTest::ClipWindow(100, 110, 0, 10));
    view.Update(Matrix34::ID);
    EXPECT_TRUE(view.VisibleCells().Cells().empty());
    EXPECT_EQ(Drawn(), 0);

    xRender::cameraPerspective->SetXform(xTest::ClipWindow(14, 20, 2, 8));  // cell (1, 0) only
    view.Update(Matrix34::ID);
    ASSERT_EQ(view.VisibleCells().Cells().size(), 1u);
    const int inCell = static_cast<int>(mesh->Grid().Cell(1, 0).faces.size());
    EXPECT_EQ(Drawn(), inCell);
    EXPECT_EQ(view.Pool()[0]->IndexCount(), 3 * inCell);

    // Painted on the ground layer: one primitive of the item's faces.
    xRender::paintTargets = xRender::PT_SCENE;
    view.Paint(Matrix34::ID);
    const std::vector<xRender::ePrimitive*>& painted = xRender::LayerQueue(xRender::L_GROUND);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0]->faceCount, inCell);
    xRender::ClearLayers();
    xRender::paintTargets = 0;

    const std::vector<xGeometry::eBox3> boxes = view.GetShadowReceiverBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].min.x, 13);  // square 12's faces lie in cell 0
    xRender::cameraPerspective->SetXform(xTest::ClipWindow(100, 110, 0, 10));  // the same camera frame
    EXPECT_EQ(view.GetShadowReceiverBoxes().size(), 1u);
}

// Each run of cells lit alike is drawn with its lights: a light over cell
// 0 and one over cell 2 of four, the two unlit cells sharing a run; with
// multiple lights on the ground off, one plain draw of every face.
TEST_F(BigPolyPool, RunsOfCellsDrawnWithTheirLights)
{
    eBigMesh* mesh = Ground(40, 10);  // cells of 12.8: columns 0 to 3, row 0
    view.Mesh(mesh);
    xRender::cameraPerspective->SetXform(xTest::ClipWindow(0, 40, 0, 10));
    xRender::xLight::ManagedState(false);
    for (const float x : {6.0f, 32.0f}) {
        xRender::xLight::eDesc light;
        light.type = xRender::xLight::LT_POINT;
        light.position = Vec3(x, 5, 1);
        light.radius = 4;
        xRender::xLight::AddUnmanaged(light);
        xRender::xLight::visibles.back()->radiusSquared = 16;
    }
    xRender::paintTargets = xRender::PT_SCENE;
    const int total = mesh->FaceCount();
    const int cell0 = static_cast<int>(mesh->Grid().Cell(0, 0).faces.size());
    const int cell2 = static_cast<int>(mesh->Grid().Cell(2, 0).faces.size());

    view.Paint(Matrix34::ID);
    const std::vector<xRender::ePrimitive*>& painted = xRender::LayerQueue(xRender::L_GROUND);
    ASSERT_EQ(painted.size(), 3u);
    int first = 0, lit = 0;
    for (const xRender::ePrimitive* p : painted) {
        EXPECT_EQ(p->firstFace, first);
        first += p->faceCount;
        EXPECT_NE(p->params & xRender::P_VCOLOR, 0u);
        EXPECT_EQ(p->flags & 0x39u, 0x39u);  // lit, culled, casting and receiving
        const xRender::xLight::eEffectives* lights = p->EffectiveLights();
        if (!lights)
            continue;
        ASSERT_EQ(lights->indices.size(), 1u);
        EXPECT_EQ(p->faceCount, lights->indices[0] == 0 ? cell0 : cell2);
        lit |= 1 << lights->indices[0];
    }
    EXPECT_EQ(first, total);
    EXPECT_EQ(lit, 3);
    xRender::ClearLayers();

    {
        const xTest::eSetting<bool> plain("r_allowMultipleLightsGround", false);
        view.Paint(Matrix34::ID);
        ASSERT_EQ(painted.size(), 1u);
        EXPECT_EQ(painted[0]->faceCount, total);
        EXPECT_EQ(painted[0]->EffectiveLights(), nullptr);
        xRender::ClearLayers();
    }
    xRender::paintTargets = 0;
    xRender::xLight::ManagedState(true);
}

// Under shadows each sub-mesh casts once with all of its faces this frame,
// whatever its runs, and the scene's draws receive the shadow.
TEST_F(BigPolyPool, EachSubMeshCastsOnceAndItsRunsReceive)
{
    xRender::eContext context;
    for (const xRender::eOperationId& layer : {xRender::L_SHADOWCASTER, xRender::L_SHADOW, xRender::L_GROUND})
        context.Add(layer, xRender::eOperationId());
    context.Push();
    xRender::xShadow::type = 1;
    eBigMesh* mesh = Ground(40, 10);
    view.Mesh(mesh);
    xRender::cameraPerspective->SetXform(xTest::ClipWindow(14, 40, 0, 10));  // cells 1 to 3
    const auto* casters =
        dynamic_cast<xRender::eLayerShadowCaster*>(context.Operation(xRender::L_SHADOWCASTER));
    ASSERT_NE(casters, nullptr);

    xRender::paintTargets = xRender::PT_SHADOW;
    view.Paint(Matrix34::ID);
    ASSERT_EQ(casters->Casters().size(), 1u);
    EXPECT_EQ(casters->Casters()[0].primitive->faceCount, Drawn());
    EXPECT_EQ(xRender::P_SHADOW_TYPE.Get(casters->Casters()[0].primitive->params), 1u);

    xRender::paintTargets = xRender::PT_SCENE;
    view.Paint(Matrix34::ID);
    EXPECT_EQ(casters->Casters().size(), 2u);
    const auto* ground = dynamic_cast<xRender::eLayer*>(context.Operation(xRender::L_GROUND));
    ASSERT_NE(ground, nullptr);
    ASSERT_FALSE(ground->Primitives().empty());
    for (const xRender::ePrimitive* p : ground->Primitives())
        EXPECT_EQ(xRender::P_SHADOW_TYPE.Get(p->params), 1u);
    xRender::paintTargets = 0;
    context.Clear();
    xRender::eContext::Pop();
}

}  // namespace
