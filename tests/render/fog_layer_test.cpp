// The fog layer's frame on the device: what it takes, the read-backs into
// the system copy, the restore after a reset and the debug images.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/set.h"
#include "io/folders.h"
#include "io/repository.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/fog_maps.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// Gives the live setting, so writing to Value() changes what the renderer reads. The search result
// is dereferenced at once and cast to T, so the name must belong to a registered setting of
// exactly that type.
template <class T>
xSet::eSet<T>& Setting(const char* name)
{
    return *static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)));
}

// Looked up once, on the first call, and kept for the later tests. The static_cast holds only
// because the description under this name is a layer's.
const eLayerId& FogLayerId()
{
    static const eLayerId id(static_cast<eLayerDescription*>(eOperationDescription::Find("fogofwar")));
    return id;
}

// An 8 x 8 map over a 64-unit world in a context with the fog layer; the
// library's shaders and a folder as the resource folder.
class FogLayer : public testing::Test {
protected:
    // The order matters. The shader folder is mounted before xShader::Init, and the world bound
    // and the enabled state are set before CreateResources. The settings and the headless device
    // are members, so they are already in place when this body runs.
    FogLayer()
    {
        saved_ = xIo::ResourcePath();
        xIo::ResourcePath(xIo::eFileName(folder.Path()));
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xShader::Init();
        context.Add(FogLayerId(), OP_NONE);
        context.Add(L_OPAQUE, OP_NONE);
        eContext::Push(&context);
        xFog::WorldBound(Vec4(0, 0, 64, 64));
        xFog::Enabled(true);
        xFog::CreateResources();
    }
    // Runs before the members are destroyed, so the fog resources are released while the headless
    // device and the temporary folder still exist. The context is cleared while it is still the
    // pushed one, and the resource path is put back before the folder it named goes.
    ~FogLayer() override
    {
        context.Clear();
        eContext::Pop();
        xFog::ReleaseResources(true);
        xFog::Enabled(false);
        xShader::Release();
        xIo::xRepository::Clear();
        xIo::ResourcePath(saved_);
    }
    eLayer* Layer() { return FogLayerId()(nullptr); }
    void Frame()
    {
        context.Render();
        context.Clear();
    }
    // The system copy's first byte of every pixel.
    static std::vector<uint8_t> CopyBytes()
    {
        eSurface* copy = xFog::SystemMemoryFogmap();
        std::vector<uint8_t> bytes;
        const auto* bits = static_cast<const uint8_t*>(copy->LockedBits());
        // Rows are Pitch() bytes apart, which may be more than the width times 4, so pixel (2, 1)
        // starts at byte Pitch() + 8.
        for (int y = 0; y < copy->Size().y; ++y)
            for (int x = 0; x < copy->Size().x; ++x)
                bytes.push_back(bits[size_t(y) * size_t(copy->Pitch()) + size_t(x) * 4]);
        return bytes;
    }
    // Sets all four bytes of every pixel to the value and leaves any padding at the end of a row
    // alone.
    static void FillCopy(uint8_t value)
    {
        eSurface* copy = xFog::SystemMemoryFogmap();
        auto* bits = static_cast<uint8_t*>(copy->LockedBits());
        for (int y = 0; y < copy->Size().y; ++y)
            std::fill_n(bits + size_t(y) * size_t(copy->Pitch()), copy->Size().x * 4, value);
    }

    // The setting guards below stand before the device and the context, so they are built first
    // and destroyed last. CreateResources therefore sees a map size of 8, accumulation on and a
    // thinner of 1.
    xTest::eThrowingHandlerGuard guard;
    xTest::eSetting<int> psVersion{"r_psVersion", 0};
    xTest::eSetting<int> size{"r_fogmapSize", 8};
    xTest::eSetting<bool> accumulate{"r_useAccumulativeFogmap", true};
    xTest::eSetting<int> thinner{"r_FogmapSystemCopyThinner", 1};
    TempFolder folder;
    eHeadlessDevice headless;
    eContext context;

private:
    xIo::eFileName saved_;
};

TEST_F(FogLayer, OffItTakesAndDrawsNothing)
{
    ePrimitive revealing;
    revealing.layer = FogLayerId();
    // Carries 0x8 beside the cull flag to show that the layer's stored primitive loses that bit
    // while this one keeps it.
    revealing.flags = 0x8 | ePrimitive::CULL_CW;
    ePrimitive other;
    other.layer = L_OPAQUE;

    xFog::Enabled(false);
    EXPECT_FALSE(Layer()->NeedRender());
    xFog::AddPrimitive(&revealing);
    EXPECT_TRUE(Layer()->Primitives().empty());

    xFog::Enabled(true);
    EXPECT_TRUE(Layer()->NeedRender());
    // Refused even with the fog on, because its layer is not the fog's.
    xFog::AddPrimitive(&other);
    EXPECT_TRUE(Layer()->Primitives().empty());
    xFog::AddPrimitive(&revealing);
    ASSERT_EQ(Layer()->Primitives().size(), 1u);
    // Without local lights; the given one is left as it was.
    EXPECT_EQ(Layer()->Primitives()[0]->flags, ePrimitive::CULL_CW);
    EXPECT_EQ(revealing.flags, 0x8u | ePrimitive::CULL_CW);
}

// Without accumulation the scene samples the instant map, and the map is
// neither stored nor loaded.
TEST_F(FogLayer, WithoutAccumulationTheInstantMapIsSampled)
{
    // The fixture starts with accumulation on, where the scene samples the merged map. This is the
    // state the rest of the test departs from.
    EXPECT_EQ(xFog::VideoMemoryFogmap(), xFog::xInternal::maps.merged);
    // The maps are released and created again around the change, so that they are built under the
    // new setting.
    xFog::ReleaseResources(true);
    Setting<bool>("r_useAccumulativeFogmap").Value() = false;
    xFog::CreateResources();
    EXPECT_EQ(xFog::xInternal::maps.accumulative, nullptr);
    ASSERT_NE(xFog::VideoMemoryFogmap(), nullptr);
    EXPECT_EQ(xFog::VideoMemoryFogmap(), xFog::xInternal::maps.instant);

    xFog::FogmapStore("/fogmap.tga");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "fogmap.tga"));
    // Taken before the load, so that the equal count at the end shows the load left the map's size
    // alone.
    const size_t before = xFog::Fogmap().texels.size();
    xIo::xRepository::Mount(xIo::eFileName(folder.Path()), "/", 0);
    {
        std::vector<uint8_t> small = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 8, 0, 255};
        FILE* f = std::fopen((folder.Path() + "/small.tga").c_str(), "wb");
        std::fwrite(small.data(), 1, small.size(), f);
        std::fclose(f);
    }
    xFog::FogmapLoad("/small");
    EXPECT_EQ(xFog::Fogmap().texels.size(), before);
}

TEST_F(FogLayer, TheSystemCopyIsReadBackEveryThinnerFrames)
{
    ASSERT_NE(xFog::SystemMemoryFogmap(), nullptr);
    Setting<int>("r_FogmapSystemCopyThinner").Value() = 3;
    // Counted from the first frame after the device came.
    xFog::xInternal::maps.frames = 0;
    // ReadBacks() is a running total, so the tests compare differences from a starting value.
    const int start = xFog::ReadBacks();
    std::vector<int> readBacks;
    for (int frame = 1; frame <= 9; ++frame) {
        Frame();
        readBacks.push_back(xFog::ReadBacks() - start);
    }
    // The count rises on frames 3, 6 and 9. After frame 5, for example, only one read-back has
    // been made.
    EXPECT_EQ(readBacks, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
}

// The read-back divides by the setting: it is kept at 1 or more.
TEST_F(FogLayer, AThinnerBelowOneReadsAsOne)
{
    for (const int value : {0, -4}) {
        xSet::eSet<int>& setting = Setting<int>("r_FogmapSystemCopyThinner");
        setting.Value() = value;
        // Writing through Value() is followed by OnChanged() by hand; after it both 0 and -4 must
        // read 1.
        setting.OnChanged();
        EXPECT_EQ(setting.Value(), 1) << value;
        const int start = xFog::ReadBacks();
        Frame();
        // With a thinner of 1 a single frame gives exactly one read-back.
        EXPECT_EQ(xFog::ReadBacks() - start, 1);
    }
}

// The merged map holds the explored places at half brightness: after a
// reset the copy is scaled back up, clamped at full.
TEST_F(FogLayer, AResetRestoresTheExplorationFromTheSystemCopy)
{
    xTest::eSetting<float> half{"r_fogHalfBrightness", 0.5f};
    // At a half brightness of 0.5 the restore doubles each byte: 0x40 becomes 0x80. The first
    // byte, set to 0xA0 (160) on the next line, would become 320 and stops at 255.
    FillCopy(0x40);
    static_cast<uint8_t*>(xFog::SystemMemoryFogmap()->LockedBits())[0] = 0xA0;
    // False keeps the system copy, as the next check shows, and that copy is what CreateResources
    // restores from.
    xFog::ReleaseResources(false);
    ASSERT_NE(xFog::SystemMemoryFogmap(), nullptr);
    xFog::CreateResources();
    // Read from the system copy, so the scaling must be visible in the copy itself.
    const std::vector<uint8_t> bytes = CopyBytes();
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0x80);
    EXPECT_EQ(bytes.back(), 0x80);
    EXPECT_FALSE(xFog::xInternal::maps.clearPending);
}

TEST_F(FogLayer, TheDebugImagesAreWrittenOnce)
{
    xTest::eSetting<bool> save{"dbg_saveFogmap", true};
    const std::filesystem::path instant = std::filesystem::path(folder.Path()) / "fogmap_instant.tga";
    Frame();
    // The frame that writes the images also switches the setting off, which is what keeps the next
    // frame from writing them again.
    EXPECT_FALSE(Setting<bool>("dbg_saveFogmap").Value());
    EXPECT_TRUE(std::filesystem::exists(instant));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "fogmap_overall.tga"));
    // Removed so that finding no file after the second frame proves it was not written anew.
    std::filesystem::remove(instant);
    Frame();
    EXPECT_FALSE(std::filesystem::exists(instant));
}

}  // namespace
