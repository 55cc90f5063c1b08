// The set's files missing or cut in half: each reader reports the file and
// goes on, or fails with one error naming it; none takes the program down.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "app/msw_window.h"
#include "base/global_module.h"
#include "demo_data_fixture.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/sound/sound_global_sound_desc.h"
#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "render/device/render_device.h"
#include "render/mesh/mesh.h"
#include "render/material/shader.h"
#include "render/mesh/mesh_container.h"
#include "render/surface/surface_format.h"
#include "render/text/text_font.h"
#include "scene/land/land_heightmap.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/throwing_handler.h"
#include "tools/demo_data/demo_data_build.h"

namespace {

struct DamageRow {
    const char* label;
    // The file damaged, as the package holds it.
    const char* file;
    // Reads it as the game does.
    std::function<void()> read;
    // What the report or the error names.
    const char* named;
    // A file the reader needs beside it, kept whole; null for none.
    const char* beside = nullptr;
};

void ReadMesh()
{
    xRender::xMesh::eMesh* mesh = xRender::xMesh::Load(xIo::eResourceName("/models/demo/hero_demo/hero_demo"));
    if (mesh)
        ReleaseReference(mesh);
}

void ReadTexture()
{
    xRender::xBitmap::eBitmap* bitmap = xRender::xBitmap::Get("/textures/demo/castle_demo.tga", true);
    if (bitmap) {
        bitmap->LoadImageA(xRender::eSurfaceFormat{xRender::ST_MANAGED_TEXTURE, 1}, true);
        ReleaseReference(bitmap);
    }
}

// The render's fonts, read afresh.
void ReadFonts()
{
    GlobalDestroy("mod");
    xRender::xText::FindFont(10, "", 0);
}

// A tone, read as the sound manager reads it, into the headless output.
void ReadTone()
{
    xAudio::eProviderOutput output;
    output.Init(nullptr, nullptr, 16, 44100);
    xAudio::SetProvider(&output);
    xAudio::xSound::eBuffer().Create("/sound/demo/demo_hit.wav");
    xAudio::SetProvider(nullptr);
}

// A shader of the set's, made as the render makes one.
void ReadShader()
{
    xRender::xShader::Init();
    const xRender::xShader::eDefineItem defines[] = {{"TEXCOORDS", "1"}, {}};
    if (IDirect3DVertexShader9* shader = xRender::xShader::CreateVertexShader("simple_vs", "VS", defines))
        shader->Release();
    xRender::xShader::Release();
}

const DamageRow kRows[] = {
    {"font", "interface/font/demo_sans_10.bin", ReadFonts, "demo_sans_10", "interface/font/demo_sans_10.font"},
    {"mesh", "models/demo/hero_demo/.mesh", ReadMesh, "hero_demo"},
    {"texture", "textures/demo/castle_demo.tga", ReadTexture, "castle_demo"},
    {"heightmap", "map/demo/.heightmap",
     [] { xScene::xLand::eHeightmap().Load(xIo::eResourceName("/map/demo/.heightmap")); }, ".heightmap"},
    {"rpg table", "gamedata/units/rpg_params.xml", [] { Game::RpgParamsTable().Load(); }, "rpg_params.xml"},
    {"actions table", "gamedata/units/unit_actions.xml", [] { Game::UnitActions::ActionsDB().Load(); },
     "unit_actions.xml"},
    {"play lists", "sound/snd_playlists.xml", [] { Game::Sound::GlobalSoundDesc().InitLoad(); },
     "snd_playlists.xml"},
    {"sound", "sound/demo/demo_hit.wav", ReadTone, "demo_hit.wav"},
    {"shader", "shader/simple_vs.glsl", ReadShader, "simple_vs.glsl"},
};

class DemoDataDamage : public DemoDataSet {
protected:
    DemoDataDamage()
    {
        Build(temp / "bin");
        MountPackage(temp / "bin");
    }

    // What the read gave: the error it ended with, its reports and its
    // warnings (console lines).
    static std::string Outcome(const std::function<void()>& read)
    {
        ReportRecorder reports;
        xTest::eConsoleCapture console;
        xTest::eThrowingHandlerGuard guard;
        std::string outcome;
        try {
            read();
        } catch (const xTest::eErrorThrown& error) {
            outcome = error.Text();
        }
        for (const std::string& line : reports.lines)
            outcome += line + "\n";
        return outcome + console.Text();
    }

    xRender::eHeadlessDevice headless;
};

TEST_F(DemoDataDamage, AFileMissingOrCutInHalfIsNamed)
{
    // Every file whole, before the package is let go.
    std::vector<std::string> wholes, besides;
    for (const DamageRow& row : kRows) {
        wholes.push_back(Read(xIo::eResourceName((std::string("/") + row.file).c_str())));
        besides.push_back(row.beside ? Read(xIo::eResourceName((std::string("/") + row.beside).c_str())) : "");
    }
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const DamageRow& row = kRows[i];
        const std::string& whole = wholes[i];
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(row.label) + (cut ? " cut in half" : " missing"));
            // The damaged file alone, in a folder of its own.
            const std::string folder = temp / (std::string(row.label) + (cut ? ".cut/" : ".missing/"));
            WriteFileBytes(folder + "readme", "");
            if (cut)
                WriteFileBytes(folder + row.file, whole.substr(0, whole.size() / 2));
            if (row.beside)
                WriteFileBytes(folder + row.beside, besides[i]);
            xIo::xRepository::Clear();
            xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.c_str()), "/", 0);
            const std::string outcome = Outcome(row.read);
            EXPECT_NE(outcome.find(row.named), std::string::npos) << outcome;
        }
    }
}

// The package itself cut short: the archive is refused, naming it.
TEST_F(DemoDataDamage, APackageCutInHalfIsRefused)
{
    const std::string package = temp / ("bin/" + std::string(DemoData::kPackagePath));
    const std::string whole = ReadFileBytes(package);
    WriteFileBytes(temp / "cut/resource/resource.pak", whole.substr(0, whole.size() / 2));
    xIo::xRepository::Clear();
    const std::string outcome = Outcome([this] { MountPackage(temp / "cut"); });
    EXPECT_NE(outcome.find("resource.pak"), std::string::npos) << outcome;
}

// The splash picture, read from the program's folder before anything is
// mounted: missing or cut in half, the splash window says so in one line
// and the start-up goes on without its picture.
TEST_F(DemoDataDamage, ASplashMissingOrCutInHalfIsOneLine)
{
    const std::string whole = ReadFileBytes(temp / ("bin/" + std::string(DemoData::kSplashPath)));
    ASSERT_GT(whole.size(), 100u);
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut in half" : "missing");
        const std::string path = temp / (cut ? "cut/splash.bmp" : "missing/splash.bmp");
        if (cut)
            WriteFileBytes(path, whole.substr(0, whole.size() / 2));
        const xTest::eSetting<string> splash("g_splash_name", path);
        const std::string outcome = Outcome([] {
            if (const xApp::xMsw::HWND window = xApp::xMsw::Create("splash"))
                xApp::xMsw::Destroy(window);
        });
        EXPECT_EQ(outcome.rfind("Image for splash window not created (", 0), 0u) << outcome;
        EXPECT_EQ(std::count(outcome.begin(), outcome.end(), '\n'), 1) << outcome;
    }
}

}  // namespace
