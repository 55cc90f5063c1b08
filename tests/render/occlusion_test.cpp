// Occlusion detectors over the recorder: when a box is queried, what a read
// answer makes of it, the re-check spread, boxes through the near plane,
// released detectors and the frozen answers.
#include <gtest/gtest.h>

#include "loombase/randomizer.h"
#include "platform/render_recorder.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/render_random.h"
#include "render/device/render_device.h"
#include "render/effect/occlusion.h"
#include "render/mesh/poly_mesh.h"
#include "tests/support/library_shaders.h"
#include "tests/support/setting_guard.h"

namespace {

using xRender::xOcclusion::eDetector;

const xGeometry::eBox3 farBox{Vec3(-1, -1, -1), Vec3(1, 1, 1)};

// A device with the module's objects, the perspective camera looking at
// the origin from (0, -50, 50), and a context with the test layer.
class OcclusionTest : public ::testing::Test {
protected:
    OcclusionTest()
    {
        xRender::xOcclusion::CreateDeviceObjects();
        xRender::cameraPerspective->SetView(Vec3(0, -50, 50), Vec3(0, 0, 0), 0, false);
        context.Add(xRender::L_OCCLUSIONTEST, xRender::eOperationId());
        context.Push();
    }
    ~OcclusionTest() override
    {
        context.Clear();
        xRender::eContext::Pop();
        xRender::xOcclusion::ReleaseDeviceObjects();
        xRender::renderFrame = savedFrame;
    }
    xRender::eLayer& Layer() { return *static_cast<xRender::eLayer*>(context.Operation(xRender::L_OCCLUSIONTEST)); }
    // The layer's frame, then the next frame's read-back with the answer.
    void Frame(D3DRESULT result, uint32_t pixels)
    {
        if (Layer().NeedRender())
            Layer().Render();
        device().SetQueryAnswer(result, pixels);
        xRender::xOcclusion::Checkup();
        ++xRender::renderFrame;
    }
    xPlatform::eRecordingDevice& device() { return headless.Device(); }

    const int32_t savedFrame = xRender::renderFrame;
    xRender::eHeadlessDevice headless;
    xTest::eLibraryShaders shaders;
    xRender::eContext context;
};

TEST_F(OcclusionTest, AReadAnswerCountsPixelsAboveTheThreshold)
{
    const struct {
        int threshold;
        uint32_t pixels;
        bool hidden;
    } cases[] = {{0, 0, true}, {0, 1, false}, {5, 5, true}, {5, 6, false}};
    for (const auto& c : cases) {
        const xTest::eSetting<int> threshold("r_occlusionThreshold", c.threshold);
        auto* detector = new eDetector;
        EXPECT_FALSE(detector->Culled(farBox));  // visible until an answer is read
        EXPECT_NE(detector->Query(), nullptr);
        Frame(S_OK, c.pixels);
        EXPECT_EQ(detector->Culled(farBox), c.hidden) << c.threshold << " " << c.pixels;
        EXPECT_EQ(detector->Query() != nullptr, true);  // the next box is issued
        detector->Release();
        Frame(S_OK, 0);
    }
}

// The box drawn is the unit cube scaled and moved onto the box, in its own
// query, with colour writes off.
TEST_F(OcclusionTest, TheLayerDrawsEachBoxInItsQueryAndAnEmptyFrameSkipsIt)
{
    EXPECT_FALSE(Layer().NeedRender());
    auto* detector = new eDetector;
    detector->Culled(xGeometry::eBox3{Vec3(2, 4, 6), Vec3(4, 8, 12)});
    ASSERT_TRUE(Layer().NeedRender());
    device().ClearRecord();
    Layer().Render();
    const xPlatform::eDeviceRecord& record = device().Record();
    ASSERT_EQ(record.primitives.size(), 1u);
    EXPECT_EQ(record.primitives[0].primitiveCount, 12u);
    EXPECT_EQ(record.primitives[0].vertexCount, 8u);
    ASSERT_EQ(record.issues.size(), 2u);
    EXPECT_EQ(record.issues[0].flags, D3DISSUE_BEGIN);
    EXPECT_EQ(record.issues[1].flags, D3DISSUE_END);
    bool colourOff = false;
    for (const auto& state : record.renderStates)
        colourOff |= state.state == D3DRS_COLORWRITEENABLE && state.value == 0;
    EXPECT_TRUE(colourOff);
    // c13-c15 as the box was drawn: size 2, 4, 6 along the axes, centred on
    // (3, 6, 9).
    const float* placement = device().VertexConstant(13);
    const float expected[12] = {2, 0, 0, 3, 0, 4, 0, 6, 0, 0, 6, 9};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(placement[i], expected[i]) << i;
    xRender::dev->ApplyChanges();
    EXPECT_EQ(device().GetRenderState(D3DRS_COLORWRITEENABLE), 15u);  // given back afterwards
    EXPECT_FALSE(Layer().NeedRender());
    detector->Release();
    Frame(S_OK, 0);
}

TEST_F(OcclusionTest, ABoxThroughTheNearPlaneIsVisibleWithoutAQuery)
{
    auto* detector = new eDetector;
    detector->Culled(farBox);
    Frame(S_OK, 0);
    detector->Culled(farBox);  // hidden, and a new box issued
    ASSERT_NE(detector->Query(), nullptr);
    const xGeometry::eBox3 aroundTheEye{Vec3(-1, -51, 49), Vec3(1, -49, 51)};
    EXPECT_FALSE(detector->Culled(aroundTheEye));
    EXPECT_EQ(detector->Query(), nullptr);
    EXPECT_EQ(detector->Bits() & (eDetector::B_ISSUED | eDetector::B_VISIBLE), eDetector::B_VISIBLE);
    detector->Release();
    Frame(S_OK, 0);
}

// Asked on consecutive frames a detector is tested again; after a frame or
// more unasked it counts as visible. With a spread of 0 nothing is drawn
// from any generator and a visible detector is checked again at once.
TEST_F(OcclusionTest, TheRecheckFollowsTheFramesItWasAskedOn)
{
    const xTest::eSetting<int> spread("r_occlusionVisibleFrames", 0);
    const uint32_t renderDraws = xRender::renderRandom.count;
    const uint32_t currentDraws = xRnd::randomizer->count;
    const struct {
        int first, second;
        bool update;
    } cases[] = {{5, 6, true}, {5, 8, false}};
    for (const auto& c : cases) {
        auto* detector = new eDetector;
        xRender::renderFrame = c.first;
        detector->NeedUpdate();
        xRender::renderFrame = c.second;
        EXPECT_EQ(detector->NeedUpdate(), c.update) << c.first << " " << c.second;
        detector->Culled(farBox);
        EXPECT_EQ(detector->NextCheck(), c.second);
        detector->Release();
        Frame(S_OK, 0);
    }
    EXPECT_EQ(xRender::renderRandom.count, renderDraws);
    EXPECT_EQ(xRnd::randomizer->count, currentDraws);
}

// The spread is drawn from the render generator, even inside a game quant
// where the synchronised one is in force.
TEST_F(OcclusionTest, TheSpreadNeverMovesTheSynchronisedSequence)
{
    const xTest::eSetting<int> spread("r_occlusionVisibleFrames", 10);
    xRnd::eRandomizer* const previous = xRnd::randomizer;
    xRnd::randomizer = &xRnd::synced;
    const xRnd::eRandomizer synced = xRnd::synced;
    const uint32_t renderDraws = xRender::renderRandom.count;
    auto* detector = new eDetector;
    xRender::renderFrame = 20;
    detector->NeedUpdate();
    detector->Culled(farBox);
    EXPECT_GE(detector->NextCheck(), 25);  // 20 + 10 / 2 + a draw below 10
    EXPECT_LT(detector->NextCheck(), 35);
    EXPECT_EQ(xRnd::synced.count, synced.count);
    EXPECT_EQ(xRnd::synced.state, synced.state);
    EXPECT_EQ(xRender::renderRandom.count, renderDraws + 2);  // the return after a gap, then the check
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    xRnd::randomizer = previous;
    detector->Release();
    Frame(S_OK, 0);
}

// An owner may let go while its box waits: the box is not drawn and the
// layer gives the last reference back (the cell is the next one handed out).
TEST_F(OcclusionTest, AReleasedDetectorsBoxIsNotDrawn)
{
    auto* detector = new eDetector;
    detector->Culled(farBox);
    EXPECT_EQ(detector->References(), 2);
    detector->Release();
    device().ClearRecord();
    Layer().Render();
    EXPECT_TRUE(device().Record().primitives.empty());
    auto* next = new eDetector;
    EXPECT_EQ(static_cast<void*>(next), static_cast<void*>(detector));
    next->Release();
}

TEST_F(OcclusionTest, StoppedIssuingFreezesEveryAnswer)
{
    auto* hidden = new eDetector;
    hidden->Culled(farBox);
    Frame(S_OK, 0);
    hidden->Culled(farBox);
    Frame(S_OK, 0);
    auto* visible = new eDetector;
    const xTest::eSetting<bool> stop("dbg_occlusionStopIssuing", true);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(hidden->NeedUpdate());
        EXPECT_FALSE(visible->NeedUpdate());
        Frame(S_OK, 100);
    }
    hidden->Release();
    visible->Release();
}

// A lost device's answer counts as visible and the query goes back; an
// answer not ready keeps the box for the next frame.
TEST_F(OcclusionTest, FailedAndPendingReads)
{
    auto* detector = new eDetector;
    detector->Culled(farBox);
    Frame(S_OK, 0);  // the first read makes "dbg_occlusionWaitResult"
    const xTest::eSetting<bool> noWait("dbg_occlusionWaitResult", false);
    detector->Culled(farBox);  // hidden when issued: not waited for here
    Frame(S_FALSE, 0);
    EXPECT_NE(detector->Query(), nullptr);
    EXPECT_TRUE(detector->Culled(farBox));
    device().SetQueryAnswer(D3DERR_DEVICELOST, 0);
    xRender::xOcclusion::Checkup();
    EXPECT_EQ(detector->Query(), nullptr);
    EXPECT_FALSE(detector->Culled(farBox));
    detector->Release();
    Frame(S_OK, 0);
}

// Culling needs a device that makes queries, and with
// "r_occlusionCullingNVOnly" the hardware depth texture as well.
TEST_F(OcclusionTest, CullingIsAvailableOnlyWhereQueriesAndTheRuleAllow)
{
    EXPECT_TRUE(xRender::xOcclusion::cullingAvailable);
    EXPECT_EQ(xRender::xOcclusion::queriesAllocated, 251);  // the test query and 250 ahead
    xRender::xOcclusion::ReleaseDeviceObjects();
    EXPECT_EQ(xRender::xOcclusion::queriesAllocated, 0);
    {
        const xTest::eSetting<bool> nvOnly("r_occlusionCullingNVOnly", true);
        xRender::xOcclusion::CreateDeviceObjects();
        EXPECT_FALSE(xRender::xOcclusion::cullingAvailable);
        xRender::xOcclusion::ReleaseDeviceObjects();
    }
    device().FailCreations(1, D3DERR_NOTAVAILABLE);
    const uint32_t creations = device().Record().creations;
    xRender::xOcclusion::CreateDeviceObjects();
    EXPECT_FALSE(xRender::xOcclusion::cullingAvailable);
    EXPECT_EQ(device().Record().creations, creations + 1);  // nothing after the failed test query
    xRender::xOcclusion::ReleaseDeviceObjects();
    xRender::xOcclusion::CreateDeviceObjects();
}

}  // namespace
