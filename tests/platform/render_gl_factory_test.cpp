// The GL factory's machine: one adapter with the display's modes, or the
// usual ones at 60 Hz where the display gives none it can use.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "tests/support/gl_required.h"

namespace {

// Walks the modes of both formats and looks for the desktop's size among them. The numbers depend
// on the machine, so the checks are lower bounds and membership, not fixed lists.
TEST(GlFactory, OffersModesFromVgaToFullHdAndTheDesktopAmongThem)
{
    // 512u << 20 is 512 MiB in bytes. The holder owns the factory, and the null check has to come
    // before the first call through it.
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
    REQUIRE_GL(factory != nullptr);
    D3DADAPTER_IDENTIFIER9 identifier;
    ASSERT_EQ(factory->GetAdapterIdentifier(0, 0, &identifier), D3D_OK);
    EXPECT_NE(identifier.Description[0], '\0');
    D3DDISPLAYMODE desktop;
    ASSERT_EQ(factory->GetAdapterDisplayMode(0, &desktop), D3D_OK);
    EXPECT_GT(desktop.RefreshRate, 0u);
    for (D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5}) {
        bool desktopListed = false;
        const uint32_t count = factory->GetAdapterModeCount(0, format);
        // A count of zero would skip the loop below, so it is ruled out first.
        ASSERT_GT(count, 0u);
        for (uint32_t i = 0; i < count; ++i) {
            D3DDISPLAYMODE mode;
            ASSERT_EQ(factory->EnumAdapterModes(0, format, i, &mode), D3D_OK);
            EXPECT_GT(mode.Width, 0u);
            EXPECT_GT(mode.RefreshRate, 0u);
            // Matches by width and height alone: the same size at another refresh rate still
            // counts as the desktop's.
            desktopListed |= mode.Width == desktop.Width && mode.Height == desktop.Height;
        }
        EXPECT_TRUE(desktopListed);
    }
    D3DCAPS9 caps;
    ASSERT_EQ(factory->GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_GE(caps.MaxTextureWidth, 2048u);
    EXPECT_EQ(factory->CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, true), D3D_OK);
    EXPECT_EQ(factory->CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_D24S8), D3D_OK);
}

TEST(GlFactory, AnswersTheTextureMemoryAndALossAsForced)
{
    // 96 MiB, unlike the 512 MiB above, so the figure read back from the device shows that this
    // argument reached it.
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 96u << 20));
    REQUIRE_GL(factory != nullptr);
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = parameters.BackBufferHeight = 16;
    // A plain pointer, so the test releases the device itself, while the factory's holder is still
    // alive.
    IDirect3DDevice9* device = nullptr;
    ASSERT_EQ(factory->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &device), D3D_OK);
    EXPECT_EQ(device->GetAvailableTextureMem(), 96u << 20);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    // While the device is lost a reset is refused as well. Only the step to D3DERR_DEVICENOTRESET
    // lets the same call with the same parameters succeed.
    xPlatform::ForceCooperativeLevel(*device, D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Reset(&parameters), D3DERR_DEVICELOST);
    xPlatform::ForceCooperativeLevel(*device, D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    // Nothing forced the level back to D3D_OK: the successful reset ended the loss.
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device->Present(), D3D_OK);
    device->Release();
}

TEST(RenderFactory, KnowsItsBackEndsByName)
{
    IDirect3D9* headless = xPlatform::CreateRenderFactory("headless", 1u << 20);
    ASSERT_NE(headless, nullptr);
    headless->Release();
    // An unknown name gives null, not some other back end, so there is nothing to release.
    EXPECT_EQ(xPlatform::CreateRenderFactory("vulkan", 1u << 20), nullptr);
}

// A back end added by a program is made by its maker with the memory asked
// for, until the name is taken away; it can stand in for a built-in name.
TEST(RenderFactory, MakesABackEndAddedByNameUntilItIsTakenAway)
{
    // Static, so that the maker can write them with an empty capture list.
    static uint64_t asked = 0;
    static int made = 0;
    const xPlatform::eRenderFactoryMaker maker = [](uint64_t memory) -> IDirect3D9* {
        asked = memory;
        ++made;
        // The maker calls CreateRenderFactory from inside CreateRenderFactory, so the lookup must
        // bear being entered again; a plain mutex held across the maker's call would deadlock
        // here.
        return xPlatform::CreateRenderFactory("headless", memory);
    };
    xPlatform::AddRenderFactory("tee", maker);
    xPlatform::eHeld<IDirect3D9> tee(xPlatform::CreateRenderFactory("tee", 3u << 20));
    ASSERT_NE(tee, nullptr);
    EXPECT_EQ(asked, 3u << 20);
    EXPECT_EQ(made, 1);

    // Added again, the name has one maker: the later one.
    xPlatform::AddRenderFactory("tee", [](uint64_t) -> IDirect3D9* { return nullptr; });
    // The later maker's null comes back to the caller as it is, and the count still at 1 shows the
    // first maker was not run.
    EXPECT_EQ(xPlatform::CreateRenderFactory("tee", 1u << 20), nullptr);
    EXPECT_EQ(made, 1);

    xPlatform::AddRenderFactory("vulkan", maker);
    xPlatform::eHeld<IDirect3D9> vulkan(xPlatform::CreateRenderFactory("vulkan", 1u << 20));
    EXPECT_NE(vulkan, nullptr);
    // The count runs on over both names: one call for "tee", one for "vulkan".
    EXPECT_EQ(made, 2);

    // A null maker takes the name away. The names outlive a single test, and the test above
    // expects "vulkan" to give null.
    xPlatform::AddRenderFactory("tee", nullptr);
    xPlatform::AddRenderFactory("vulkan", nullptr);
    EXPECT_EQ(xPlatform::CreateRenderFactory("tee", 1u << 20), nullptr);
    EXPECT_EQ(xPlatform::CreateRenderFactory("vulkan", 1u << 20), nullptr);
    xPlatform::eHeld<IDirect3D9> headless(xPlatform::CreateRenderFactory("headless", 1u << 20));
    EXPECT_NE(headless, nullptr);
}

}  // namespace
