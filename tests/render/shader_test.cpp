#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io/folders.h"
#include "io/repository.h"
#include "platform/file_system.h"
#include "platform/render_recorder.h"
#include "render/device/render_device.h"
#include "render/material/shader.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using xShader::eDefineItem;

// Shader sources in a folder of their own mounted at "/shader", a recorder
// as the device and an empty cache folder in the profile; each start-up of
// the case is Init, each end Release.
class ShaderCache : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(CacheFolder());
        Write("simple_ps.glsl", "#include \"common.glsl\"\nvoid PS() { oColor = vec4(1.0); }\n");
        Write("common.glsl", "// shared\n");
        Write("Other/simple_ps.glsl", "void PS() { oColor = vec4(0.5); }\n");
        MountSources();
    }
    void TearDown() override
    {
        xShader::Release();
        xIo::xRepository::Unmount("/shader/");
        xIo::xRepository::Unmount(xIo::xRepository::Name("@/shader_cache/"));
        std::filesystem::remove_all(CacheFolder());
    }

    // The profile's names are lower-cased; the disk spells the folder as made.
    static std::string CacheFolder() { return xPlatform::ResolvePath(std::string(xIo::ProfilePath())) + "shader_cache/"; }
    void Write(const std::string& name, const std::string& text) { WriteFileBytes(sources / name, text); }
    void MountSources()
    {
        xIo::xRepository::Unmount("/shader/");
        xIo::xRepository::Mount(xIo::eFileName(sources.Path()), "/shader/", 0);
    }
    // The text the device was given for the shader.
    static std::string Source(IDirect3DPixelShader9* shader) { return xPlatform::RecordedShaderSource(shader); }

    TempFolder sources;
    xTest::eSetting<int> psVersion{"r_psVersion", 0};
    xTest::eSetting<bool> debugShaders{"r_debugShaders", false};
    eHeadlessDevice headless;
};

TEST_F(ShaderCache, DefinesGoFirstAndIncludesArePutInPlace)
{
    xTest::eThrowingHandlerGuard guard;
    xShader::Init();
    const eDefineItem defines[] = {{"HAZE", ""}, {"TEXCOORDS", "0"}, {}};
    IDirect3DPixelShader9* ps = xShader::CreatePixelShader("simple_ps", "PS", defines);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(Source(ps), "// ps_3_0\n#define HAZE\n#define TEXCOORDS 0\n#define FUNCTION PS\n#define PS_VERSION 30\n"
                          "// shared\n\nvoid PS() { oColor = vec4(1.0); }\n\nvoid main() { PS(); }\n");
    ps->Release();
}

// The same title, entry and defines share one entry whatever the folder;
// the key written at release is found again at the next start.
TEST_F(ShaderCache, OneEntryPerKeyKeptToTheNextStart)
{
    xTest::eThrowingHandlerGuard guard;
    xShader::Init();
    const eDefineItem defines[] = {{"HAZE", ""}, {"LIGHTS", "2"}, {}};
    IDirect3DPixelShader9* first = xShader::CreatePixelShader("simple_ps", "PS", defines);
    IDirect3DPixelShader9* second = xShader::CreatePixelShader("other/simple_ps", "PS", defines);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    const std::string text = Source(first);
    first->Release();
    second->Release();
    xShader::Release();
    const std::string file = ReadFileBytes(CacheFolder() + "3_0.pixel");
    // An empty value adds the name alone.
    const std::string key = "simple_ps[ps]$haze$lights#2$function#ps$ps_version#30";
    EXPECT_EQ(file.substr(0, 1 + key.size()), char(key.size()) + key);

    xTest::eConsoleCapture console;
    xShader::Init();
    EXPECT_EQ(console.Text().find("Invalidating shader cache"), std::string::npos);
    const size_t made = headless.Device().Record().creations;
    IDirect3DPixelShader9* again = xShader::CreatePixelShader("simple_ps", "PS", defines);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(headless.Device().Record().creations, made);  // from the file, not built again
    EXPECT_EQ(Source(again), text);
    again->Release();
}

// Any change under "/shader" throws every cache file away.
TEST_F(ShaderCache, EditingASourceInvalidates)
{
    xShader::Init();
    IDirect3DPixelShader9* ps = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
    ASSERT_NE(ps, nullptr);
    ps->Release();
    xShader::Release();
    ASSERT_TRUE(FileExists(CacheFolder() + "3_0.pixel"));

    Write("common.glsl", "// shared, edited\n");
    MountSources();
    xTest::eConsoleCapture console;
    xShader::Init();
    EXPECT_NE(console.Text().find("Invalidating shader cache\n"), std::string::npos);
    EXPECT_FALSE(FileExists(CacheFolder() + "3_0.pixel"));
    ps = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
    ASSERT_NE(ps, nullptr);
    EXPECT_NE(Source(ps).find("edited"), std::string::npos);
    ps->Release();
}

// "r_psVersion" forces the model whatever the device offers.
TEST_F(ShaderCache, ForcedVersionOnAnOlderDevice)
{
    D3DCAPS9 caps = xPlatform::RecorderCaps();
    caps.PixelShaderVersion = D3DPS_VERSION(2, 0);
    headless.Device().SetCaps(caps);
    {
        xTest::eSetting<int> forced("r_psVersion", 30);
        xShader::Init();
        EXPECT_EQ(xShader::ShaderVersionEffective(), 30);
        IDirect3DPixelShader9* ps = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(Source(ps).rfind("// ps_3_0\n", 0), 0u);
        ps->Release();
        IDirect3DVertexShader9* vs = xShader::CreateVertexShader("simple_ps", "PS", nullptr);
        ASSERT_NE(vs, nullptr);
        EXPECT_EQ(xPlatform::RecordedShaderSource(vs).rfind("// vs_3_0\n", 0), 0u);
        vs->Release();
        xShader::Release();
        EXPECT_TRUE(FileExists(CacheFolder() + "3_0.pixel"));
        EXPECT_TRUE(FileExists(CacheFolder() + "3_0.vertex"));
    }
    xShader::Init();  // the device's own model now
    EXPECT_EQ(xShader::ShaderVersionEffective(), 20);
}

TEST_F(ShaderCache, DebugShadersBuildEveryTimeAndCacheNothing)
{
    xShader::Init();
    xTest::eSetting<bool> debug("r_debugShaders", true);
    IDirect3DPixelShader9* first = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
    IDirect3DPixelShader9* second = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Source(first).rfind("#pragma optimize(off)\n", 0), 0u);
    first->Release();
    second->Release();
    xShader::Release();
    EXPECT_FALSE(FileExists(CacheFolder() + "3_0.pixel"));
}

// Sources that cannot be read: the warning, null to the caller, and the
// next request tries again.
TEST_F(ShaderCache, UnreadableSourcesWarnAndGiveNull)
{
    Write("escape.glsl", "#include \"../secret.glsl\"\n");
    Write("loop.glsl", "#include \"loop.glsl\"\n");
    WriteFileBytes(sources / "../secret.glsl", "void PS() {}\n");
    MountSources();
    xShader::Init();
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"missing", "Can't compile shader \"/shader/missing.glsl\" : /shader/missing.glsl: file not found"},
        {"escape", "Can't compile shader \"/shader/escape.glsl\" : /shader/escape.glsl: include "
                   "\"../secret.glsl\" leaves /shader"},
        {"loop", "Can't compile shader \"/shader/loop.glsl\" : /shader/loop.glsl: includes nest deeper than 16"},
    };
    for (const auto& c : cases) {
        xTest::eConsoleCapture console;
        EXPECT_EQ(xShader::CreatePixelShader(c.file, "PS", nullptr), nullptr);
        EXPECT_NE(console.Text().find(c.why), std::string::npos) << console.Text();
    }
}

// A cache file from the profile folder counts only record by record: a
// record whose checksum, key or length does not hold is built again.
TEST_F(ShaderCache, DamagedRecordsAreBuiltAgain)
{
    xShader::Init();
    IDirect3DPixelShader9* ps = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
    ps->Release();
    xShader::Release();
    const std::string good = ReadFileBytes(CacheFolder() + "3_0.pixel");
    std::string flipped = good;
    flipped[flipped.size() - 10] ^= 0x20;  // inside the text
    std::string otherModel = good;
    otherModel.replace(otherModel.find("#30"), 3, "#20");
    const std::string damaged[] = {flipped, otherModel, good.substr(0, good.size() - 3)};
    for (const std::string& bytes : damaged) {
        WriteFileBytes(CacheFolder() + "3_0.pixel", bytes);
        xShader::Init();
        const size_t made = headless.Device().Record().creations;
        ps = xShader::CreatePixelShader("simple_ps", "PS", nullptr);
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(headless.Device().Record().creations, made + 1);
        ps->Release();
        xShader::Release();
        EXPECT_EQ(ReadFileBytes(CacheFolder() + "3_0.pixel"), good);  // written anew
    }
}

}  // namespace
