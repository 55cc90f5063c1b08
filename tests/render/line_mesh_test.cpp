// Batched line drawers: the pool of line meshes, how drawers share and
// fill them, the frame step of "line.mesh" and what reaches the device.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/draw/line_mesh.h"
#include "support/drawn_lines.h"
#include "support/setting_guard.h"

namespace {

using namespace xRender;
using xLine::eDefferedMesh;
using xLine::LineMeshes;

class eLineMeshTest : public ::testing::Test {
protected:
    // n segments along x through one batched drawer of the layer.
    static void Segments(const eLayerId& layer, int n)
    {
        const xLine::eLiner liner(layer, false);
        for (int i = 0; i < n; ++i)
            liner.Add(Vec3(float(i), 0, 0), Vec3(float(i), 1, 0), xColors::WHITE);
    }
    static bool AllFree()
    {
        const auto& free = xLine::FreeLineMeshes();
        return std::all_of(LineMeshes().begin(), LineMeshes().end(), [&](const eDefferedMesh* mesh) {
            return std::count(free.begin(), free.end(), mesh) == 1 && mesh->Layer() == L_NONE && mesh->Count() == 0;
        });
    }

    eHeadlessDevice headless;
    xTest::eDrawnLines drawn{headless.Device()};
    xLine::eOp_LineMesh frame;
};

TEST_F(eLineMeshTest, DrawersOfOneLayerShareAMeshAndAnotherLayerTakesItsOwn)
{
    Segments(L_DEBUG, 3);
    Segments(L_DEBUG, 2);
    ASSERT_EQ(LineMeshes().size(), 1u);
    EXPECT_EQ(LineMeshes()[0]->Count(), 5u);
    EXPECT_EQ(LineMeshes()[0]->Layer(), L_DEBUG);
    Segments(L_ENTITY, 1);
    ASSERT_EQ(LineMeshes().size(), 2u);
    EXPECT_EQ(LineMeshes()[1]->Layer(), L_ENTITY);
    EXPECT_TRUE(xLine::FreeLineMeshes().empty());
    EXPECT_TRUE(LayerQueue(L_DEBUG).empty());  // nothing before the frame step
}

TEST_F(eLineMeshTest, AFullMeshGivesWayToTheNextAndTheLastMeshRefusesTheRest)
{
    Segments(L_DEBUG, 10001);
    ASSERT_EQ(LineMeshes().size(), 2u);
    EXPECT_EQ(LineMeshes()[0]->Count(), 10000u);
    EXPECT_TRUE(LineMeshes()[0]->Full());
    EXPECT_EQ(LineMeshes()[1]->Count(), 1u);

    Segments(L_DEBUG, 50 * 10000 - 10001);
    ASSERT_EQ(LineMeshes().size(), 50u);
    Segments(L_ENTITY, 1);  // a layer of its own finds no room either
    Segments(L_DEBUG, 1);
    EXPECT_EQ(LineMeshes().size(), 50u);
    for (const eDefferedMesh* mesh : LineMeshes())
        EXPECT_EQ(mesh->Count(), 10000u);
    EXPECT_EQ(drawn().size(), 500000u);
}

TEST_F(eLineMeshTest, TheFrameStepQueuesOnePrimitivePerFilledMeshAndFreesThemAll)
{
    Segments(L_DEBUG, 10002);
    Segments(L_ENTITY, 1);
    frame.PreProcess();
    EXPECT_TRUE(AllFree());
    ASSERT_EQ(LayerQueue(L_DEBUG).size(), 2u);
    const ePrimitive& second = *LayerQueue(L_DEBUG)[1];
    EXPECT_EQ(second.faceCount, 2);
    EXPECT_EQ(second.type, D3DPT_LINELIST);
    EXPECT_EQ(second.vertexFormat, 5u);
    EXPECT_EQ(second.Mesh(), LineMeshes()[1]);
    ASSERT_EQ(LayerQueue(L_ENTITY).size(), 1u);
    EXPECT_EQ(LineMeshes()[2]->LastCount(), 1u);
    EXPECT_EQ(LineMeshes()[2]->LastLayer(), L_ENTITY);
    ClearLayers();

    // The next frame starts at each layer's first mesh again, and a mesh
    // left empty makes no primitive.
    Segments(L_ENTITY, 3);
    ASSERT_EQ(LineMeshes().size(), 3u);
    frame.PreProcess();
    EXPECT_TRUE(LayerQueue(L_DEBUG).empty());
    ASSERT_EQ(LayerQueue(L_ENTITY).size(), 1u);
    EXPECT_EQ(LayerQueue(L_ENTITY)[0]->faceCount, 3);
    EXPECT_TRUE(AllFree());

    // Drawn as one line list of the mesh's buffer from its first vertex.
    const size_t before = headless.Device().Record().draws.size();
    const auto lines = drawn();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].from[0], 2.f);
    EXPECT_EQ(lines[2].to[1], 1.f);
    EXPECT_EQ(lines[2].color, 0xFFFFFFFFu);
    const auto& draw = headless.Device().Record().draws.at(before);
    EXPECT_EQ(draw.startVertex, 0u);
    EXPECT_EQ(draw.stride, 16u);
    EXPECT_EQ(draw.vertices, LineMeshes().back()->VertexBuffer());
}

TEST_F(eLineMeshTest, ALostDeviceLetsGoOfThePoolAndANewFrameMakesItAgain)
{
    Segments(L_DEBUG, 1);
    frame.DeviceLost();
    EXPECT_TRUE(LineMeshes().empty());
    EXPECT_TRUE(xLine::FreeLineMeshes().empty());
    frame.DeviceFound();
    Segments(L_DEBUG, 1);
    EXPECT_EQ(LineMeshes().size(), 1u);
}

TEST_F(eLineMeshTest, NoMeshMayBeMadeOrNoDeviceDropsTheSegments)
{
    {
        const xTest::eSetting<int> none("lineMeshMaxCount", 0);
        Segments(L_DEBUG, 2);
        EXPECT_TRUE(LineMeshes().empty());
    }
    {
        eRenderDevice* const saved = dev;
        dev = nullptr;
        Segments(L_DEBUG, 2);
        {
            const xLine::eLiner immediate(L_DEBUG, true);
            immediate.Add(Vec3(0, 0, 0), Vec3(1, 0, 0), xColors::WHITE);
        }
        dev = saved;
    }
    EXPECT_TRUE(LineMeshes().empty());
    EXPECT_TRUE(LayerQueue(L_DEBUG).empty());
}

// In a context the lines of a frame are drawn by their layer in the same
// frame: the pool's step comes before any layer draws.
TEST_F(eLineMeshTest, AContextDrawsTheFramesLinesInThatFrame)
{
    eContext context;
    context.Add(eOperationId("line.mesh"), OP_NONE);
    context.Add(L_DEBUG, OP_NONE);
    eContext::Push(&context);
    Segments(L_DEBUG, 4);
    headless.Device().ClearRecord();
    context.Render();
    context.Clear();
    eContext::Pop();
    const auto& draws = headless.Device().Record().draws;
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].type, D3DPT_LINELIST);
    EXPECT_EQ(draws[0].primitiveCount, 4u);
    EXPECT_TRUE(AllFree());
}

}  // namespace
