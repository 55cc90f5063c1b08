// Occlusion queries on GL: the samples a box leaves through the box
// shaders decide its answer, in view and out of it.
#include <gtest/gtest.h>

#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/device/render_device.h"
#include "render/effect/occlusion.h"
#include "tests/support/library_shaders.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"

namespace {

using xRender::xOcclusion::eDetector;

// The box's answer once the device gave it. The detector starts hidden,
// so that the read-back waits for the answer.
bool HiddenAfterDrawing(xRender::eLayer& layer, eDetector& detector, const xGeometry::eBox3& box)
{
    detector.SetVisible(false);
    detector.Culled(box);
    xRender::dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    layer.Render();
    xRender::xOcclusion::Checkup();
    EXPECT_EQ(detector.Query(), nullptr) << "no answer";
    return detector.Culled(box);
}

TEST(OcclusionScreen, ABoxInViewIsVisibleAndOneOutsideHidden)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(64, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    xRender::xOcclusion::CreateDeviceObjects();
    ASSERT_TRUE(xRender::xOcclusion::cullingAvailable);
    xRender::cameraPerspective->ViewPortSize(Vec2(64, 64));
    xRender::cameraPerspective->SetView(Vec3(0, -50, 50), Vec3(0, 0, 0), 0, false);
    xRender::eContext context;
    context.Add(xRender::L_OCCLUSIONTEST, xRender::eOperationId());
    context.Push();
    auto& layer = *static_cast<xRender::eLayer*>(context.Operation(xRender::L_OCCLUSIONTEST));
    {
        auto* seen = new eDetector;
        EXPECT_FALSE(HiddenAfterDrawing(layer, *seen, xGeometry::eBox3{Vec3(-5, -5, -5), Vec3(5, 5, 5)}));
        seen->Release();
        auto* aside = new eDetector;
        EXPECT_TRUE(HiddenAfterDrawing(layer, *aside, xGeometry::eBox3{Vec3(500, -5, -5), Vec3(510, 5, 5)}));
        aside->Release();
    }
    xRender::xOcclusion::Checkup();
    context.Clear();
    xRender::eContext::Pop();
    xRender::xOcclusion::ReleaseDeviceObjects();
}

}  // namespace
