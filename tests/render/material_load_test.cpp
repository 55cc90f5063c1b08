#include <gtest/gtest.h>

#include <string>

#include "io/repository.h"
#include "render/material/material.h"
#include "render/material/material_kinds.h"
#include "render/material/material_registry.h"
#include "support/console_capture.h"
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

// A library that breaks after the entry was read: the error reaches the
// caller and the material made is let go (the leak checker sees to it).
TEST_F(MaterialLibrary, AnErrorAfterTheEntryLosesNothing)
{
    xTest::eThrowingHandlerGuard guard;
    EXPECT_ANY_THROW(LoadFromLibrary("/mats/cut/first"));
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
