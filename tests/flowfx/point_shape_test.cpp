// The point shape and the scene's point renderer, on the recording device.
#include <gtest/gtest.h>

#include <memory>

#include "flowfx/flow.h"
#include "flowfx/manager.h"
#include "flowfx/particle.h"
#include "flowfx/point_renderer.h"
#include "flowfx/shape.h"
#include "flowfx/view.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "start_once.h"

namespace xParticleFlow {
namespace {

struct PointShape : ::testing::Test {
    static void SetUpTestSuite() { xTestSupport::StartModulesOnce(); }
    PointShape()
    {
        // This guard is local to the constructor, so the renderer has to take its size while the
        // scene is created. The first case still reads a capacity of 4 afterwards.
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 4);
        scene.Create();
    }
    // The layer queues are shared by the cases, so primitives left here would be counted by the
    // next one. The body runs before the scene and the device are destroyed.
    ~PointShape() override { xRender::ClearLayers(); }

    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
};

TEST_F(PointShape, AFrameWithoutPointsSubmitsNothingAndAFullBufferDropsTheRest)
{
    ePointRenderer* renderer = ePointRenderer::Get();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Capacity(), 4u);
    // With no points collected, painting adds no primitive at all, not even one of zero vertices.
    renderer->Paint();
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ENTITY).empty());
    for (int i = 0; i < 6; ++i)
        PaintPoint(Vec3(float(i), 0, 0), xColors::RED);
    // Six points go into four places: the first four are kept and 6 - 4 = 2 are counted as
    // dropped.
    EXPECT_EQ(renderer->Dropped(), 2u);
    renderer->Paint();
    ASSERT_EQ(xRender::LayerQueue(xRender::L_ENTITY).size(), 1u);
    const xRender::ePrimitive& points = *xRender::LayerQueue(xRender::L_ENTITY)[0];
    EXPECT_EQ(points.type, D3DPT_POINTLIST);
    EXPECT_EQ(points.vertexFormat, 5u);
    EXPECT_EQ(points.vertexCount, 4);
    EXPECT_NE(points.Material() & xRender::P_VCOLOR, 0u);
    // The next frame starts empty again.
    PaintPoint(Vec3(0, 0, 0), xColors::RED);
    renderer->Paint();
    // The layer is not cleared between the two paints, so the first primitive is still at index 0.
    // The second holds one vertex, which shows that the four earlier points were not sent again.
    ASSERT_EQ(xRender::LayerQueue(xRender::L_ENTITY).size(), 2u);
    EXPECT_EQ(xRender::LayerQueue(xRender::L_ENTITY)[1]->vertexCount, 1);
}

TEST_F(PointShape, APointFlowHoldsOneOperatorInEachListAndPaintsItsColour)
{
    auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
    // Both operators stand in the same block of the text, yet they end up in different lists: the
    // shape in quant, the alpha in paint.
    xTest::eTextReader r("{common {\"shape.point\"} {\"effect.alpha\" 0.5}}");
    view->Load(r.reader);
    const eBlock& common = view->Flow()->Common();
    ASSERT_EQ(common.quant.Items().size(), 1u);
    EXPECT_STREQ(common.quant.Items()[0]->IR_Id(), "shape.point");
    ASSERT_EQ(common.paint.Items().size(), 1u);
    EXPECT_STREQ(common.paint.Items()[0]->IR_Id(), "effect.alpha");

    eParticle particle;
    particle.flow = view->Flow();
    // Running the quant list is what gives the particle its shape; before this call there is
    // nothing to paint with.
    eManager::ApplyOperators(common.quant, particle);
    ASSERT_NE(particle.shape, nullptr);
    particle.shape->Paint(particle);
    // The shape only hands its point to the renderer. The primitive appears in the layer when the
    // renderer itself paints.
    ePointRenderer::Get()->Paint();
    ASSERT_EQ(xRender::LayerQueue(xRender::L_ENTITY).size(), 1u);
    EXPECT_EQ(xRender::LayerQueue(xRender::L_ENTITY)[0]->vertexCount, 1);
    // particle.flow came from this view, so the view is released only after the last paint.
    ReleaseReference(view);
}

}  // namespace
}  // namespace xParticleFlow
