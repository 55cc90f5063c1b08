#include <gtest/gtest.h>

#include <cstring>

#include "render/device/render_device.h"
#include "render/device/render_object.h"
#include "tests/support/console_capture.h"

namespace {

using xRender::RenderObject_IB;
using xRender::RenderObject_VB;

// A device for the test; the device is found again afterwards.
class eRenderObjectTest : public ::testing::Test {
protected:
    void TearDown() override { xRender::RenderObject_DeviceFound(); }

    xRender::eHeadlessDevice headless_;
};

TEST_F(eRenderObjectTest, DefaultPoolBuffersComeBackManagedOnesStay)
{
    RenderObject_VB lost(64, 0, D3DPOOL_DEFAULT, false, 0);
    RenderObject_IB indices(12, 0, D3DPOOL_DEFAULT, false, D3DFMT_INDEX16);
    RenderObject_VB kept(64, 0, D3DPOOL_MANAGED, false, 0);
    ASSERT_NE(lost.VertexBuffer(), nullptr);
    ASSERT_NE(indices.IndexBuffer(), nullptr);
    IDirect3DVertexBuffer9* managed = kept.VertexBuffer();
    ASSERT_NE(managed, nullptr);
    EXPECT_FALSE(kept.HasCopy());
    xRender::RenderObject_DeviceLost();
    EXPECT_FALSE(xRender::RenderObject::IsDeviceFound());
    EXPECT_EQ(lost.VertexBuffer(), nullptr);
    EXPECT_EQ(indices.IndexBuffer(), nullptr);
    EXPECT_EQ(kept.VertexBuffer(), managed);
    xRender::RenderObject_DeviceFound();
    ASSERT_NE(lost.VertexBuffer(), nullptr);
    EXPECT_EQ(lost.VertexBuffer()->Pool(), D3DPOOL_DEFAULT);
    EXPECT_EQ(lost.VertexBuffer()->Length(), 64u);
    EXPECT_NE(indices.IndexBuffer(), nullptr);
    EXPECT_EQ(kept.VertexBuffer(), managed);
}

// Made while the device is lost, a managed buffer is written into its copy,
// which moves into the device buffer once the device is found.
TEST_F(eRenderObjectTest, CopyMadeWithoutDeviceLandsInTheNewBuffer)
{
    xRender::RenderObject_DeviceLost();
    RenderObject_VB vertices(8, 0, D3DPOOL_MANAGED, false, 0);
    RenderObject_VB waiting(8, 0, D3DPOOL_DEFAULT, false, 0);
    EXPECT_TRUE(vertices.HasCopy());
    EXPECT_FALSE(waiting.HasCopy());  // the default pool gets no copy
    EXPECT_EQ(vertices.VertexBuffer(), nullptr);
    uint8_t* bytes = vertices.Lock(4, 4, 0);
    ASSERT_NE(bytes, nullptr);
    std::memcpy(bytes, "wxyz", 4);
    vertices.Unlock();
    EXPECT_EQ(waiting.Lock(0, 8, 0), nullptr);
    xRender::RenderObject_DeviceFound();
    EXPECT_FALSE(vertices.HasCopy());
    ASSERT_NE(vertices.VertexBuffer(), nullptr);
    EXPECT_EQ(std::memcmp(vertices.VertexBuffer()->Bytes() + 4, "wxyz", 4), 0);
    EXPECT_NE(waiting.VertexBuffer(), nullptr);
    // From now on locks reach the device buffer.
    EXPECT_EQ(vertices.Lock(0, 8, 0), vertices.VertexBuffer()->Bytes());
    vertices.Unlock();
    EXPECT_FALSE(vertices.VertexBuffer()->IsLocked());
}

TEST_F(eRenderObjectTest, LostAndFoundOnceEach)
{
    xTest::eConsoleCapture capture;
    RenderObject_VB vertices(16, 0, D3DPOOL_DEFAULT, false, 0);
    xRender::RenderObject_DeviceLost();
    xRender::RenderObject_DeviceLost();
    xRender::RenderObject_DeviceFound();
    IDirect3DVertexBuffer9* made = vertices.VertexBuffer();
    xRender::RenderObject_DeviceFound();
    EXPECT_EQ(vertices.VertexBuffer(), made);
    EXPECT_EQ(capture.Text(), "[Render] RenderObject_DeviceLost()\n[Render] RenderObject_DeviceFound()\n");
}

// A copy describes the same buffer and makes its own; gone, it leaves the
// list, so lost and found no longer reach it.
TEST_F(eRenderObjectTest, CopiesMakeTheirOwnBuffers)
{
    RenderObject_VB original(32, 0, D3DPOOL_DEFAULT, true, 0x2);
    {
        RenderObject_VB copy(original);
        EXPECT_EQ(copy.GetLength(), 32u);
        EXPECT_TRUE(copy.Flag());
        EXPECT_EQ(copy.Format(), 0x2u);
        ASSERT_NE(copy.VertexBuffer(), nullptr);
        EXPECT_NE(copy.VertexBuffer(), original.VertexBuffer());
        RenderObject_VB assigned(4, 0, D3DPOOL_MANAGED, false, 0);
        assigned = original;
        EXPECT_EQ(assigned.Pool(), D3DPOOL_DEFAULT);
        ASSERT_NE(assigned.VertexBuffer(), nullptr);
        EXPECT_EQ(assigned.VertexBuffer()->Length(), 32u);
    }
    xRender::RenderObject_DeviceLost();
    xRender::RenderObject_DeviceFound();
    EXPECT_NE(original.VertexBuffer(), nullptr);
}

}  // namespace
