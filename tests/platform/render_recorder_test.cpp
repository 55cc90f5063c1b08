// The recorder answers as the test sets it: memory, creation failures,
// loss and reset, query results; and its factory describes the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/render_buffer.h"
#include "platform/render_recorder.h"

namespace {

using xPlatform::eRecordingDevice;
using xPlatform::eRecordingFactory;

TEST(RenderRecorder, DefaultPoolCreationsFailPastTheMemorySet)
{
    // The limit is 8 MiB and a texture takes 1024 * 1024 * 4 bytes, or 4 MiB. Two reach the limit
    // exactly and still succeed; the third would pass it.
    eRecordingDevice device;
    device.SetAvailableTextureMem(8u << 20);
    EXPECT_EQ(device.GetAvailableTextureMem(), 8u << 20);
    // 1024 x 1024 at four bytes: 4 MiB each.
    IDirect3DTexture9* first = nullptr;
    IDirect3DTexture9* second = nullptr;
    IDirect3DTexture9* third = nullptr;
    ASSERT_EQ(device.CreateTexture(1024, 1024, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &first),
              D3D_OK);
    ASSERT_EQ(device.CreateTexture(1024, 1024, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &second),
              D3D_OK);
    EXPECT_EQ(device.CreateTexture(1024, 1024, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &third),
              D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(third, nullptr);
    // Managed textures are not counted; a released one gives its bytes back.
    IDirect3DTexture9* managed = device.CreateTexture(1024, 1024, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
    ASSERT_NE(managed, nullptr);
    EXPECT_EQ(device.UsedTextureMem(), 8u << 20);
    second->Release();
    EXPECT_EQ(device.UsedTextureMem(), 4u << 20);
    // Comes after the second texture gave back its 4 MiB, just the size of this target.
    IDirect3DSurface9* target = device.CreateRenderTarget(1024, 1024, D3DFMT_A8R8G8B8);
    EXPECT_NE(target, nullptr);
    target->Release();
    first->Release();
    managed->Release();
    // Zero at the end: no release was missed in the count.
    EXPECT_EQ(device.UsedTextureMem(), 0u);
}

// Every texture asked for is recorded with its kind and shape, refused
// ones included; a default-pool cube or volume holds every face's and
// slice's bytes, and gives them back when it goes.
TEST(RenderRecorder, TexturesOfEveryKindAreRecordedWithTheirBytes)
{
    xPlatform::eRecordingDevice device;
    IDirect3DTexture9* cube = nullptr;
    IDirect3DTexture9* volume = nullptr;
    IDirect3DTexture9* refused = nullptr;
    ASSERT_EQ(device.CreateCubeTexture(16, 2, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &cube), D3D_OK);
    // Six faces of 16 x 16 and 8 x 8 texels at four bytes: 6 * 320 * 4 = 7680 bytes.
    EXPECT_EQ(device.UsedTextureMem(), 6u * (16 * 16 + 8 * 8) * 4);
    // A level count of 0 asks for the whole chain down to 1 x 1 x 1, four levels for a longest
    // side of 8.
    ASSERT_EQ(device.CreateVolumeTexture(8, 4, 4, 0, 0, D3DFMT_R5G6B5, D3DPOOL_DEFAULT, &volume), D3D_OK);
    // 8 x 4 x 4, 4 x 2 x 2, 2 x 1 x 1, 1 x 1 x 1 at two bytes a texel.
    EXPECT_EQ(device.UsedTextureMem(), 6u * (16 * 16 + 8 * 8) * 4 + (128 + 16 + 2 + 1) * 2);
    EXPECT_EQ(volume->GetLevelCount(), 4u);
    // Refused for its compressed format in a volume, yet it takes the third place in the record
    // and adds to the creations counted.
    EXPECT_EQ(device.CreateVolumeTexture(8, 8, 2, 1, 0, D3DFMT_DXT5, D3DPOOL_MANAGED, &refused), D3DERR_INVALIDCALL);
    const auto& made = device.Record().texturesMade;
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].type, D3DRTYPE_CUBETEXTURE);
    EXPECT_EQ(made[0].width, 16u);
    EXPECT_EQ(made[0].levels, 2u);
    EXPECT_EQ(made[1].type, D3DRTYPE_VOLUMETEXTURE);
    EXPECT_EQ(made[1].depth, 4u);
    EXPECT_EQ(made[1].format, D3DFMT_R5G6B5);
    EXPECT_EQ(made[2].format, D3DFMT_DXT5);
    EXPECT_EQ(device.Record().creations, 3u);
    device.SetTexture(3, cube);
    // The pointer is compared, not followed; the record may be read after the texture has gone.
    EXPECT_EQ(device.Record().textures.back().texture, cube);
    cube->Release();
    volume->Release();
    // The cube is still set on stage 3, yet its bytes are back: in the recorder a binding does not
    // keep a texture alive, so a test must hold what it still needs.
    EXPECT_EQ(device.UsedTextureMem(), 0u);
}

TEST(RenderRecorder, CreationsFailAsOftenAsAsked)
{
    eRecordingDevice device;
    // One countdown is shared by all kinds of creation: the texture uses up the first failure, the
    // vertex buffer the second, and the third call succeeds. Failed calls count as creations too,
    // hence 3 below. The buffer was never made, so the texture alone is released.
    device.FailCreations(2, D3DERR_OUTOFVIDEOMEMORY);
    IDirect3DTexture9* texture = nullptr;
    IDirect3DVertexBuffer9* buffer = nullptr;
    EXPECT_EQ(device.CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(device.CreateVertexBuffer(64, 0, 0, D3DPOOL_DEFAULT, &buffer), D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(device.CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    EXPECT_EQ(device.Record().creations, 3u);
    EXPECT_EQ(device.EvictManagedResources(), D3D_OK);
    EXPECT_EQ(device.Record().evictions, 1u);
    texture->Release();
}

// Runs the same loss twice, once with a reset that succeeds and once with one that fails, and
// checks that the level, the back buffer and the depth surface change in the first case alone.
TEST(RenderRecorder, ALossLastsUntilAResetSucceeds)
{
    const struct {
        D3DRESULT resetResult;
        D3DRESULT levelAfterReset;
    } cases[] = {{D3D_OK, D3D_OK}, {D3DERR_DEVICELOST, D3DERR_DEVICENOTRESET}};
    for (const auto& c : cases) {
        eRecordingDevice device(64, 32);
        device.SetCooperativeLevel(D3DERR_DEVICENOTRESET);
        EXPECT_EQ(device.TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
        // A device waiting for its reset answers D3DERR_DEVICELOST to Present, while
        // TestCooperativeLevel names the exact state.
        EXPECT_EQ(device.Present(), D3DERR_DEVICELOST);
        device.SetResetResult(c.resetResult);
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = 128;
        parameters.BackBufferHeight = 96;
        parameters.EnableAutoDepthStencil = 1;
        parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
        EXPECT_EQ(device.Reset(&parameters), c.resetResult);
        EXPECT_EQ(device.TestCooperativeLevel(), c.levelAfterReset);
        // The reset is recorded with its parameters whether or not it succeeded.
        ASSERT_EQ(device.Record().resets.size(), 1u);
        EXPECT_EQ(device.Record().resets[0].BackBufferWidth, 128u);
        IDirect3DSurface9* back = nullptr;
        ASSERT_EQ(device.GetBackBuffer(0, 0, &back), D3D_OK);
        D3DSURFACE_DESC desc;
        back->GetDesc(&desc);
        back->Release();
        // A reset that failed keeps the old buffers.
        EXPECT_EQ(desc.Width, c.resetResult == D3D_OK ? 128u : 64u);
        IDirect3DSurface9* depth = nullptr;
        // The device starts without a depth surface. A successful reset makes the one asked for by
        // EnableAutoDepthStencil; a failed one makes none and leaves the pointer null, which the
        // release below allows for.
        EXPECT_EQ(device.GetDepthStencilSurface(&depth) == D3D_OK, c.resetResult == D3D_OK);
        if (depth != nullptr)
            depth->Release();
    }
}

TEST(RenderRecorder, QueriesAnswerWhatTheTestSets)
{
    eRecordingDevice device;
    IDirect3DQuery9* occlusion = nullptr;
    ASSERT_EQ(device.CreateQuery(D3DQUERYTYPE_OCCLUSION, &occlusion), D3D_OK);
    occlusion->Issue(D3DISSUE_BEGIN);
    occlusion->Issue(D3DISSUE_END);
    uint32_t samples = 0;
    // The answer is looked up when GetData is called, not when the query is issued: the same query
    // first says S_FALSE, not ready, and then gives 1234 without being issued again.
    device.SetQueryAnswer(S_FALSE, 0);
    EXPECT_EQ(occlusion->GetData(&samples, sizeof(samples), D3DGETDATA_FLUSH), S_FALSE);
    device.SetQueryAnswer(S_OK, 1234);
    EXPECT_EQ(occlusion->GetData(&samples, sizeof(samples), D3DGETDATA_FLUSH), S_OK);
    EXPECT_EQ(samples, 1234u);
    // Begin and end are recorded one by one; the GetData calls add nothing to this list.
    ASSERT_EQ(device.Record().issues.size(), 2u);
    EXPECT_EQ(device.Record().issues[1].flags, D3DISSUE_END);
    occlusion->Release();
}

TEST(RenderRecorder, DrawsFromTheCallersMemoryKeepTheirBytes)
{
    eRecordingDevice device;
    const float strip[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // A strip of 2 triangles has 2 + 2 = 4 vertices of 12 bytes, so 48 bytes must be kept, the
    // size of the whole array.
    device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, 12);
    ASSERT_EQ(device.Record().draws.size(), 1u);
    EXPECT_EQ(device.Record().draws[0].userBytes.size(), sizeof(strip));
    IDirect3DVertexDeclaration9* declaration = nullptr;
    const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END};
    ASSERT_EQ(device.CreateVertexDeclaration(elements, &declaration), D3D_OK);
    // The D3DDECL_END that closes the array is not counted as an element.
    EXPECT_EQ(declaration->ElementCount(), 1u);
    device.SetVertexDeclaration(declaration);
    // No buffers or shaders are bound: the recorder notes the call and the declaration in force at
    // that moment.
    device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1);
    EXPECT_EQ(device.Record().primitives.back().declaration, declaration);
    declaration->Release();
}

TEST(RenderRecorderFactory, DescribesItsMachineAndMakesDevicesOnIt)
{
    eRecordingFactory factory;
    EXPECT_EQ(factory.GetAdapterCount(), 1u);
    D3DDISPLAYMODE desktop;
    ASSERT_EQ(factory.GetAdapterDisplayMode(0, &desktop), D3D_OK);
    EXPECT_EQ(desktop.Width, 1024u);
    EXPECT_EQ(desktop.RefreshRate, 60u);
    for (D3DFORMAT format : {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8}) {
        const uint32_t count = factory.GetAdapterModeCount(0, format);
        ASSERT_GT(count, 0u);
        D3DDISPLAYMODE first, last;
        ASSERT_EQ(factory.EnumAdapterModes(0, format, 0, &first), D3D_OK);
        // Valid indices run from 0 to count - 1, smallest mode first. Asking for index count
        // itself must fail, which is how a caller finds the end of the list.
        ASSERT_EQ(factory.EnumAdapterModes(0, format, count - 1, &last), D3D_OK);
        EXPECT_EQ(first.Width, 640u);
        EXPECT_EQ(last.Width, 1920u);
        EXPECT_EQ(last.Height, 1080u);
        EXPECT_NE(factory.EnumAdapterModes(0, format, count, &last), D3D_OK);
    }
    EXPECT_EQ(factory.CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, false), D3D_OK);
    EXPECT_NE(factory.CheckDeviceType(0, D3DDEVTYPE_REF, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, false), D3D_OK);
    EXPECT_EQ(factory.CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                        D3DFMT_D24X8),
              D3D_OK);
    EXPECT_NE(factory.CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_D32), D3D_OK);
    EXPECT_NE(factory.CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, true, D3DMULTISAMPLE_NONMASKABLE,
                                                 nullptr),
              D3D_OK);

    // What the test changes is what the devices get.
    factory.Adapters()[0].devices[D3DDEVTYPE_HAL].MaxTextureWidth = 2048;
    // Set before CreateDevice, as the device gets its capabilities and memory from the factory
    // when it is made.
    factory.SetTextureMemory(64u << 20);
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = 800;
    parameters.BackBufferHeight = 600;
    IDirect3DDevice9* device = nullptr;
    ASSERT_EQ(factory.CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters,
                                   &device),
              D3D_OK);
    D3DCAPS9 caps;
    device->GetDeviceCaps(&caps);
    EXPECT_EQ(caps.MaxTextureWidth, 2048u);
    EXPECT_EQ(device->GetAvailableTextureMem(), 64u << 20);
    ASSERT_EQ(factory.Creations().size(), 1u);
    EXPECT_EQ(factory.Creations()[0].behaviourFlags, D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    // Released by hand, after which the variable still holds the old address. The failed creation
    // below must therefore write null itself for the last check to pass.
    device->Release();
    factory.SetCreateResult(D3DERR_NOTAVAILABLE);
    EXPECT_EQ(factory.CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &device), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(device, nullptr);
}

// A long recording: every call kept in order where it was first put (the
// record grows without moving what it holds), read back either way, and a
// cleared record refills the room it had.
TEST(RenderRecorder, ALongRecordingKeepsItsCallsInPlaceAndClearingKeepsTheRoom)
{
    // The searches and differences of iterators below need random access, which is checked here at
    // compile time.
    static_assert(std::random_access_iterator<decltype(xPlatform::eDeviceRecord::renderStates)::const_iterator>);
    eRecordingDevice device;
    device.ClearRecord();
    constexpr uint32_t kCalls = 20000;  // past several blocks of the list
    device.SetRenderState(D3DRS_ZFUNC, 0);
    // Taken before the list grows. In a container that moves its elements when it runs out of
    // room, this address would no longer be valid by the comparisons below.
    const auto* first = &device.Record().renderStates[0];
    for (uint32_t i = 1; i < kCalls; ++i)
        device.SetRenderState(D3DRS_ZFUNC, i);
    // Refers to the device's own list, not to a copy, and goes on being used after ClearRecord and
    // further calls.
    const auto& states = device.Record().renderStates;
    ASSERT_EQ(states.size(), size_t{kCalls});
    EXPECT_EQ(&states[0], first);
    EXPECT_EQ(&states.front(), first);
    // A plain comparison, so that 20000 calls do not make 20000 assertions; FAIL ends the test at
    // the first wrong one.
    for (uint32_t i = 0; i < kCalls; ++i)
        if (states[i].value != i || states[i].state != D3DRS_ZFUNC)
            FAIL() << "call " << i << " holds " << states[i].value;
    EXPECT_EQ(states.back().value, kCalls - 1);
    EXPECT_EQ(std::distance(states.begin(), states.end()), std::ptrdiff_t{kCalls});
    EXPECT_EQ(states.rbegin()->value, kCalls - 1);
    EXPECT_EQ(std::prev(states.rend())->value, 0u);
    const auto found = std::find_if(states.begin(), states.end(), [](const auto& s) { return s.value == 12345; });
    // Each call's value equals its place, so the value found also tells the distance from the
    // start.
    EXPECT_EQ(found - states.begin(), 12345);

    device.ClearRecord();
    EXPECT_TRUE(device.Record().renderStates.empty());
    device.SetRenderState(D3DRS_ZFUNC, 7);
    ASSERT_EQ(states.size(), 1u);
    // The same address as before the clearing: the first call goes back into the room already
    // there.
    EXPECT_EQ(&states[0], first);
    EXPECT_EQ(states[0].value, 7u);
    EXPECT_EQ(states.at(0).value, 7u);
    EXPECT_THROW(states.at(1), std::out_of_range);  // the old calls are gone

    // A copy of the record is its own: adding to it, or to what it was
    // moved into, leaves the device's alone.
    for (uint32_t i = 1; i < kCalls; ++i)
        device.SetRenderState(D3DRS_ZFUNC, i);
    // The device has its 20000 calls again, one from after the clearing and 19999 from the loop.
    // The copy gains 99 at index 20000 and, once moved, 98 at index 20001, which makes 20002. From
    // the move on, only the new owner is used.
    xPlatform::eDeviceRecord copy = device.Record();
    copy.renderStates.push_back({D3DRS_ZFUNC, 99});
    xPlatform::eDeviceRecord moved = std::move(copy);
    moved.renderStates.push_back({D3DRS_ZFUNC, 98});
    ASSERT_EQ(moved.renderStates.size(), size_t{kCalls} + 2);
    EXPECT_EQ(moved.renderStates[kCalls].value, 99u);
    EXPECT_EQ(moved.renderStates.back().value, 98u);
    EXPECT_EQ(moved.renderStates[12345].value, 12345u);
    // The device's list still ends with its own last call, 19999, so neither addition reached it.
    EXPECT_EQ(states.size(), size_t{kCalls});
    EXPECT_EQ(states.back().value, kCalls - 1);
}

}  // namespace
