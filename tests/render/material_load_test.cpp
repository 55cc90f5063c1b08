#include <gtest/gtest.h>

#include <string>

#include "io/repository.h"
#include "render/material/material.h"
#include "render/material/material_kinds.h"
#include "render/material/material_registry.h"
#include "support/console_capture.h"
#include "support/default_handler_child.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender::xMaterial;

// Two folders with a library each, mounted under "/mats/".
class MaterialLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFileBytes(folder / "stone/.material",
                       "{simple \"Granite_Wall\" {blend test} {alpharef 40}}\n"
                       "{sky \"Odd\" {whatever 1}}\n"
                       "{bump \"Shiny\" {color 1056816} {bumpiness -2} {blend Add}}\n"
                       "{simple \"Plain\" {blend sparkle}}\n");
        WriteFileBytes(folder / "wood/.material", "{simple \"Oak\" {blend ADD}}\n");
        WriteFileBytes(folder / "cut/.material", "{simple \"First\" {blend test}}\n{simple \"Second\" {blend");
        xIo::xRepository::Mount(xIo::eFileName(folder.Path()), "/mats/", 0);
    }
    void TearDown() override { xIo::xRepository::Unmount("/mats/"); }

    TempFolder folder;
};

TEST_F(MaterialLibrary, EntriesByLowerCasedName)
{
    xTest::eThrowingHandlerGuard guard;
    eMaterial* m = LoadFromLibrary("/mats/stone/granite_wall");
    EXPECT_STREQ(m->IR_Info().name, "simple");
    EXPECT_EQ(m->BlendMode(), TEST);
    EXPECT_EQ(m->AlphaRef(), 40);
    ReleaseReference(m);

    auto* shiny = static_cast<eBumpSpecularMaterial*>(LoadFromLibrary("/mats/stone/shiny"));
    EXPECT_STREQ(shiny->IR_Info().name, "bump");
    EXPECT_EQ(shiny->specularColor.a, 1);  // an alpha of 0 keeps glossiness 1
    EXPECT_EQ(shiny->specularColor.r, 0x10);
    EXPECT_EQ(shiny->bumpiness, 0.0f);
    EXPECT_EQ(shiny->BlendMode(), ADD);  // keywords without regard to case
    ReleaseReference(shiny);

    eMaterial* plain = LoadFromLibrary("/mats/stone/plain");
    EXPECT_EQ(plain->BlendMode(), 7);  // unknown: no blend change
    ReleaseReference(plain);
}

// A library that breaks after the entry was read, or a name that reaches
// outside the resources: reported with the library, and the material is a
// new "vertex_color"; the material made is let go (the leak checker sees to
// it). Under the handler a program has when it installs none.
TEST_F(MaterialLibrary, DamagedLibrariesAndBadNamesGiveVertexColor)
{
    const struct {
        const char* name;
        const char* report;
    } cases[] = {
        {"/mats/cut/first",
         "\"/mats/cut/.material\", 2: SDL: block terminator expected (sdl_reader, 276) (material_load, 80)\n"},
        {"@x/y", "@x/.material: @x/.material: Wrong resource name syntax"},
        {"../x", "../.material: ../.material: Attempting to reach path outside resources (repository, 443) "
                 "(material_load, 80)\n"},
    };
    for (const auto& c : cases) {
        const ChildRun child = RunUnderDefaultHandler([&] {
            xTest::eConsoleCapture console;
            eMaterial* m = LoadFromLibrary(c.name);
            const std::string kind = m->IR_Info().name;
            ReleaseReference(m);
            return kind + "|" + console.Text();
        });
        EXPECT_EQ(child.exitCode, 0) << c.name;
        EXPECT_EQ(child.text.rfind("vertex_color|", 0), 0u) << c.name << ": " << child.text;
        EXPECT_NE(child.text.find(c.report), std::string::npos) << c.name << ": " << child.text;
    }
}

// Another folder's entry, an entry of an unknown class, a folder without a
// library: a new "vertex_color" and the warning.
TEST_F(MaterialLibrary, MissingEntriesGiveVertexColor)
{
    const struct {
        const char* name;
        const char* library;
    } cases[] = {
        {"/mats/stone/oak", "/mats/stone/.material"},
        {"/mats/stone/odd", "/mats/stone/.material"},
        {"/mats/none/oak", "/mats/none/.material"},
    };
    for (const auto& c : cases) {
        xTest::eConsoleCapture console;
        eMaterial* m = LoadFromLibrary(c.name);
        EXPECT_STREQ(m->IR_Info().name, "vertex_color") << c.name;
        EXPECT_NE(console.Text().find(std::string(c.library) + ": material library not found"), std::string::npos)
            << console.Text();
        ReleaseReference(m);
    }
}

}  // namespace
